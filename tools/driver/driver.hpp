#pragma once

#include "engine/core/list.hpp"
#include "engine/core/math.hpp"
#include "engine/scene/engine.hpp"

#include <functional>
#include <stdexcept>

/// A command that the driver cannot carry out. Nothing has changed.
class DriverError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct DriverSettings {
    EngineSettings engine;
    int width = 1280;
    int height = 720;
    float frameRate = 60.0f;
    /// Sets the new engine going; empty for the real game.
    std::function<void()> start;
    /// If set, is handed each input, each run of frames and each Place as a command of the playtest protocol, from the
    /// first frame on, so that the same play can be given to it again. A whole gesture, such as a tap on a named
    /// button, is one command.
    std::function<void(const std::string&)> transcript;
};

/// Plays the game without a window, as a player would: by keys and fingers. Time passes only when it is told to.
/// Screen positions are pixels from the top left, as in a screenshot.
class Driver {
public:
    static constexpr int64_t kLatestClock = 253'402'300'799;  ///< The end of the year 9999.

    enum class TouchPhase { Down, Move, Up };

    struct Control {
        std::string name;
        std::string label;
        Vec2 position;  ///< A point at which a tap reaches it.
    };

    struct Screen {
        List<std::string> texts;
        List<Control> buttons;

        bool HasButton(std::string_view name) const;
        /// Whether any text holds `part`.
        bool Shows(std::string_view part) const;
    };

    struct Sighting {
        std::string name;
        Vec3 position;
        float yaw = 0.0f;
        float speed = 0.0f;  ///< km/h.
    };

    explicit Driver(DriverSettings driverSettings);

    // Time. None of these draws.
    void Step(int frames = 1);
    void Run(float seconds);
    /// False if that has not happened after `limit` seconds.
    [[nodiscard]] bool RunUntil(FunctionRef<bool()> happened, float limit = 10.0f);
    void SetClock(int64_t unixSeconds);

    // Input, which the next frame sees.
    void SetKey(std::string_view name, bool held);
    void Touch(int finger, TouchPhase phase, Vec2 position);

    // Whole gestures, which run the few frames that they take.
    void Press(std::string_view key);
    void Type(std::string text);
    /// Throws when no button of that name can be reached by a finger.
    void Tap(std::string_view button);
    void Tap(Vec2 position);

    Screen ReadScreen() const;
    List<std::string> LoadedScenes() const;
    /// The active objects that have a component of that class or of one derived from it.
    List<Sighting> Find(std::string_view className) const;
    /// Error lines since it started.
    int ErrorCount() const;

    /// Draws the present state, without running a frame.
    void Shot(const std::string& path);
    /// Runs for that long, and returns the mix: 16-bit stereo.
    std::vector<int16_t> Record(float seconds);
    void Record(const std::string& path, float seconds);

    /// Puts the player there at rest, in or out of the car, as the protocol's `place` does.
    void Place(const Vec3& position, float yaw);

    /// Hands a command to the transcript, if there is one, after the frames run since the last: for one that the
    /// driver does not give itself, such as a look at the `state`.
    void Transcribe(const std::string& command);

    /// For focus, pause and quit.
    Engine& GetEngine() { return engine; }
    float FrameSeconds() const { return 1.0f / settings.frameRate; }

private:
    /// Holds back the transcript of what a gesture does, which the gesture's own line stands for.
    class Gesture;

    void RunPendingInput();

    DriverSettings settings;
    int errorsBefore;
    Engine engine;
    double owedFrames = 0.0;  ///< So that many short runs add up to the same as one long one.
    int framesUnwritten = 0;
    int gestureDepth = 0;
};
