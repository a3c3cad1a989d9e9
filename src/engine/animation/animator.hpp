#pragma once

#include "engine/scene/component.hpp"

#include <string_view>
#include <unordered_map>

class Animator;

/// The name of an animator's parameter, hashed once.
class AnimatorParameter {
public:
    constexpr AnimatorParameter() = default;
    constexpr AnimatorParameter(const char* name) {
        // FNV-1a.
        hash = 2166136261U;
        for (const char letter : std::string_view(name)) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619U;
    }

    constexpr uint32_t Hash() const { return hash; }

private:
    uint32_t hash = 0;
};

/// A movement written as code.
struct AnimationClip {
    struct Cue {
        float time;  ///< Seconds into the clip.
        std::function<void()> call;
    };

    std::string name;
    float length = 1.0f;  ///< Seconds.
    bool loops = false;
    /// Sets whatever the clip moves, for a phase from 0 to 1. May be empty.
    std::function<void(float phase, const Animator&)> pose;
    /// In order of time. Each is called once a pass, however long the frame.
    List<Cue> cues;
    /// How fast it plays just now, as a walk follows the ground speed; empty for 1.
    std::function<float(const Animator&)> rate;
};

/// A way from one clip to another, taken when all that it asks for holds.
struct AnimationTransition {
    std::string from;  ///< Empty for any clip but `to`.
    std::string to;
    std::optional<AnimatorParameter> trigger;  ///< Must be set, and is used up.
    std::function<bool(const Animator&)> condition;
    bool afterEnd = false;   ///< The clip must have played through.
    float blendTime = 0.0f;  ///< Seconds over which the joints cross to the new pose.
};

/// Plays one of its clips at a time, and moves between them as its parameters change. It begins with the first clip,
/// and anew whenever its object is activated; while only disabled it holds its place.
class Animator final : public Component {
public:
    List<AnimationClip> clips;
    List<AnimationTransition> transitions;  ///< The first that holds is taken, one a frame.
    List<Ref<Transform>> joints;            ///< What transitions blend.
    float speed = 1.0f;
    bool unscaled = false;  ///< Runs on real time.

    // A parameter is 0 until it is set.
    void SetFloat(AnimatorParameter parameter, float value) { parameters[parameter.Hash()] = value; }
    void SetInteger(AnimatorParameter parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimatorParameter parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorParameter parameter) { SetBool(parameter, true); }
    float GetFloat(AnimatorParameter parameter) const;
    int GetInteger(AnimatorParameter parameter) const { return RoundToInt(GetFloat(parameter)); }
    bool GetBool(AnimatorParameter parameter) const { return GetFloat(parameter) != 0.0f; }

    /// Starts that clip from its beginning. Throws when there is none of that name.
    void Play(std::string_view clipName, float blendTime = 0.0f);
    const std::string& CurrentClip() const { return clips[current].name; }

private:
    struct JointPose {
        Vec3 position;
        Quat rotation;
    };

    friend class AnimatorList;

    void OnEnable() override;
    void OnDisable() override;

    void Advance();
    void TakeTransition();
    void Pose(float seconds);
    void CallCues();
    void Begin(int clip);

    std::unordered_map<uint32_t, float> parameters;
    int current = 0;
    int beginnings = 0;  ///< Tells when a cue has restarted the clip under its caller.
    float time = 0.0f;
    int nextCue = 0;
    bool playedThrough = false;

    List<JointPose> blendFrom;
    float blendLength = 0.0f;
    float blendElapsed = 0.0f;
};
