/*
 * Measures the highway on one continuous drive with the throttle key held down. MeasureHighway
 * waits for the first drive, switches the game to the highway and waits for the wheel again. It
 * then times the simulation alone, and after that two drawn passes, at Ultra and at Low. Ads are
 * closed between frames throughout, since one that pauses the game would stop the car.
 */
#include "bench/bench.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/window.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/car/vehicle_registry.hpp"

#include <ctime>

namespace {

constexpr int kHighwayScene = 1;
constexpr int kDrawnFrames = 600;         ///< Ten seconds at full throttle through the traffic, with every frame drawn.
constexpr float kSimulatedTime = 240.0f;  ///< Seconds driven without drawing, some 9 km.

// The first wait ends at the wheel or at an ad, whichever comes first. An ad is tapped away, and
// the player then has 30 more seconds to be seated.
void AwaitWheel(Driver& game) {
    if (!game.RunUntil([&] { return DriverSeat::Get().activePlayerInCar || game.ReadScreen().HasButton("CloseAd"); },
                       60.0f)) {
        throw DriverError("the highway did not start");
    }
    if (game.ReadScreen().HasButton("CloseAd")) game.Tap("CloseAd");
    if (!game.RunUntil([] { return DriverSeat::Get().activePlayerInCar; }, 30.0f)) {
        throw DriverError("the car on the highway did not start");
    }
}

/// Closes an ad that has come between, as a player would.
void CloseAnyAd(Driver& game) {
    // The time scale is checked first, so the screen is read only in frames where the game is
    // paused.
    if (Time::Scale() == 0.0f && game.ReadScreen().HasButton("CloseAd")) game.Tap("CloseAd");
}

struct Pass {
    double fps = 0.0;
    double slowestMilliseconds = 0.0;  ///< The 99th percentile: a segment that moves redraws its shadow.
    double cpuMilliseconds = 0.0;
    int mostTriangles = 0;
};

Pass DriveDrawing(Driver& game, const RenderQuality& quality) {
    render::Quality() = quality;
    Pass pass;
    Timings frames;
    const std::clock_t start = std::clock();
    for (int i = 0; i < kDrawnFrames; ++i) {
        // Outside the timed block, so closing an ad does not count in the frame rate or the
        // percentile; the processor time, taken over the whole loop, does include it.
        CloseAnyAd(game);
        frames.Measure([&] {
            game.GetEngine().Step(game.FrameSeconds(), [] { render::DrawFrame(); });
            Window::Current().Present();
        });
        pass.mostTriangles = std::max(pass.mostTriangles, render::LastFrameStats().triangles);
    }
    pass.fps = 1000.0 / frames.Mean();
    // Of 600 sorted frames this takes index 593 (0.99 * 599, rounded down), so six frames rank
    // above it and a single stall does not set the figure.
    pass.slowestMilliseconds = frames.Percentile(0.99);
    pass.cpuMilliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / kDrawnFrames;
    return pass;
}

}  // namespace

void MeasureHighway(DriverSettings settings, Report& report) {
    Driver game(std::move(settings));
    if (!game.RunUntil([] { return DriverSeat::Get().activePlayerInCar; }, 60.0f)) {
        throw DriverError("the first drive did not start");
    }
    // Set before the reload is asked for, so the mode already holds when the scene comes up.
    GameManager::Instance()->SetGameMode(GameModeEnum::HighWay);
    ScenesLoaderManager::Instance()->ReloadGamePlaySceneAddressable(kHighwayScene);
    // The player still sits in the first drive's car here, which could satisfy AwaitWheel at once;
    // this second gives the reload time to begin.
    game.Run(1.0f);
    AwaitWheel(game);
    game.SetKey("W", true);

    // The simulation alone, frame by frame, along many segments and their traffic.
    Timings steps;
    // At 60 frames a second this is 14,400 steps.
    for (int frame = RoundToInt(kSimulatedTime / game.FrameSeconds()); frame > 0; --frame) {
        CloseAnyAd(game);
        steps.Measure([&] { game.Step(); });
    }
    report.Add("highway_sim_mean_ms", steps.Mean());
    report.Add("highway_sim_p99_ms", steps.Percentile(0.99));
    // Read before the drawn passes, so it covers the simulated drive only. It is the car's z
    // position, not a sum of distances: z = 9000 gives 9 km.
    report.Add("highway_km", VehicleRegistry::Get().activePlayerVehicle->GetTransform().Position().z / 1000.0);

    // W is still down and nothing is reset in between, so the Low pass drives on from where the
    // Ultra pass ended, over other road and traffic.
    const Pass best = DriveDrawing(game, RenderQuality::Ultra());
    const Pass cheapest = DriveDrawing(game, RenderQuality::Low());
    report.Add("highway_fps_ultra", best.fps);
    report.Add("highway_fps_low", cheapest.fps);
    report.Add("highway_frame_p99_ms_ultra", best.slowestMilliseconds);
    report.Add("highway_frame_p99_ms_low", cheapest.slowestMilliseconds);
    report.Add("highway_cpu_ms_ultra", best.cpuMilliseconds);
    report.Add("highway_cpu_ms_low", cheapest.cpuMilliseconds);
    report.Add("highway_most_triangles", best.mostTriangles);
}
