#include "engine/core/log.hpp"
#include "engine/render/presenter_internal.hpp"

#include <SDL.h>

#include <limits>

namespace render {
namespace {

constexpr GLuint64 kForever = std::numeric_limits<GLuint64>::max();

}  // namespace

std::unique_ptr<Presenter> Presenter::Start(SDL_Window* window, void* drawing) {
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    SDL_GLContext context = SDL_GL_CreateContext(window);
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    // A new context is made current where it is made; the presenter's belongs on its own thread.
    SDL_GL_MakeCurrent(window, drawing);
    if (!context) {
        Log::Warning("Frames are presented on the main thread: no second context ({})", SDL_GetError());
        return nullptr;
    }

    std::unique_ptr<Presenter> presenter(new Presenter(window, context));
    std::unique_lock lock(presenter->mutex);
    presenter->changed.wait(lock, [&] { return presenter->startup != Startup::Waiting; });
    if (presenter->startup == Startup::Running) return presenter;
    Log::Warning("Frames are presented on the main thread: the second context cannot be used ({})", presenter->failure);
    lock.unlock();
    return nullptr;
}

Presenter::Presenter(SDL_Window* window, void* context) : window(window), context(context), thread([this] { Run(); }) {}

Presenter::~Presenter() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
    SDL_GL_DeleteContext(context);
    // The pictures go last, once nothing can read them.
}

GLuint Presenter::Target(int width, int height) {
    if (drawing < 0) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return !inUse[next]; });
        drawing = next;
    }
    gl::Target& picture = pictures[drawing];
    picture.Resize(std::max(width, 1), std::max(height, 1));
    return picture.Framebuffer();
}

void Presenter::HandOver() {
    if (drawing < 0) return;
    const gl::Target& picture = pictures[drawing];
    const Frame frame{drawing, picture.Texture(), picture.Width(), picture.Height(),
                      glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)};
    // The presenter's wait cannot flush this context, so its draws are sent here.
    glFlush();
    {
        const std::lock_guard lock(mutex);
        inUse[drawing] = true;
        handedOver.push_back(frame);
    }
    changed.notify_all();
    next = (drawing + 1) % static_cast<int>(pictures.size());
    drawing = -1;
}

void Presenter::Run() {
    const bool current = SDL_GL_MakeCurrent(window, context) == 0;
    {
        const std::lock_guard lock(mutex);
        startup = current ? Startup::Running : Startup::Failed;
        // SDL keeps its errors for each thread.
        if (!current) failure = SDL_GetError();
    }
    changed.notify_all();
    if (!current) return;
    SDL_GL_SetSwapInterval(1);

    GLuint readFramebuffer = 0;
    glGenFramebuffers(1, &readFramebuffer);
    for (;;) {
        Frame frame;
        {
            std::unique_lock lock(mutex);
            changed.wait(lock, [&] { return stopping || !handedOver.empty(); });
            if (handedOver.empty()) break;
            frame = handedOver.front();
        }
        Show(frame, readFramebuffer);
        {
            const std::lock_guard lock(mutex);
            handedOver.pop_front();
            inUse[frame.slot] = false;
        }
        changed.notify_all();
    }
    glDeleteFramebuffers(1, &readFramebuffer);
    SDL_GL_MakeCurrent(window, nullptr);
}

void Presenter::Show(const Frame& frame, GLuint readFramebuffer) {
    glClientWaitSync(frame.drawn, 0, kForever);
    glDeleteSync(frame.drawn);
    // Attached anew at each frame: a texture changed by another context is seen once it is bound again.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, readFramebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, frame.texture, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, frame.width, frame.height, 0, 0, frame.width, frame.height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    const GLsync copied = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    SDL_GL_SwapWindow(window);
    // Only then may the main thread draw into the picture again, or resize it.
    glClientWaitSync(copied, GL_SYNC_FLUSH_COMMANDS_BIT, kForever);
    glDeleteSync(copied);
}

}  // namespace render
