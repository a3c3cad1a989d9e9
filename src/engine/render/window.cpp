#include "engine/render/window.hpp"

#include <SDL.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/gl_internal.hpp"
#include "engine/render/presenter_internal.hpp"
#include "engine/render/screen.hpp"

#include <string_view>

namespace {

constexpr int kLeastWidth = 640;
constexpr int kLeastHeight = 360;
constexpr int kHiddenSize = 16;

// Not PerRun: the window belongs to the process, and the runs come and go in it.
Window* current = nullptr;
bool wasOpened = false;

/// A software rasteriser allocates and frees megabytes every frame. If the allocator hands them back to the system
/// each time, the page faults make frames several times slower.
void KeepFreedMemory() {
#ifdef __GLIBC__
    mallopt(M_TRIM_THRESHOLD, 512 << 20);
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
#endif
}

/// Without its runtime folder Wayland cannot work, and would print a complaint of its own when tried.
void SkipWaylandIfUnusable() {
#ifdef __linux__
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM,offscreen");
#endif
}

bool HasRealDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy";
}

}  // namespace

bool gl::HasContext() { return current != nullptr; }

Window::Window(const WindowOptions& options) : hidden(options.hidden) {
    // Meshes, textures and shaders keep their GL names for good, so another window could not draw them.
    if (wasOpened) throw std::logic_error("A process opens only one window");
    KeepFreedMemory();
    SkipWaylandIfUnusable();

    if (hidden) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(std::string("No display is available: ") + SDL_GetError());
    if (!hidden && !HasRealDisplay()) Fail("No display is available: start the game from a desktop.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The scene has its own target.

    Uint32 flags = SDL_WINDOW_OPENGL | (hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              hidden ? kHiddenSize : options.width, hidden ? kHiddenSize : options.height, flags);
    if (window) context = SDL_GL_CreateContext(window);
    if (!context) Fail(std::string("OpenGL ES 3.0 is not available: ") + SDL_GetError());

    current = this;
    wasOpened = true;
    if (hidden) return;
    SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
    SDL_GL_SetSwapInterval(1);
    UpdateScreenSize();
}

Window::~Window() { Close(); }

Window& Window::Current() {
    if (current) return *current;
    // Never destroyed: by the time statics are, the driver's own exit handlers may have run.
    return *new Window({.title = "", .hidden = true});
}

void Window::UpdateScreenSize() const {
    if (hidden) return;
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    screen::SetSize(width, height);
}

Vec2 Window::PixelsPerPoint() const {
    glm::ivec2 points(0);
    SDL_GetWindowSize(window, &points.x, &points.y);
    return hidden ? Vec2(1.0f) : screen::Size() / Vec2(glm::max(points, 1));
}

unsigned Window::FrameOutput(int width, int height) {
    if (hidden || presentsHere) return 0;
    if (!presenter) {
        presenter = render::Presenter::Start(window, context);
        presentsHere = !presenter;
        if (presentsHere) return 0;
    }
    return presenter->Target(width, height);
}

void Window::Present() {
    if (presenter) return presenter->HandOver();
    if (!hidden) return SDL_GL_SwapWindow(window);

    // A software driver's swap in a window waits for every pixel of the frame, as the presenter's does on its thread.
    GLsync previous = static_cast<GLsync>(std::exchange(lastFrame, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)));
    glFlush();
    if (!previous) return;
    glClientWaitSync(previous, 0, std::numeric_limits<GLint64>::max());
    glDeleteSync(previous);
}

void Window::StopPresenting() { presenter.reset(); }

void Window::RenewContext() {
    StopPresenting();
    if (lastFrame) glDeleteSync(static_cast<GLsync>(std::exchange(lastFrame, nullptr)));
    glFinish();
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext renewed = SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // Without a new one the old context goes on drawing, holding what it holds.
    if (!renewed) return;
    SDL_GL_DeleteContext(std::exchange(context, renewed));
    SDL_GL_MakeCurrent(window, context);
    gl::BeginContextGeneration();
    if (!hidden) SDL_GL_SetSwapInterval(1);
}

void Window::Fail(const std::string& reason) {
    Close();
    throw GraphicsError(reason);
}

void Window::Close() {
    StopPresenting();
    current = nullptr;
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
