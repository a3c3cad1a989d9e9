#include "engine/render/frame.hpp"

#include "engine/render/painters.hpp"
#include "engine/render/post_pass_internal.hpp"
#include "engine/render/scene_pass_internal.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/scene_manager.hpp"

#include <memory>
#include <optional>

namespace render {
namespace {

render::OverlayPainter& Overlay() {
    // Not PerRun: set once by the canvas, and the same for every run.
    static render::OverlayPainter painter;
    return painter;
}

std::function<void(const WorldFrame&)>& WorldPainter() {
    // Not PerRun: set once by the canvas, and the same for every run.
    static std::function<void(const WorldFrame&)> painter;
    return painter;
}

PerRun<FrameStats> lastStats;

bool CoversTheScreen(const Camera* camera) {
    return !camera->targetTexture && camera->background != Camera::Background::Keep &&
           camera->viewport.min == Vec2(0.0f) && camera->viewport.max == Vec2(1.0f);
}

/// Those that draw into textures, and then by depth those that can be seen on the screen.
std::vector<Camera*> CamerasInOrder() {
    std::vector<Camera*> cameras = Camera::AllEnabled();
    std::ranges::stable_sort(cameras, {}, [](const Camera* c) { return std::pair(!c->targetTexture, c->depth); });
    const auto covering = std::find_if(cameras.rbegin(), cameras.rend(), CoversTheScreen);
    if (covering != cameras.rend()) {
        cameras.erase(std::ranges::find(cameras, nullptr, &Camera::targetTexture), covering.base() - 1);
    }
    return cameras;
}

/// What draws a run's frames: the programs compiled for its scenes, and the pictures that a frame is drawn through.
class Pipeline {
public:
    Pipeline() = default;
    /// In place of one that had warmed up for these scenes: what they draw with is compiled as it is next met.
    explicit Pipeline(List<Ref<Scene>> warmedFor) : warmedFor(std::move(warmedFor)), warmedUp(true) {}
    Pipeline(const Pipeline&) = delete;
    Pipeline& operator=(const Pipeline&) = delete;
    ~Pipeline() {
        // Unbinding draws into the window's own framebuffer, which is the presenter's while it runs.
        if (gl::HasContext()) Window::Current().StopPresenting();
        gl::UnbindAll();
    }

    const List<Ref<Scene>>& WarmedFor() const { return warmedFor; }

    /// Leaves the finished picture bound.
    void Draw() {
        const int width = screen::Width();
        const int height = screen::Height();
        const Vec2 scaled = glm::max(screen::Size() * Quality().renderScale, 1.0f);
        gl::ResetState();
        scene.Resize(TruncateToInt(scaled.x), TruncateToInt(scaled.y));

        *lastStats = {};
        WarmUpAfterLoads();
        const int64_t changesBefore = gl::ProgramChanges();
        const int64_t linkedBefore = gl::ProgramsLinked();
        DrawCameras();
        // What the overlay can do before the scene is finished, it does while the scene is being filled in.
        glFlush();
        const EdgeTint tint = Overlay().prepare ? Overlay().prepare() : EdgeTint{};
        // As late as can be, since a window's presenter may first have to finish showing the picture taken.
        output = TakeOutput(width, height);
        post.Draw(scene, output, width, height, tint);
        BindOutput();
        if (Overlay().paint) PaintOverlay(width, height);
        lastStats->programChanges = static_cast<int>(gl::ProgramChanges() - changesBefore);
        lastStats->compiled = static_cast<int>(gl::ProgramsLinked() - linkedBefore);
        // Programs are compiled behind loading screens, a few frames at a time.
        if (lastStats->compiled > 0) gl::ReleaseCompiler();
    }

private:
    /// A scene is built behind the loading screen, and the first frame after it can take the driver's first-use work;
    /// so can the first frame of a run.
    void WarmUpAfterLoads() {
        List<Ref<Scene>> loaded = SceneManager::Loaded();
        // A scene that was unloaded reads as empty, so one built in its place is new even at the same address.
        const auto isNew = [&](const Ref<Scene>& scene) {
            return std::ranges::none_of(warmedFor, [&](const Ref<Scene>& old) { return old.Get() == scene.Get(); });
        };
        if (!warmedUp || std::ranges::any_of(loaded, isNew)) {
            scenePass.WarmUpNextCamera();
            post.WarmUpNextFrame();
        }
        warmedFor = std::move(loaded);
        warmedUp = true;
    }

    void PaintOverlay(int width, int height) {
        std::optional<GLuint> blurred;
        const auto blurredScene = [&] {
            if (!blurred) {
                blurred = post.BlurredCopy(scene);
                BindOutput();
            }
            return *blurred;
        };
        Overlay().paint({width, height, blurredScene});
        BindOutput();
    }

    void DrawCameras() {
        const std::vector<Camera*> cameras = CamerasInOrder();
        if (std::ranges::none_of(cameras, CoversTheScreen)) {
            scene.Bind();
            glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        for (const Camera* camera : cameras) {
            scenePass.Draw(*camera, scene, *lastStats);
            if (!WorldPainter()) continue;
            gl::ResetState();
            glEnable(GL_DEPTH_TEST);
            glDepthMask(GL_FALSE);
            glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, camera->targetTexture != nullptr);  // Or all of it would glow.
            WorldPainter()({*camera, camera->ProjectionMatrix() * camera->ViewMatrix()});
        }
        scenePass.EndFrame(*lastStats);
    }

    GLuint TakeOutput(int width, int height) {
        Window& window = Window::Current();
        if (!window.IsHidden()) return window.FrameOutput(width, height);
        hiddenScreen.Resize(width, height);
        return hiddenScreen.Framebuffer();
    }

    void BindOutput() const {
        gl::ResetState();
        glBindFramebuffer(GL_FRAMEBUFFER, output);
        glViewport(0, 0, screen::Width(), screen::Height());
    }

    ScenePass scenePass;
    List<Ref<Scene>> warmedFor;  ///< The scenes loaded at the last frame.
    bool warmedUp = false;
    PostPass post;
    gl::Target scene{gl::Target::Layout::ColorAndDepth};
    gl::Target hiddenScreen;
    GLuint output = 0;  ///< What this frame's finished picture is drawn into.
};

/// A software driver cleans up after a flush of drawing only when it next reuses the memory that the flush was binned
/// in, taking the first that is free, so what was binned deep in a busy frame holds the textures, pictures and code it
/// was drawn with, deleted or not, for as long as nothing is as busy again. Only the end of the context lets that go.
struct ContextRenewal {
    ContextRenewal() = default;
    ContextRenewal(const ContextRenewal&) = delete;
    ContextRenewal& operator=(const ContextRenewal&) = delete;
    ~ContextRenewal() {
        if (gl::HasContext()) Window::Current().RenewContext();
    }
};

// A run's scenes are not the next run's, and in software a program costs a megabyte or two, so what a run compiled and
// drew into goes when the run ends, and then the context that drew them, so that the driver holds nothing of them
// either. The next run compiles again, as a new process would, behind its first frame and its loading screens.
PerRun<ContextRenewal> renewal;  ///< Made before the pipeline, and so let go after it.

/// The pipeline of the quality that the last frame was drawn at.
struct Drawing {
    std::unique_ptr<Pipeline> pipeline = std::make_unique<Pipeline>();
    RenderQuality quality = Quality();

    Pipeline& ForQuality() {
        if (quality == Quality()) return *pipeline;
        // What the driver holds for the old quality's pictures, shadow maps and programs goes as at the end of a run:
        // all of it first, and then the context. As at any change of quality, the new one compiles what it draws with
        // as it meets it, the programs that stay among them, rather than all at once.
        List<Ref<Scene>> warmedFor = pipeline->WarmedFor();
        pipeline.reset();
        Window::Current().RenewContext();
        pipeline = std::make_unique<Pipeline>(std::move(warmedFor));
        quality = Quality();
        return *pipeline;
    }
};
PerRun<Drawing> drawing;

}  // namespace

void SetOverlayPainter(OverlayPainter painter) { Overlay() = std::move(painter); }

void SetWorldPainter(std::function<void(const WorldFrame&)> painter) { WorldPainter() = std::move(painter); }

void DrawFrame() {
    Window::Current();
    *renewal;
    drawing->ForQuality().Draw();
}

Bitmap CaptureFrame() {
    DrawFrame();
    Bitmap picture(screen::Width(), screen::Height());
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    return picture;
}

void SaveScreenshot(const std::filesystem::path& path) { CaptureFrame().SavePng(path); }

const FrameStats& LastFrameStats() { return *lastStats; }

}  // namespace render
