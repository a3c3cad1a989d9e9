#include "driver/game_view.hpp"
#include "driver/random_player.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "play_support/play_test.hpp"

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

/// Long, so that it starts first; and apart from the random play that CI runs again under the sanitizers.
class LongRandomTour : public PlayTest {};

TEST_F(LongRandomTour, ReachesEveryModeTheLaterLevelsAndTheHigherTiers) {
    // Half an hour, in short starts so that some are those of a player further along.
    RandomPlayer player(settings, {.seed = 6, .seconds = 1800.0f, .longestSession = 240.0f});
    const RandomPlayReport report = player.Play();
    EXPECT_THAT(report.faults, testing::IsEmpty());
    const auto reached = [&](const std::set<std::string>& names, std::string_view start) {
        return std::ranges::any_of(names, [&](const std::string& name) { return name.starts_with(start); });
    };
    for (const char* mode :
         {"FreeRoaming in DayCity", "FreeRoaming in NightCity", "HighWay", "ValetParking", "Parking"})
        EXPECT_TRUE(reached(report.places, mode)) << mode << fmt::format(" in {}", fmt::join(report.places, ", "));
    for (const char* screen : {"a level's result", "an encounter's point", "Garage Tune from the menu"})
        EXPECT_TRUE(report.places.contains(screen)) << screen;
    EXPECT_TRUE(report.tapped.contains("NextLevel"));
    // Spread over the levels and the encounters, not held at the first of them.
    const std::string levels = fmt::format("{}", fmt::join(report.levels, ", "));
    const auto later = [](const std::string& level) { return std::stoi(level) > 6; };
    EXPECT_TRUE(std::ranges::any_of(report.levels, later)) << levels;
    EXPECT_GE(report.levels.size(), 10U) << levels;
    EXPECT_GE(report.encounters.size(), 3U) << fmt::format("{}", fmt::join(report.encounters, ", "));
    EXPECT_TRUE(reached(report.tiers, "tier 2") || reached(report.tiers, "tier 3") || reached(report.tiers, "tier 4"))
        << fmt::format("{}", fmt::join(report.tiers, ", "));
}

TEST_F(RandomPlayChecks, TellOfACarThatFallsThroughTheWorld) {
    bool dropped = false;
    RandomPlaySettings play{.seed = 7, .seconds = 200.0f, .mostFaults = 1};
    // Between two of the player's choices, as a hole in the road would; again at a later choice, should the round
    // end before the car has been gone long enough. Past the depth to which the city catches a fall and lifts it back.
    play.trace = [&](std::string_view choice) {
        const Ref<CarController> car = VehicleRegistry::Get().activePlayerVehicle;
        if (!car || !choice.starts_with("hold") || game_view::Mode() != "FreeRoaming" ||
            car->GetTransform().Position().y < -2.0f)
            return;
        car->GetTransform().SetPosition(car->GetTransform().Position() - kUp * 60.0f);
        dropped = true;
    };
    const RandomPlayReport report = RandomPlayer(settings, play).Play();
    ASSERT_TRUE(dropped);
    EXPECT_THAT(report.faults, testing::ElementsAre(testing::HasSubstr("is lost at")));
}

}  // namespace
