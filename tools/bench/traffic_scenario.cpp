#include "art/city/plan/city_layout.hpp"
#include "bench/bench.hpp"
#include "driver/cruise.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"

namespace {

constexpr float kFilling = 40.0f;   ///< Seconds of driving before the pools are full.
constexpr float kMeasured = 60.0f;  ///< Seconds of driving that are timed.

int CarsOut() {
    const Ref<AIManager> manager = AIManager::Instance();
    if (!manager) return 0;
    return manager->aiTrafficController->activeCars.Count() + manager->aIPoliceTrafficController->activeCars.Count() +
           manager->aIRaceTrafficController->activeCars.Count();
}

}  // namespace

void MeasureTraffic(DriverSettings settings, Report& report) {
    Driver game(std::move(settings));
    if (!game.RunUntil([] { return DriverSeat::Get().activePlayerInCar; }, 30.0f)) {
        throw DriverError("the player never sat in a car in the city");
    }
    CarController& car = *DriverSeat::Get().activePlayer->inVehicle->Get<CarController>();
    Cruise cruise(game, car, Cruise::BenchmarkLoop(CityLayout::Current()));
    // Nothing in the way: the figures are for the heaviest frames, bumps and all.
    const auto open = [] { return kInfinity; };
    cruise.Run(kFilling, open, [] {});

    // The frame is stepped without drawing, so this is all the game's own work: physics, AI, sound and the screens.
    Timings frames;
    int fewestCars = CarsOut();
    const float frame = game.FrameSeconds();
    for (float elapsed = 0.0f; elapsed < kMeasured; elapsed += frame) {
        frames.Measure([&] { cruise.Run(frame, open, [] {}); });
        fewestCars = std::min(fewestCars, CarsOut());
    }
    report.Add("sim_ms", frames.Mean());
    report.Add("sim_p99_ms", frames.Percentile(0.99));
    report.Add("sim_fewest_ai_cars", fewestCars);
}
