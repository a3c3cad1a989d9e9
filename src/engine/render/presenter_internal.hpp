#pragma once

#include "engine/render/gl_internal.hpp"

#include <array>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

struct SDL_Window;

namespace render {

/// Shows a window's frames from a thread of its own, with a context that shares the main thread's. The main thread
/// draws each frame into one of three pictures in turn and goes on with the next while the presenter waits for the
/// frame's last pixels, copies it into the window and swaps; it waits only when all three are still in use. A
/// software driver's swap waits for every pixel of the frame, so without this the next frame would begin with the
/// rasteriser idle.
///
/// The two threads share nothing but the pictures' textures and the fences that say when each may be read or drawn
/// into again; each has its own framebuffers.
class Presenter {
public:
    /// Starts presenting on a new context that shares `drawing`, the current one, which stays current here. Null, with
    /// the reason in the log, when no such context can be had or made current on a thread of its own.
    static std::unique_ptr<Presenter> Start(SDL_Window* window, void* drawing);

    Presenter(const Presenter&) = delete;
    Presenter& operator=(const Presenter&) = delete;
    /// Shows every frame that was handed over, then ends the thread, its context and last the pictures.
    ~Presenter();

    /// The framebuffer to draw the next frame into, `width` by `height`; the same until `HandOver`. Waits while the
    /// picture that it takes is still to be shown or is being copied.
    GLuint Target(int width, int height);
    /// Hands over the frame drawn into the last `Target`, if one was asked for since the last hand-over.
    void HandOver();

private:
    enum class Startup { Waiting, Running, Failed };

    /// A frame handed over: its picture and the fence after its last draw.
    struct Frame {
        int slot = 0;
        GLuint texture = 0;
        int width = 0;
        int height = 0;
        GLsync drawn = nullptr;
    };

    Presenter(SDL_Window* window, void* context);
    void Run();
    void Show(const Frame& frame, GLuint readFramebuffer);

    SDL_Window* window;
    void* context;  ///< The presenter's own, current only on its thread.

    /// Drawn and resized by the main thread alone, while not in use.
    std::array<gl::Target, 3> pictures{gl::Target(gl::Target::Layout::WindowColor),
                                       gl::Target(gl::Target::Layout::WindowColor),
                                       gl::Target(gl::Target::Layout::WindowColor)};
    int drawing = -1;  ///< The picture that the main thread draws into, if any.
    int next = 0;      ///< The picture that the main thread takes next.

    std::mutex mutex;
    std::condition_variable changed;
    Startup startup = Startup::Waiting;
    std::string failure;           ///< Why the presenter's context could not be made current.
    std::deque<Frame> handedOver;  ///< In order; the front one is being shown.
    std::array<bool, 3> inUse{};   ///< Handed over and not yet copied into the window.
    bool stopping = false;

    std::thread thread;  ///< Last, so that it is started once all above is made.
};

}  // namespace render
