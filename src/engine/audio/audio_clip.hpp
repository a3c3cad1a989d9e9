#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace audio {
inline constexpr int kSampleRate = 44100;  ///< Hertz, of every clip and of the mix.

/// The number of samples of one channel in that time.
std::size_t FramesIn(double seconds);
}  // namespace audio

/// Makes a long stereo sound a piece at a time. It is read off the main thread, so it must touch no game state.
class AudioStream {
public:
    virtual ~AudioStream() = default;

    /// Writes the next samples, left and right in turn; silence once the sound is over.
    virtual void Read(std::span<float> stereo) = 0;
};

class AudioClip;
using ClipPtr = std::shared_ptr<const AudioClip>;

/// The recipe of a sound. Only its length is known up front: no sample is made until somebody can hear it, and then
/// off the main thread.
class AudioClip {
public:
    /// Fills a silent mono buffer of the clip's length with samples in -1..1.
    using Maker = std::function<void(std::span<float> mono)>;
    /// Begins the sound that far in. A looping stream never ends.
    using Opener = std::function<std::unique_ptr<AudioStream>(double startSeconds, bool loop)>;

    /// A short mono clip, made whole and kept.
    AudioClip(double seconds, Maker maker);
    /// A long stereo clip, made while it plays and never kept.
    AudioClip(double seconds, Opener opener);

    double Length() const { return seconds; }  ///< Seconds.
    bool IsStreamed() const { return static_cast<bool>(opener); }

    std::vector<float> MakeSamples() const;
    std::unique_ptr<AudioStream> OpenStream(double startSeconds, bool loop) const;

private:
    double seconds;
    Maker maker;
    Opener opener;
};
