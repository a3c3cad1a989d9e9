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
/// A bust puts the car back at the city's start for a frame before the cruise leads it on, and the traffic there is
/// placed anew, a car a frame: for that long after a jump the cars out are not counted.
constexpr float kJump = 30.0f;      ///< Metres in a frame.
constexpr float kRefilling = 2.0f;  ///< Seconds.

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
    float sinceJump = kInfinity;
    for (float elapsed = 0.0f; elapsed < kMeasured; elapsed += frame) {
        Vec3 last = car.GetTransform().Position();
        frames.Measure([&] {
            cruise.Run(frame, open, [&] {
                const Vec3 now = car.GetTransform().Position();
                sinceJump = Distance(now, last) > kJump ? 0.0f : sinceJump + frame;
                last = now;
            });
        });
        if (sinceJump > kRefilling) fewestCars = std::min(fewestCars, CarsOut());
    }
    report.Add("sim_ms", frames.Mean());
    report.Add("sim_p99_ms", frames.Percentile(0.99));
    report.Add("sim_fewest_ai_cars", fewestCars);
}
