#pragma once

#include "engine/core/math.hpp"

#include <stdexcept>
#include <string>

struct SDL_Window;

/// No display, or no OpenGL ES 3. The message is one line fit for the player.
class GraphicsError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool hidden = false;  ///< Only a context, which needs no display; frames then go to a texture.
};

/// The resizable, high-DPI, vsynced window and its GL context. A process opens at most one in its life.
class Window {
public:
    /// Throws `GraphicsError`.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The open window. When there is none, opens a hidden one that lasts as long as the process.
    static Window& Current();

    bool IsHidden() const { return hidden; }
    /// Makes `screen` follow the window. Call it each frame, once the events are pumped.
    void UpdateScreenSize() const;
    /// Pixels per unit of the mouse's coordinates: above 1 on a high-DPI display.
    Vec2 PixelsPerPoint() const;
    /// Shows what `render::DrawFrame` drew.
    void Present() const;
    /// Puts a new context in place of the old, sharing its buffers, textures and programs, so that all the driver kept
    /// for the old one goes with it. Vertex arrays and framebuffers are made again at their next use.
    void RenewContext();

private:
    [[noreturn]] void Fail(const std::string& reason);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    mutable void* lastFrame = nullptr;  ///< A hidden window's fence.
    bool hidden;
};
