#pragma once

#include "engine/core/function_ref.hpp"

#include <cstdint>
#include <optional>
#include <string>

/// All that a run takes from outside, apart from input and the frame time. The same settings give the same run.
struct EngineSettings {
    std::string dataFolder;
    std::string contentFolder;
    uint64_t seed = 1;
    std::optional<int64_t> clock;  ///< Unix seconds at the first frame; the system's clock when empty.
};

/// One run of the engine; one at a time. The window's loop and the test driver each own one and step it.
class Engine {
public:
    explicit Engine(EngineSettings settings);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    /// Destroys all objects and all PerRun state. Call Quit first to end as a closed window does.
    ~Engine();

    /// One frame that covers that much real time, with `draw` at its place in it.
    void Step(float realSeconds, FunctionRef<void()> draw);
    void Step(float realSeconds);

    void SetPaused(bool value);
    void SetFocused(bool value);
    void Quit();

private:
    void RunPhysics();

    bool paused = false;
    bool focused = true;
};
