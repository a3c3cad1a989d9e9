#pragma once

#include "engine/core/math.hpp"

#include <memory>
#include <optional>

/// What happened to the window since the last call, for the main loop to pass on to the engine.
struct WindowNews {
    bool quit = false;
    bool resized = false;
    std::optional<bool> paused;  ///< Minimised, or sent to the background.
    std::optional<bool> focused;
};

/// Turns the window's events into injections. It needs an open window and a running engine.
class EventPump {
public:
    /// Opens the gyroscope, if there is one.
    EventPump();
    ~EventPump();

    /// Once before each frame. `screenSize` is in pixels, which on a dense display are not the window's units.
    WindowNews Poll(Vec2 screenSize);

private:
    struct Gyroscope;
    std::unique_ptr<Gyroscope> gyroscope;
};
