#include "engine/input/input.hpp"
#include "play_support/driving_test.hpp"

namespace {

using PilotTest = DrivingTest;

/// The shortest press of any of the driving keys, as the game saw them, frame by frame.
class KeyWatch {
public:
    void Look(float frameSeconds) {
        for (size_t i = 0; i < kKeys.size(); ++i) {
            const bool held = input::IsHeld(*Key::Named(kKeys[i]));
            if (held) heldFor[i] += frameSeconds;
            if (!held && heldFor[i] > 0.0f) shortest = std::min(shortest, std::exchange(heldFor[i], 0.0f));
        }
    }
    float shortest = kInfinity;

private:
    static constexpr std::array<std::string_view, 5> kKeys{"W", "A", "S", "D", "Space"};
    std::array<float, 5> heldFor{};
};

TEST_F(PilotTest, ParksForwardsAndBackwardsToWithinAHandsBreadth) {
    StartDriving();
    Pilot pilot(*game);
    const auto expectParked = [&](const Leg& leg, float yaw) {
        ASSERT_TRUE(pilot.Drive(leg));
        game->Run(1.0f);
        const float miss = Distance(Flatten(Position()), leg.points.Last());
        const float skew = DeltaAngle(yaw, Car().GetTransform().Yaw());
        Log::Info("parked {:.2f} m and {:.1f} degrees off", miss, skew);
        EXPECT_LT(miss, 0.15f);
        EXPECT_LT(std::abs(skew), 3.0f);
        EXPECT_EQ(Car().speed, 0.0f);
    };
    for (const char* name : {"Skerry", "Stevedore", "Stormglass"}) {
        SCOPED_TRACE(name);
        TakeCar(name);
        GoToProvingGround();
        expectParked({.points = {{0, 0, 60}, {30, 0, 60}}, .speed = 60}, 90);
        expectParked({.points = {{20, 0, 60}, {20, 0, 70}}, .speed = 8, .reverse = true, .cornerRadius = 5}, 180);
        expectParked({.points = {{20, 0, 58}, {9, 0, 58}}, .speed = 12, .cornerRadius = 5}, 270);
    }

    Block({0, 1, 58}, {1, 2, 20});
    EXPECT_FALSE(pilot.Drive({.points = {{-20, 0, 58}}, .patience = 1.0f}));
}

TEST_F(PilotTest, KeepsToItsLineAtSpeedAndStops) {
    StartDriving();
    GoToProvingGround();
    Pilot pilot(*game);
    pilot.Begin(
        {.points = {{0, 0, 400}, {3.5f, 0, 460}, {3.5f, 0, 700}}, .speed = 130, .stops = false, .cornerRadius = 500});
    while (pilot.Steer() == Pilot::Status::Driving) {
        game->Step();
        const float line = 3.5f * InverseLerp(400, 460, Position().z);
        ASSERT_NEAR(Position().x, line, 0.6f) << Position().z;
    }
    EXPECT_NEAR(Car().speed, 130.0f, 2.0f);
    EXPECT_TRUE(pilot.Stop());
    EXPECT_EQ(Car().direction, 1);
}

// Lining up on a bay asks for the finest corrections; a person at the keys makes none shorter than a tenth of a second.
TEST_F(PilotTest, HoldsEveryKeyItPressesForATenthOfASecondAtLeast) {
    StartDriving();
    GoToProvingGround();
    KeyWatch keys;
    for (const Leg& leg :
         {Leg{.points = {{4, 0, 20}, {4, 0, 32}}, .speed = 12, .cornerRadius = 5},
          Leg{.points = {{2, 0, 22}, {6, 0, 16}}, .speed = 8, .reverse = true, .cornerRadius = 5},
          Leg{.points = {{6, 0, 300}, {9.5f, 0, 360}, {9.5f, 0, 500}}, .speed = 120, .cornerRadius = 300}}) {
        Pilot pilot(*game);
        pilot.Begin(leg);
        while (pilot.Steer() == Pilot::Status::Driving) {
            game->Step();
            keys.Look(game->FrameSeconds());
        }
        pilot.ReleaseKeys();
        game->Step();
        keys.Look(game->FrameSeconds());
    }
    Log::Info("the shortest press lasted {:.3f} s", keys.shortest);
    EXPECT_GE(keys.shortest, Pilot::kShortestPress - 0.001f);
    EXPECT_LT(Distance(Flatten(Position()), Vec3(9.5f, 0, 500)), 1.0f);
}

}  // namespace
