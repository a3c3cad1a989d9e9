#pragma once

#include "engine/core/math.hpp"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace render {
class Presenter;
}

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
    /// Where `render::DrawFrame` draws the finished picture of a window that is not hidden, `width` by `height`: one of
    /// the pictures that the window's presenter shows from a thread of its own, or 0, the window's own framebuffer,
    /// where there is none. Starts the presenter if it is stopped, and waits while all its pictures are in use.
    unsigned FrameOutput(int width, int height);
    /// Shows what `render::DrawFrame` drew. In a hidden window, or through the presenter, this frame may still be
    /// drawing while the next is prepared, but no more than that.
    void Present();
    /// Shows every frame handed over and ends the presenter's thread and context, which start again at the next frame.
    /// Until then the window's own framebuffer is the main thread's alone.
    void StopPresenting();
    /// Puts a new context in place of the old, sharing its buffers, textures and programs, so that all the driver kept
    /// for the old one goes with it. Vertex arrays and framebuffers are made again at their next use.
    void RenewContext();

private:
    [[noreturn]] void Fail(const std::string& reason);
    void Close();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    void* lastFrame = nullptr;  ///< A hidden window's fence.
    bool hidden;
    std::unique_ptr<render::Presenter> presenter;
    bool presentsHere = false;  ///< No presenter could be started: the main thread swaps.
};
