#pragma once

#include "engine/audio/audio_clip.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace audio {

/// One sound that can be heard in this frame, with everything about it worked out.
struct Channel {
    std::uint64_t id = 0;  ///< The same for as long as the sound plays without a break.
    ClipPtr clip;
    double position = 0.0;  ///< Seconds into the clip; used only when the id is new.
    bool loop = false;
    bool lastFrame = false;  ///< The clip runs out in this frame.
    float gain = 1.0f;
    float pitch = 1.0f;
    float brightness = 1.0f;
    float reverb = 0.0f;
    float echo = 0.0f;
    float echoDelay = 0.0f;                      ///< Seconds.
    std::array<float, 3> direction = {0, 0, 1};  ///< From the listener: right, up, forward.
};

/// Makes OpenAL play what a list of channels describes. It holds no state that the game can see, so it can be opened or
/// closed at any moment.
class Device {
public:
    static std::unique_ptr<Device> OpenSoundCard();  ///< Empty if there is none.
    static std::unique_ptr<Device> OpenLoopback();   ///< Mixes into memory, and only when `Render` asks.

    virtual ~Device() = default;

    /// Starts the new channels, updates the known ones and fades out those that are no longer listed.
    virtual void Play(std::span<const Channel> channels, float frameSeconds) = 0;
    virtual void Prepare(const ClipPtr& clip) = 0;
    virtual void Render(std::span<std::int16_t> stereo) = 0;
};

}  // namespace audio
