/*
 * Writes reverse inputs below, inside and above the range 0 to 1 and checks that one frame of
 * ReverseTest clamps them, so 1.4 reads back as 1.
 */
#include "game/vehicle/aids/reverse_test.hpp"

#include "kits/car/car_settings.hpp"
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

}  // namespace
