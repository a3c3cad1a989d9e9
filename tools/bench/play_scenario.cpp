#include "bench/bench.hpp"
#include "driver/loop_run.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/window.hpp"
#include "game/core/loading/progress_bar_controller.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/quality/performance_manager.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"

#include <ctime>

namespace {

using QualityLevel = PerformanceManager::QualityLevel;

constexpr int kDayCity = 1;
constexpr float kFirstMinute = 60.0f;  ///< Seconds after the loading screen in which no frame may stall.
constexpr float kNightDrive = 75.0f;   ///< Seconds driven in the night city, and then in the day city.
constexpr float kDayDrive = 35.0f;
constexpr float kDriftFrom = 14.0f;  ///< Metres short of a corner, where the handbrake goes on.
constexpr float kDriftSeconds = 0.8f;
constexpr float kDriftSpeed = 30.0f;                              ///< km/h, the least that a drift is begun at.
constexpr std::array kPictureSeconds{4.0f, 30.0f, 50.0f, 70.0f};  ///< Into each drive.

/// What was measured over the frames after a loading screen.
struct Tally {
    Timings frames;
    double mainMilliseconds = 0.0;
    double cpuMilliseconds = 0.0;
    double worstFirstMinute = 0.0;
    double triangles = 0.0;
    double shadowTriangles = 0.0;
    double draws = 0.0;
    double lights = 0.0;
    double programChanges = 0.0;
    int mostPrograms = 0;
    int compiledInFirstMinute = 0;
    int count = 0;
};

Ref<CarController> PlayersCar() { return DriverSeat::Get().activePlayer->inVehicle->Get<CarController>(); }

bool LoadingScreenShows() {
    const Ref<ProgressBarController> loading = ProgressBarController::Instance();
    return loading && loading->TitleLoadingScreen && loading->TitleLoadingScreen->IsActive();
}

/// A new player's first drive, drawn frame by frame as a window would show it, by the keys alone.
class FirstDrive {
public:
    explicit FirstDrive(Driver& driver) : game(driver) {}

    /// Draws frames until the player is at the wheel and the loading screen has gone.
    void AwaitWheel() {
        constexpr float kLongestLoad = 60.0f;
        for (float waited = 0.0f; !AtTheWheel(); waited += game.FrameSeconds()) {
            if (waited > kLongestLoad) throw DriverError("the player never reached the wheel");
            DrawFrame();
        }
    }

    /// Round the benchmark loop from wherever the car stands: a drift at the first corner that it comes to, and, in the
    /// first drive, into the first patrol car that shows up close ahead and on round the loop with the police behind.
    /// Only the first minute of the first drive is held to the stall limit.
    void Drive(float seconds, Tally& tally, bool first, const std::string& pictureName) {
        LoopRun run(game);
        float driftLeft = -1.0f;
        for (float elapsed = 0.0f; elapsed < seconds; elapsed += game.FrameSeconds()) {
            const CarController& car = *PlayersCar();
            const Vec3 at = car.GetTransform().Position();
            if (driftLeft < 0.0f && !drifted && !run.Hunting() && car.speed > kDriftSpeed &&
                Distance(Flatten(at), Flatten(run.NextCorner())) < kDriftFrom) {
                driftLeft = kDriftSeconds;
            }
            run.Steer(first);
            if (driftLeft >= 0.0f) {
                game.SetKey("Space", true);
                driftLeft -= game.FrameSeconds();
                if (driftLeft < 0.0f) drifted = true, game.SetKey("Space", false);
            }
            Measured(tally, first && elapsed < kFirstMinute);
            TakePicture(elapsed, pictureName);
        }
        run.ReleaseKeys();
        rammed = rammed || run.Rammed();
    }

    bool Rammed() const { return rammed; }

private:
    bool AtTheWheel() const { return DriverSeat::Get().activePlayerInCar && !LoadingScreenShows(); }

    void DrawFrame() {
        if (Time::Scale() == 0.0f && game.ReadScreen().HasButton("CloseAd")) game.Tap("CloseAd");
        game.GetEngine().Step(game.FrameSeconds(), [] { render::DrawFrame(); });
        Window::Current().Present();
    }

    /// Draws the frame again, after it was measured.
    void TakePicture(float elapsed, const std::string& name) {
        if (PictureFolder().empty()) return;
        for (const float second : kPictureSeconds) {
            if (elapsed <= second && elapsed + game.FrameSeconds() > second) {
                game.Shot(PictureFolder() / fmt::format("{}_{:02}s.png", name, RoundToInt(second)));
            }
        }
    }

    void Measured(Tally& tally, bool inFirstMinute) {
        const double main = ThreadMilliseconds();
        const std::clock_t cpu = std::clock();
        const double wall = tally.frames.Measure([&] { DrawFrame(); });
        tally.mainMilliseconds += ThreadMilliseconds() - main;
        tally.cpuMilliseconds += 1000.0 * static_cast<double>(std::clock() - cpu) / CLOCKS_PER_SEC;
        const render::FrameStats& stats = render::LastFrameStats();
        if (inFirstMinute) {
            tally.worstFirstMinute = std::max(tally.worstFirstMinute, wall);
            tally.compiledInFirstMinute += stats.compiled;
        }
        tally.triangles += stats.triangles;
        tally.shadowTriangles += stats.shadowTriangles;
        tally.draws += stats.draws;
        tally.lights += stats.lights;
        tally.programChanges += stats.programChanges;
        tally.mostPrograms = std::max(tally.mostPrograms, stats.programs);
        ++tally.count;
    }

    Driver& game;
    bool drifted = false;
    bool rammed = false;
};

void Play(DriverSettings settings, QualityLevel quality, std::string_view name, Report& report) {
    const TemporaryFolder data;  // Each quality has a new player of its own.
    settings.engine.dataFolder = data.Path();
    Driver game(std::move(settings));
    // Chosen as a player would in the settings, before the city is built.
    if (!game.RunUntil([] { return static_cast<bool>(PerformanceManager::Instance()); }, 30.0f)) {
        throw DriverError("the game did not start");
    }
    PerformanceManager::Instance()->SetQualityLevel(static_cast<int>(quality));
    PerformanceManager::Instance()->DisableAutoGraphics();

    FirstDrive drive(game);
    Tally tally;
    drive.AwaitWheel();
    drive.Drive(kNightDrive, tally, true, std::string(name) + "_night");
    ScenesLoaderManager::Instance()->ReloadGamePlaySceneAddressable(kDayCity);
    game.Step();
    drive.AwaitWheel();
    drive.Drive(kDayDrive, tally, false, std::string(name) + "_day");

    const std::string suffix(name);
    const auto perFrame = [&](double Tally::*figure) { return tally.*figure / tally.count; };
    report.Add("play_fps_" + suffix, 1000.0 / tally.frames.Mean());
    report.Add("play_p50_ms_" + suffix, tally.frames.Percentile(0.5));
    report.Add("play_p99_ms_" + suffix, tally.frames.Percentile(0.99));
    report.Add("play_first_minute_worst_ms_" + suffix, tally.worstFirstMinute);
    report.Add("play_first_minute_compiles_" + suffix, tally.compiledInFirstMinute);
    report.Add("play_main_ms_" + suffix, perFrame(&Tally::mainMilliseconds));
    report.Add("play_cpu_ms_" + suffix, perFrame(&Tally::cpuMilliseconds));
    report.Add("play_triangles_" + suffix, perFrame(&Tally::triangles));
    report.Add("play_shadow_triangles_" + suffix, perFrame(&Tally::shadowTriangles));
    report.Add("play_draws_" + suffix, perFrame(&Tally::draws));
    report.Add("play_lights_" + suffix, perFrame(&Tally::lights));
    report.Add("play_program_changes_" + suffix, perFrame(&Tally::programChanges));
    report.Add("play_most_programs_" + suffix, tally.mostPrograms);
    report.Add("play_pursued_" + suffix, drive.Rammed() ? 1.0 : 0.0);
}

}  // namespace

void MeasurePlay(DriverSettings settings, Report& report) {
    Play(settings, QualityLevel::Low, "low", report);
    Play(settings, QualityLevel::High, "high", report);
    Play(std::move(settings), QualityLevel::Ultra, "ultra", report);
}
