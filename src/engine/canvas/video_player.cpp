/*
 * Keeps clips by name for the run and steps a player's clock in real time. Paint hands that clock
 * to the clip's own painting, whether or not the player is playing.
 */
#include "engine/canvas/video_player.hpp"

#include <map>

namespace {

PerRun<std::map<std::string, VideoClip, std::less<>>> namedClips;

}  // namespace

void VideoClip::Register(std::string name, VideoClip clip) { (*namedClips)[std::move(name)] = std::move(clip); }

VideoClip VideoClip::Named(std::string_view name) {
    const auto found = namedClips->find(name);
    return found == namedClips->end() ? VideoClip() : found->second;
}

void VideoPlayer::Prepare() {
    Stop();
    playTime = 0.0f;
    preparation = Preparation::Asked;
}

void VideoPlayer::Play() {
    playTime = 0.0f;
    preparation = Preparation::Done;
    playing = clip && IsEnabled() && Owner().IsActive();
}

void VideoPlayer::Update() {
    if (preparation == Preparation::Asked) preparation = Preparation::Done;
    if (!playing) return;

    playTime += Time::RealDelta();
    if (playTime < clip.duration) return;
    // A clip without length ends here even when looping, as Repeat would divide by zero. At 2.3 s,
    // a 2 s loop goes on from 0.3.
    playing = loop && clip.duration > 0.0f;
    playTime = playing ? Repeat(playTime, clip.duration) : clip.duration;
}

void VideoPlayer::Paint(const Painter& painter, const Rect& rect) const {
    if (clip) clip.paint(painter.Tinted(color).Clipped(rect), rect, playTime);
}
