#include "engine/render/window.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/shown_pixel.hpp"
#include "support/engine_test.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <optional>

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A virtual screen of the test's own, on a display number that it picks itself.
class VirtualScreen {
public:
    VirtualScreen() {
        int ends[2];
        if (pipe(ends) != 0) return;
        server = fork();
        if (server == 0) {
            // It ends with the test, however the test ends.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            dup2(ends[1], 3);
            const int nowhere = open("/dev/null", O_WRONLY);
            dup2(nowhere, STDOUT_FILENO);
            dup2(nowhere, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", "3", "-screen", "0", "1280x720x24", "-nolisten", "tcp", nullptr);
            _exit(127);
        }
        close(ends[1]);
        char number[16] = {};
        const ssize_t length = read(ends[0], number, sizeof number - 1);
        close(ends[0]);
        if (length > 0) display = ":" + std::string(number, strcspn(number, "\n"));
    }
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;
    ~VirtualScreen() {
        if (server <= 0) return;
        kill(server, SIGTERM);
        waitpid(server, nullptr, 0);
    }

    std::string display;  ///< Empty if the server did not start.

private:
    pid_t server = -1;
};

/// A real window under a virtual screen, whose frames its presenter shows from a thread of its own.
class WindowTest : public EngineTest {
protected:
    void OpenWindow() {
        screenServer.emplace();
        ASSERT_FALSE(screenServer->display.empty()) << "no Xvfb; scripts/setup installs it";
        setenv("DISPLAY", screenServer->display.c_str(), 1);
        window = std::make_unique<Window>(WindowOptions{.title = "Test", .width = 640, .height = 360});
    }

    /// A camera that sees only its background, with no effects over it.
    static Camera& Eye(const Color& background) {
        render::CurrentEnvironment().vignette = 0.0f;
        render::CurrentEnvironment().bloom = 0.0f;
        Camera& eye = Spawn<Camera>();
        eye.background = Camera::Background::Color;
        eye.backgroundColor = background;
        return eye;
    }

    /// Presents a few frames as they were, then one in `background`, and waits until the presenter has shown them
    /// all; returns the last as drawn.
    Bitmap Show(Camera& eye, const Color& background) {
        window->UpdateScreenSize();
        for (int frame = 0; frame < 3; ++frame) {
            render::DrawFrame();
            window->Present();
        }
        eye.backgroundColor = background;
        Bitmap drawn = render::CaptureFrame();
        window->Present();
        window->StopPresenting();
        return drawn;
    }

    static glm::ivec3 Levels(const Color& color) {
        return glm::ivec3(glm::round(glm::vec3(color.r, color.g, color.b) * 255.0f));
    }

    /// The window shows the frame drawn last all over, and it is of the colour asked for.
    void ExpectShown(const Bitmap& drawn, int channel, const std::string& when) {
        ASSERT_EQ(drawn.width, screen::Width()) << when;
        ASSERT_EQ(drawn.height, screen::Height()) << when;
        const glm::ivec3 middle = Levels(drawn.Get(drawn.width / 2, drawn.height / 2));
        EXPECT_GT(middle[channel], 128) << when;
        EXPECT_LT(middle[(channel + 1) % 3], 64) << when;
        for (const auto [x, y] : {std::pair{drawn.width / 2, drawn.height / 2}, {drawn.width - 1, 0}, {0, 0}}) {
            const auto seen = ShownPixel(x, y);
            ASSERT_TRUE(seen) << when;
            const glm::ivec3 off = glm::abs(glm::ivec3((*seen)[0], (*seen)[1], (*seen)[2]) - middle);
            EXPECT_LE(std::max({off.r, off.g, off.b}), 2) << when << " at " << x << ", " << y;
        }
    }

    void ShowThroughAResizeAndNewContexts();

    std::optional<VirtualScreen> screenServer;
    std::unique_ptr<Window> window;
};

void WindowTest::ShowThroughAResizeAndNewContexts() {
    OpenWindow();
    Camera& eye = Eye(kBlue);
    ExpectShown(Show(eye, kRed), 0, "at the start");

    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 800, 450);
    for (int pump = 0; pump < 100 && screen::Width() != 800; ++pump) {
        SDL_PumpEvents();
        window->UpdateScreenSize();
        SDL_Delay(10);
    }
    ASSERT_EQ(screen::Size(), Vec2(800, 450));
    ExpectShown(Show(eye, kGreen), 1, "after a resize");

    // A change of quality puts a new context in place of the old, and so does the end of a run.
    render::Quality() = render::Quality() == RenderQuality::Low() ? RenderQuality::High() : RenderQuality::Low();
    ExpectShown(Show(eye, kBlue), 2, "after a change of quality");

    Restart();
    ExpectShown(Show(Eye(kBlue), kRed), 0, "in the next run");
    EXPECT_FALSE(Logged("presented on the main thread"));
}

TEST_F(WindowTest, TheWindowShowsTheLastFrameDrawnAfterAResizeAndANewContext) {
    // A real window's own libraries (the bus, SDL's and the GL driver's) leak at exit under the sanitizers, so the
    // window is opened in a process of its own, which ends without their leak check.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            ShowThroughAResizeAndNewContexts();
            std::_Exit(HasFailure() ? 1 : 0);
        },
        testing::ExitedWithCode(0), "");
}

}  // namespace
