#include "bench/bench.hpp"
#include "driver/game_view.hpp"
#include "game/core/resources/player_resources_controller.hpp"
#include "game/progression/score/score_system.hpp"

namespace {

constexpr float kDriftSeconds = 60.0f;
const Vec3 kDriftLot{676.0f, 0.5f, 196.0f};
constexpr float kDriftLotYaw = 320.0f;

}  // namespace

/// A minute of donuts on the drift lot of a first run: stunts in every frame, a save with every coin paid for them.
/// It runs the frames without drawing, so that it measures the simulation alone.
void MeasureDrift(DriverSettings settings, Report& report) {
    Driver game(std::move(settings));
    if (!game.RunUntil([] { return game_view::FindPlayer().has_value() && game_view::FindPlayer()->inCar; }, 60.0f)) {
        throw DriverError("the first run seated nobody in a car");
    }
    game.Run(3.0f);
    game_view::Place(kDriftLot, kDriftLotYaw);
    game.Run(0.5f);

    int saves = 0;
    const Subscription counting =
        PlayerResourcesController::OnResourcesAdded.Subscribe([&saves](const std::string&, int) { ++saves; });
    game.SetKey("W", true);
    game.Run(2.0f);
    game.SetKey("D", true);
    game.SetKey("Space", true);
    game.Run(0.6f);
    game.SetKey("Space", false);

    Timings frames;
    for (int frame = RoundToInt(kDriftSeconds / game.FrameSeconds()); frame > 0; --frame) {
        frames.Measure([&] { game.Step(); });
    }
    report.Add("drift_sim_p99_ms", frames.Percentile(0.99));
    report.Add("drift_sim_mean_ms", frames.Mean());
    report.Add("drift_saves", saves);
    report.Add("drift_score", ScoreSystem::Instance()->currentLevelScore);
}
