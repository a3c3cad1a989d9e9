#include "art/city/plan/city_layout.hpp"
#include "bench/bench.hpp"
#include "driver/cruise.hpp"
#include "driver/pilot.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/temporary_folder.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/window.hpp"
#include "game/core/loading/progress_bar_controller.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/quality/performance_manager.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/paths/car_path_controller.hpp"
#include "game/traffic/police/police_state_maneger.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"

#include <ctime>

namespace {

using QualityLevel = PerformanceManager::QualityLevel;

constexpr int kDayCity = 1;
constexpr float kFirstMinute = 60.0f;  ///< Seconds after the loading screen in which no frame may stall.
constexpr float kNightDrive = 75.0f;   ///< Seconds driven in the night city, and then in the day city.
constexpr float kDayDrive = 35.0f;
constexpr float kTownSpeed = 50.0f;     ///< km/h.
constexpr float kRammingSpeed = 45.0f;  ///< km/h.
constexpr float kDriftFrom = 14.0f;     ///< Metres short of a corner, where the handbrake goes on.
constexpr float kDriftSeconds = 0.8f;
constexpr float kDriftSpeed = 30.0f;      ///< km/h, the least that a drift is begun at.
constexpr float kPatrolSight = 45.0f;     ///< Metres within which a patrol car in view ahead is gone after.
constexpr float kPatrolCone = 0.8f;       ///< The cosine of the widest angle off the car's heading that it is seen at.
constexpr float kPatrolLost = 70.0f;      ///< Metres, beyond which it is let go.
constexpr float kChaseSeconds = 10.0f;    ///< Given up after that long without ramming it.
constexpr float kRetarget = 0.5f;         ///< Seconds between new aims at the patrol car.
constexpr float kLongestLead = 2.0f;      ///< Seconds ahead of the patrol car that it is aimed at, at most.
constexpr float kCarHalfWidth = 1.0f;     ///< Metres.
constexpr float kStandingReach = 2.0f;    ///< Metres.
constexpr float kStuckSeconds = 3.0f;     ///< Spent within a few metres of one place, after which the car backs away.
constexpr float kBackingDistance = 6.0f;  ///< Metres that a stuck car backs away.
constexpr float kBackingSpeed = 8.0f;     ///< km/h.
constexpr float kBackingSeconds = 3.0f;
constexpr float kBackingReach = 12.0f;  ///< Metres from where it began, beyond which it was moved rather than backed.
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

/// Whether the car could drive straight there: no wall, post or building on the way at the height of its body.
bool ClearWay(const Vec3& from, const Vec3& to) {
    const Vec3 way = Flatten(to - from);
    const float length = Length(way);
    if (length < 1.0f) return true;
    const physics::Sphere body{from + kUp, kCarHalfWidth};
    return !physics::SphereCast(body, way / length, length,
                                {.layers = AIManager::Instance()->sightBlockers, .triggers = Triggers::Ignore});
}

/// The nearest patrol car that a driver on the way ahead would see and could run into: close, in front, and with no
/// building in the way.
Ref<PoliceStateManeger> PatrolAhead(const CarController& car) {
    const Ref<AIManager> manager = AIManager::Instance();
    if (!manager || !manager->aIPoliceTrafficController) return {};
    const Vec3 eye = car.GetTransform().Position() + kUp;
    const Vec3 heading = Normalize(Flatten(car.GetTransform().Forward()));
    Ref<PoliceStateManeger> nearest;
    float best = kPatrolSight;
    for (const Ref<ICarPathController>& patrol : manager->aIPoliceTrafficController->activeCars) {
        const Vec3 toPatrol = patrol->GetSceneObject().GetTransform().Position() + kUp - eye;
        const float distance = Length(toPatrol);
        if (distance >= best || Dot(Normalize(Flatten(toPatrol)), heading) < kPatrolCone) continue;
        if (!ClearWay(car.GetTransform().Position(), eye + toPatrol)) continue;
        best = distance, nearest = patrol->GetSceneObject().Get<PoliceStateManeger>();
    }
    return nearest;
}

/// A new player's first drive, drawn frame by frame as a window would show it, by the keys alone.
class FirstDrive {
public:
    explicit FirstDrive(Driver& driver) : game(driver), pilot(driver) {}

    /// Draws frames until the player is at the wheel and the loading screen has gone.
    void AwaitWheel() {
        constexpr float kLongestLoad = 60.0f;
        for (float waited = 0.0f; !AtTheWheel(); waited += game.FrameSeconds()) {
            if (waited > kLongestLoad) throw DriverError("the player never reached the wheel");
            DrawFrame();
        }
    }

    /// Round the benchmark loop from wherever the car stands: a drift at the first corner that it comes to, and, when a
    /// patrol car shows up close ahead, into it at speed and on round the loop with the police behind. A car that gets
    /// stuck against something backs away from it first.
    /// Only the first minute of the first drive is held to the stall limit.
    void Drive(float seconds, Tally& tally, bool first, const std::string& pictureName) {
        const bool hunts = first;
        const List<Vec3> loop = Cruise::BenchmarkLoop(CityLayout::Current());
        FollowLoopFrom(loop);
        float driftLeft = -1.0f;
        Hunt hunt;
        bool backing = false;
        struct Stand {
            Vec3 place;
            float since = 0.0f;
        };
        Stand standing;
        Stand backed;  ///< Where and when the car began to back away.
        for (float elapsed = 0.0f; elapsed < seconds; elapsed += game.FrameSeconds()) {
            const CarController& car = *PlayersCar();
            const Vec3 at = car.GetTransform().Position();
            if (driftLeft < 0.0f && !drifted && !hunt.quarry && car.speed > kDriftSpeed &&
                Distance(Flatten(at), Flatten(nextCorner)) < kDriftFrom) {
                driftLeft = kDriftSeconds;
            }
            if (hunts && !rammed && !backing && !hunt.quarry) hunt.Begin(PatrolAhead(car));
            if (hunt.quarry) Chase(hunt, at, loop);

            Pilot::Status status = pilot.Steer();
            if (Distance(at, standing.place) > kStandingReach) standing = {at, elapsed};
            if (elapsed - standing.since > kStuckSeconds) status = Pilot::Status::Stuck;
            // Backing ends after its time, or at once when the game has put the car somewhere else.
            if (backing && (elapsed - backed.since > kBackingSeconds || Distance(at, backed.place) > kBackingReach)) {
                status = Pilot::Status::Arrived;
            }
            if (status == Pilot::Status::Stuck && !backing) {
                standing = backed = {at, elapsed};
                backing = true;
                hunt.quarry = {};
                const Vec3 behind = at - Flatten(car.GetTransform().Forward()) * kBackingDistance;
                pilot.Begin({.points = {behind}, .speed = kBackingSpeed, .reverse = true, .patience = 3.0f});
            } else if (status != Pilot::Status::Driving && !hunt.quarry) {
                if (std::exchange(backing, false)) standing = {at, elapsed};
                FollowLoopFrom(loop);
            }
            if (driftLeft >= 0.0f) {
                game.SetKey("Space", true);
                driftLeft -= game.FrameSeconds();
                if (driftLeft < 0.0f) drifted = true, game.SetKey("Space", false);
            }
            Measured(tally, first && elapsed < kFirstMinute);
            TakePicture(elapsed, pictureName);
        }
        pilot.ReleaseKeys();
    }

    bool Rammed() const { return rammed; }

private:
    /// A patrol car gone after, and where it was at the last aim.
    struct Hunt {
        Ref<PoliceStateManeger> quarry;
        Vec3 seen;
        float chased = 0.0f;
        float sinceAim = 0.0f;

        void Begin(const Ref<PoliceStateManeger>& patrol) {
            quarry = patrol;
            if (!quarry) return;
            seen = quarry->GetTransform().Position();
            chased = 0.0f;
            sinceAim = kRetarget;
        }
    };

    /// Aims where the patrol car will be when the player's car gets there, until it is rammed, out of reach or out of
    /// time; then on round the loop.
    void Chase(Hunt& hunt, const Vec3& at, const List<Vec3>& loop) {
        hunt.chased += game.FrameSeconds();
        hunt.sinceAim += game.FrameSeconds();
        const Vec3 there = hunt.quarry->GetTransform().Position();
        if (hunt.quarry->IsPursuing() || hunt.chased > kChaseSeconds || Distance(there, at) > kPatrolLost) {
            rammed = hunt.quarry->IsPursuing();
            hunt.quarry = {};
            FollowLoopFrom(loop);
            return;
        }
        if (hunt.sinceAim < kRetarget) return;
        const Vec3 velocity = (there - hunt.seen) / hunt.sinceAim;
        const float closing = kRammingSpeed / kKmhPerMetreASecond;
        const Vec3 lead = there + velocity * std::min(Distance(there, at) / closing, kLongestLead);
        if (!ClearWay(at, lead)) {
            hunt.quarry = {};
            FollowLoopFrom(loop);
            return;
        }
        hunt.seen = there;
        hunt.sinceAim = 0.0f;
        pilot.Begin({.points = {lead}, .speed = kRammingSpeed, .stops = false});
    }

    bool AtTheWheel() const { return DriverSeat::Get().activePlayerInCar && !LoadingScreenShows(); }

    /// From the corner that ends the stretch of the loop nearest the car, on round it.
    void FollowLoopFrom(const List<Vec3>& loop) {
        const Vec3 car = Flatten(PlayersCar()->GetTransform().Position());
        int ahead = 0;
        float nearest = kInfinity;
        for (int i = 0; i + 1 < loop.Count(); ++i) {
            const Vec3 from = Flatten(loop[i]);
            const Vec3 along = Flatten(loop[i + 1]) - from;
            const float share = Clamp(Dot(car - from, along) / LengthSquared(along), 0.0f, 1.0f);
            const float distance = Distance(car, from + along * share);
            if (distance < nearest) nearest = distance, ahead = i + 1;
        }
        List<Vec3> points;
        for (int i = 0; i + 1 < loop.Count(); ++i) points.Add(loop[(ahead + i) % (loop.Count() - 1)]);
        nextCorner = points.First();
        pilot.Begin({.points = points, .speed = kTownSpeed, .stops = false, .cornerRadius = 10.0f});
    }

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
        tally.programChanges += stats.programChanges;
        tally.mostPrograms = std::max(tally.mostPrograms, stats.programs);
        ++tally.count;
    }

    Driver& game;
    Pilot pilot;
    Vec3 nextCorner;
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
