#include "driver/random_player.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "play/play_test.hpp"

#include <fmt/ranges.h>

// Minutes of careless play in every mode, seed by seed. `build/soak` plays the same for hours.

namespace {

class RandomPlay : public PlayTest, public testing::WithParamInterface<uint64_t> {};

TEST_P(RandomPlay, MeetsNoErrorNoDeadEndAndNoCarLost) {
    RandomPlayer player(settings, {.seed = GetParam(), .seconds = 300.0f, .longestSession = 150.0f});
    const RandomPlayReport report = player.Play();

    EXPECT_THAT(report.faults, testing::IsEmpty());
    EXPECT_GE(report.playedSeconds, 300.0);
    EXPECT_GE(report.launches, 2) << "every start has its own failing calls";
    EXPECT_GE(report.waysBack, 2);
    EXPECT_GE(report.places.size(), 3U) << fmt::format("{}", fmt::join(report.places, ", "));
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Values(1, 2, 3));

class RandomPlayChecks : public PlayTest {};

TEST_F(RandomPlayChecks, TellOfACarThatFallsThroughTheWorld) {
    bool dropped = false;
    RandomPlaySettings play{.seed = 5, .seconds = 200.0f, .mostFaults = 1};
    // Between two of the player's choices, as a hole in the road would.
    play.trace = [&](std::string_view choice) {
        const Ref<CarController> car = VehicleRegistry::Get().activePlayerVehicle;
        if (dropped || !car || !choice.starts_with("hold")) return;
        car->GetTransform().SetPosition(car->GetTransform().Position() - kUp * 20.0f);
        dropped = true;
    };
    const RandomPlayReport report = RandomPlayer(settings, play).Play();
    ASSERT_TRUE(dropped);
    EXPECT_THAT(report.faults, testing::ElementsAre(testing::HasSubstr("is lost at")));
}

}  // namespace
