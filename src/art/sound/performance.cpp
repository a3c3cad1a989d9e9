/*
 * Turns an arranged song into stereo sound as it is asked for. Perform wraps the song in a clip,
 * which makes a new Performance for each playing. Each Read first adds the notes that begin within
 * the request to a buffer of sound to come, then mixes the front of that buffer with echo and
 * reverb and drops it. The buffer's first entry is the sound for the current frame, so the buffer
 * and the frame count must move on together.
 */
#include "art/sound/song.hpp"

#include <utility>

namespace synth {
namespace {

constexpr double kRingOutTime = 2.5;  // Seconds left after the last bar.
constexpr double kRunUpTime = 3.0;    // Seconds played unheard before a late start, so that held notes are there.
constexpr float kHallDecay = 2.0f;    // Seconds.
constexpr double kEchoSteps = 3.0;    // A dotted eighth note.
constexpr float kEchoFeedback = 0.45f;
constexpr float kDrive = 1.3f;
constexpr float kCeiling = 0.95f;

/// Plays a score. A note is made whole when its turn comes, and added to the sound that lies ahead.
class Performance final : public AudioStream {
public:
    Performance(const Song& song, double startSeconds, bool loop)
        : score(Arrange(song)),
          lapFrames(loop ? audio::FramesIn(WrittenLength(song)) : 0),
          leftEcho(static_cast<float>(kEchoSteps * StepTime(song))),
          rightEcho(leftEcho) {
        // Notes that began more than three seconds before a late start are skipped. Those after
        // that are played into a discarded buffer, which also fills the echo and reverb. A start
        // at 0 makes that buffer empty.
        const double from = std::max(0.0, startSeconds - kRunUpTime);
        now = audio::FramesIn(from);
        while (next < score.size() && audio::FramesIn(score[next].start) < now) ++next;
        std::vector<float> unheard(2 * (audio::FramesIn(startSeconds) - now));
        Read(unheard);
    }

    void Read(std::span<float> stereo) override {
        const std::size_t frames = stereo.size() / 2;
        BeginNotesBefore(now + frames);
        // Silence needs entries too: between notes, or after the last, empty sends keep the echo
        // and reverb running.
        ahead.resize(std::max(ahead.size(), frames));
        for (std::size_t i = 0; i < frames; ++i) {
            const Stereo mixed = Master(ahead[i]);
            stereo[2 * i] = mixed.left;
            stereo[2 * i + 1] = mixed.right;
        }
        ahead.erase(ahead.begin(), ahead.begin() + static_cast<std::ptrdiff_t>(frames));
        now += frames;
    }

private:
    struct Sends {
        Stereo dry;
        float hall = 0.0f;
        float echo = 0.0f;
    };

    void BeginNotesBefore(std::size_t end) {
        // Without this test an empty score that loops would start lap after lap and never return.
        while (!score.empty()) {
            if (next == score.size()) {
                if (lapFrames == 0) return;
                next = 0;
                // A lap is the written length without ring-out. Notes still sounding stay in the
                // buffer and ring on over the start of the next lap.
                lapStart += lapFrames;
            }
            const std::size_t start = lapStart + audio::FramesIn(score[next].start);
            if (start >= end) return;
            // The frames are unsigned, so a start already past is raised to the current frame
            // rather than wrapping round.
            Begin(score[next++], std::max(start, now) - now);
        }
    }

    void Begin(const ScoreNote& note, std::size_t offset) {
        const Player& player = note.player;
        const std::vector<float> samples = player.instrument->Render(note.pitch, note.hold);
        const Stereo place = Pan(player.pan);
        // Makes room for the whole note, which may reach far beyond the present request.
        ahead.resize(std::max(ahead.size(), offset + samples.size()));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            const float sample = samples[i] * player.gain;
            Sends& sends = ahead[offset + i];
            sends.dry.Add(place, sample);
            sends.hall += sample * player.hall;
            sends.echo += sample * player.echo;
        }
    }

    Stereo Master(const Sends& sends) {
        // Each repeat crosses to the other side.
        const Stereo repeats{leftEcho.Read(), rightEcho.Read()};
        // Both sides were read before either is written. A send enters on the left, so before
        // filtering its repeats are 1 on the left, 0.45 on the right and 0.2 on the left again,
        // three steps apart.
        leftEcho.Write(echoTone.Low(sends.echo + kEchoFeedback * repeats.right));
        rightEcho.Write(kEchoFeedback * repeats.left);

        Stereo mix = sends.dry;
        mix.Add(repeats, 1.0f);
        mix.Add(hall.Process(hallTone.High(sends.hall)), 1.0f);
        // The curve bends loud sums instead of cutting them off, and keeps the output within 0.95:
        // a mix of 1 comes out at about 0.82.
        return {kCeiling * std::tanh(kDrive * mix.left), kCeiling * std::tanh(kDrive * mix.right)};
    }

    std::vector<ScoreNote> score;
    std::size_t lapFrames;  ///< 0 when the song is played once.
    std::size_t lapStart = 0;
    std::size_t next = 0;
    std::size_t now = 0;
    std::vector<Sends> ahead;
    DelayLine leftEcho;
    DelayLine rightEcho;
    Filter echoTone{3000.0f};
    Filter hallTone{220.0f};
    Reverb hall{kHallDecay};
};

}  // namespace

ClipPtr Perform(Song song) {
    const double seconds = WrittenLength(song) + (song.repeats ? 0.0 : kRingOutTime);
    // The clip's function owns the song, so later playings can arrange it again, each with its own
    // state.
    return std::make_shared<AudioClip>(seconds, [song = std::move(song)](double startSeconds, bool loop) {
        return std::make_unique<Performance>(song, startSeconds, loop);
    });
}

}  // namespace synth
