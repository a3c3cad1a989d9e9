/*
 * Checks two small per-frame aids that work on shared state: one keeps the on-screen reverse input
 * between 0 and 1, the other shows a marker while the driver is out of the car. Both act on the
 * next frame, hence a Step between each write and its check.
 */
#include "game/vehicle/aids/car_pointer.hpp"

#include "kits/car/car_settings.hpp"
#include "kits/car/enter_exit.hpp"
#include "support/engine_test.hpp"

namespace {

using CarAids = EngineTest;

TEST_F(CarAids, TheOnScreenReverseStaysWithinItsRange) {
    Spawn<ReverseTest>();
    for (const auto& [written, read] : {std::pair{1.4f, 1.0f}, {-0.2f, 0.0f}, {0.5f, 0.5f}}) {
        CarSettings::Get().onScreenInputs.reverseInput = written;
        Step();
        EXPECT_EQ(CarSettings::Get().onScreenInputs.reverseInput, read) << written;
    }
}

TEST_F(CarAids, APointerShowsWhileTheDriverWalks) {
    SceneObject* marker = nullptr;
    Spawn<CarPointerToggle>([&](CarPointerToggle& made) {
        marker = &made.Owner().AddChild("Marker");
        // The marker is a child, so hiding it leaves the toggle's own object active and able to
        // show it again.
        made.pointer = *marker;
    });
    DriverSeat::Get().activePlayerInCar = false;
    Step();
    EXPECT_TRUE(marker->IsActive());
    DriverSeat::Get().activePlayerInCar = true;
    Step();
    EXPECT_FALSE(marker->IsActive());
    DriverSeat::Get().activePlayerInCar = false;
    Step();
    EXPECT_TRUE(marker->IsActive());
}

}  // namespace
