#include "app/window_loop.hpp"

#include "engine/audio/audio.hpp"
#include "engine/canvas/text/font.hpp"
#include "engine/core/log.hpp"
#include "engine/input/event_pump.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/application.hpp"
#include "engine/storage/preferences.hpp"

#include <chrono>
#include <thread>

namespace {

/// Holds the loop to 60 frames a second where vsync does not, and measures each frame.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last.
    float Wait() {
        // Counting from the last deadline keeps oversleeping from adding up; a late frame is not made up for.
        due = std::max(due + kFrame, Clock::now());
        std::this_thread::sleep_until(due);
        const Clock::time_point now = Clock::now();
        return std::chrono::duration<float>(now - std::exchange(last, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kFrame = std::chrono::microseconds(16'666);

    Clock::time_point due = Clock::now();
    Clock::time_point last = due;
};

}  // namespace

void RunInWindow(const EngineSettings& settings, const WindowOptions& options, void (*start)()) {
    if (const auto missing = Font::CheckInstalled()) throw std::runtime_error(*missing);
    Window window(options);  // Its context is renewed when the game ends.
    Engine engine(settings);
    EventPump pump;
    window.UpdateScreenSize();
    preferences::Open();
    start();
    if (!audio::OpenSoundCard()) Log::Info("No sound card; playing in silence");
    *Application::pageOpener = &desktop::OpenInBrowser;

    FramePacer pacer;
    bool paused = false;
    while (!Application::IsQuitRequested()) {
        const float seconds = pacer.Wait();
        const WindowNews news = pump.Poll(screen::Size());
        if (news.quit) break;
        if (news.focused) engine.SetFocused(*news.focused);
        paused = news.paused.value_or(paused);
        engine.SetPaused(paused);
        if (paused) continue;

        window.UpdateScreenSize();
        engine.Step(seconds, [] { render::DrawFrame(); });
        window.Present();
    }
    engine.Quit();
}
