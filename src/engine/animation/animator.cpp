/*
 * Plays clips written as functions and blends the joints between them. An enabled animator sits in
 * a list that is walked once a frame; its turn takes at most one transition, advances the clock,
 * poses the joints and then calls the cues that were passed. Clips start through Begin, which
 * raises a counter so that the cue loop notices a restart.
 */
#include "engine/animation/animator.hpp"

#include "engine/scene/frame.hpp"

#include <stdexcept>

/// The enabled animators, advanced after the frame steps have set their parameters.
class AnimatorList {
public:
    AnimatorList() {
        OnFramePhase(FramePhase::Animation, [this] {
            // A copy, since a cue may switch animators on and off.
            for (Animator* animator : List<Animator*>(animators)) {
                // The copy may still hold an animator that an earlier one's cue has switched off
                // during this pass.
                if (animator->IsActiveAndEnabled()) Guard(animator, [animator] { animator->Advance(); });
            }
        });
    }

    List<Animator*> animators;
};

namespace {

PerRun<AnimatorList> enabled;

}  // namespace

float Animator::GetFloat(AnimatorParameter parameter) const {
    const auto found = parameters.find(parameter.Hash());
    return found != parameters.end() ? found->second : 0.0f;
}

void Animator::Play(std::string_view clipName, float blendTime) {
    const int clip = clips.FindIndex([clipName](const AnimationClip& other) { return other.name == clipName; });
    if (clip < 0) throw std::runtime_error(fmt::format("{} has no clip '{}'", Describe(), clipName));
    // The name is looked up first, so a failed call leaves the running clip alone. Begin empties
    // the blend, so its length and poses must be set afterwards.
    Begin(clip);
    blendLength = blendTime;
    for (const Ref<Transform>& joint : joints) blendFrom.Add({joint->LocalPosition(), joint->LocalRotation()});
}

void Animator::OnEnable() { enabled->animators.Add(this); }

void Animator::OnDisable() {
    enabled->animators.Remove(this);
    if (Owner().IsActive()) return;
    parameters.clear();
    Begin(0);
}

void Animator::Advance() {
    if (clips.IsEmpty()) return;
    TakeTransition();

    const AnimationClip& clip = clips[current];
    const float seconds = (unscaled ? Time::RealDelta() : Time::Delta()) * speed;
    // A negative rate counts as 0. Pose gets the seconds without the rate, so a blend ends even
    // while the clip stands still.
    time += seconds * (clip.rate ? std::max(0.0f, clip.rate(*this)) : 1.0f);
    playedThrough = playedThrough || time >= clip.length;
    Pose(seconds);
    CallCues();
}

void Animator::TakeTransition() {
    for (const AnimationTransition& way : transitions) {
        // A way from any clip is skipped while its target plays, or a lasting condition would
        // restart it every frame.
        if (way.from.empty() ? way.to == CurrentClip() : way.from != CurrentClip()) continue;
        if (way.afterEnd && !playedThrough) continue;
        if (way.trigger && !GetBool(*way.trigger)) continue;
        if (way.condition && !way.condition(*this)) continue;
        if (way.trigger) SetBool(*way.trigger, false);
        Play(way.to, way.blendTime);
        return;
    }
}

void Animator::Pose(float seconds) {
    const AnimationClip& clip = clips[current];
    const float passes = clip.length > 0.0f ? time / clip.length : 1.0f;
    if (clip.pose) clip.pose(clip.loops ? Repeat(passes, 1.0f) : Clamp01(passes), *this);

    blendElapsed += seconds;
    if (blendElapsed >= blendLength) return;
    const float weight = SmoothStep(0.0f, blendLength, blendElapsed);
    for (int i = 0; i < blendFrom.Count(); ++i) {
        Transform& joint = *joints[i];
        joint.SetLocalPose(Lerp(blendFrom[i].position, joint.LocalPosition(), weight),
                           Slerp(blendFrom[i].rotation, joint.LocalRotation(), weight));
    }
}

void Animator::CallCues() {
    const AnimationClip& clip = clips[current];
    const int beginning = beginnings;
    while (beginnings == beginning) {
        if (clip.cues.HasIndex(nextCue) && clip.cues[nextCue].time <= time) {
            // The index moves on before the call, since a cue that starts a clip resets it to 0.
            clip.cues[nextCue++].call();
        } else if (clip.loops && clip.length > 0.0f && time >= clip.length) {
            // With a length of 1 and a time of 2.3, a pending cue at 0.5 is called twice, and 0.3
            // is left.
            time -= clip.length;
            nextCue = 0;
        } else {
            return;
        }
    }
}

void Animator::Begin(int clip) {
    current = clip;
    ++beginnings;
    time = 0.0f;
    nextCue = 0;
    playedThrough = false;
    blendFrom.Clear();
    blendLength = blendElapsed = 0.0f;
}
