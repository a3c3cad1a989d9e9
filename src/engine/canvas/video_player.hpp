#pragma once

#include "engine/canvas/graphic.hpp"

/// A film whose frames are painted by code. The default one is unset.
struct VideoClip {
    float duration = 0.0f;  ///< Seconds.
    /// Paints the frame at that time; what leaves the rectangle is cut off.
    std::function<void(const Painter&, const Rect&, float seconds)> paint;

    /// Makes it known to Named, for this run, so that a data file can refer to it.
    static void Register(std::string name, VideoClip clip);
    /// Unset when none has that name.
    static VideoClip Named(std::string_view name);

    explicit operator bool() const { return paint != nullptr; }
};

/// Shows a clip in its object's rectangle, in real time. The last frame stays up after the end.
class VideoPlayer final : public Graphic {
public:
    VideoClip clip;
    bool loop = false;

    /// Rewinds; the player is prepared from its next frame step on.
    void Prepare();
    bool IsPrepared() const { return preparation == Preparation::Done; }
    /// From the start. It does not play without a clip, or while it is inactive.
    void Play();
    void Stop() { playing = false; }
    bool IsPlaying() const { return playing; }
    /// Seconds into the clip.
    float PlayTime() const { return playTime; }

    void Paint(const Painter& painter, const Rect& rect) const override;

private:
    enum class Preparation { None, Asked, Done };

    void Update() override;
    void OnDisable() override { Stop(); }

    Preparation preparation = Preparation::None;
    bool playing = false;
    float playTime = 0.0f;
};
