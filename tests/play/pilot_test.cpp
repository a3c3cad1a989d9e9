/*
 * Lets the Pilot drive cars over the proving ground with the same keys a player has, and measures
 * where they end up, how well they keep to their line and how long each key is held. A Leg gives
 * the points and limits; a test either calls Drive for the whole leg, or Begin and then Steer once
 * before every frame until it stops reporting Driving. After such a loop ReleaseKeys lets go of
 * what is still pressed.
 */
#include "engine/input/input.hpp"
#include "play_support/driving_test.hpp"

#include <map>

namespace {

using PilotTest = DrivingTest;

/// The shortest press of any of the driving keys, as the game saw them, frame by frame.
class KeyWatch {
public:
    // Call once after each frame. Time adds up while a key is down, and the press is judged only
    // on the first look that finds it up: three frames of 1/60 s count as 0.05 s. A key still down
    // has not been counted yet.
    void Look(float frameSeconds) {
        for (size_t i = 0; i < kKeys.size(); ++i) {
            const bool held = input::IsHeld(*Key::Named(kKeys[i]));
            if (held) heldFor[i] += frameSeconds;
            if (!held && heldFor[i] > 0.0f) shortest = std::min(shortest, std::exchange(heldFor[i], 0.0f));
        }
    }
    // Stays infinite until a first press has ended.
    float shortest = kInfinity;

private:
    static constexpr std::array<std::string_view, 5> kKeys{"W", "A", "S", "D", "Space"};
    std::array<float, 5> heldFor{};
};

TEST_F(PilotTest, ParksForwardsAndBackwardsToWithinAHandsBreadth) {
    StartDriving();
    Pilot pilot(*game);
    const auto expectParked = [&](const Leg& leg, float yaw) {
        // A failed assertion leaves only this lambda; the test goes on with the next leg.
        ASSERT_TRUE(pilot.Drive(leg));
        game->Run(1.0f);
        const float miss = Distance(Flatten(Position()), leg.points.Last());
        const float skew = DeltaAngle(yaw, Car().GetTransform().Yaw());
        Log::Info("parked {:.2f} m and {:.1f} degrees off", miss, skew);
        EXPECT_LT(miss, 0.15f);
        EXPECT_LT(std::abs(skew), 3.0f);
        EXPECT_EQ(Car().speed, 0.0f);
    };
    // Each leg starts where the last one ended, so their order matters. The car arrives heading
    // along +x (90), backs up towards +z with its nose to -z (180), then drives out and turns to
    // -x (270).
    for (const char* name : {"Skerry", "Stevedore", "Stormglass"}) {
        SCOPED_TRACE(name);
        TakeCar(name);
        GoToProvingGround();
        expectParked({.points = {{0, 0, 60}, {30, 0, 60}}, .speed = 60}, 90);
        expectParked({.points = {{20, 0, 60}, {20, 0, 70}}, .speed = 8, .reverse = true, .cornerRadius = 5}, 180);
        expectParked({.points = {{20, 0, 58}, {9, 0, 58}}, .speed = 12, .cornerRadius = 5}, 270);
    }

    // The wall stands across the way from x = 9 to x = -20, so the pilot has to give up and return
    // false instead of pushing on for ever.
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
        // The line shifts 3.5 m sideways between z = 400 and 460: at z = 430 the car should be at
        // x = 1.75. It may stray 0.6 m at most.
        const float line = 3.5f * InverseLerp(400, 460, Position().z);
        ASSERT_NEAR(Position().x, line, 0.6f) << Position().z;
    }
    // The leg does not stop at its end, so the car must still be at full speed there; Stop then
    // brings it to rest.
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
        // The release shows only after another frame, and without this look the presses cut off by
        // the end of the leg would escape the measurement.
        game->Step();
        keys.Look(game->FrameSeconds());
    }
    Log::Info("the shortest press lasted {:.3f} s", keys.shortest);
    // The millisecond allows for rounding in the sum of frame times.
    EXPECT_GE(keys.shortest, Pilot::kShortestPress - 0.001f);
    // Long presses must not be bought with a missed target.
    EXPECT_LT(Distance(Flatten(Position()), Vec3(9.5f, 0, 500)), 1.0f);
}

/// A right-angle corner of two streets 10 m wide, from the south to the east, taken flat out.
struct Corner {
    // The fields start at infinity, or minus infinity for the largest, so that the first measured
    // frame replaces them.
    float slowest = kInfinity;   ///< km/h.
    float offRoad = -kInfinity;  ///< Metres that the car's middle strayed beyond the asphalt, at the most.
    float apex = kInfinity;      ///< Metres that it came to the inside corner of the kerbs.
    float shortestPress = kInfinity;
};

class RacingLine : public DrivingTest {
protected:
    Corner Drive(float roadWidth) {
        TakeCar("Skerry");
        GoToProvingGround();
        const float kHalfRoad = 5.0f;
        Pilot pilot(*game);
        pilot.Begin({.points = {{0, 0, 200}, {200, 0, 200}},
                     .speed = 130,
                     .stops = false,
                     .roadWidth = roadWidth,
                     .grip = 8.5f,
                     .braking = 8.0f});
        Corner corner;
        std::map<std::string, float> held;  // Seconds that each key down has been held.
        while (pilot.Steer() == Pilot::Status::Driving) {
            game->Step();
            const Vec3 at = Position();
            // Only the stretch from 80 m before the corner to 60 m after it counts, which leaves
            // out the standing start.
            if (at.z > 120.0f && at.x < 60.0f) corner.slowest = std::min(corner.slowest, Car().speed);
            // Each value is how far the middle lies outside one street, negative inside it. Being
            // on either street is enough, hence the smaller one: at x = 3, z = 150 they are -2 and
            // 45, so the car is 2 m inside the edge.
            const float offSouth = std::max(std::abs(at.x) - kHalfRoad, at.z - (200.0f + kHalfRoad));
            const float offEast = std::max(std::abs(at.z - 200.0f) - kHalfRoad, -kHalfRoad - at.x);
            corner.offRoad = std::max(corner.offRoad, std::min(offSouth, offEast));
            corner.apex = std::min(corner.apex, Distance(Vec2(at.x, at.z), Vec2(kHalfRoad, 200.0f - kHalfRoad)));
            for (const char* name : {"W", "A", "S", "D", "Space"}) {
                float& seconds = held[name];
                if (input::IsHeld(Key(name))) {
                    seconds += game->FrameSeconds();
                } else if (seconds > 0.0f) {
                    corner.shortestPress = std::min(corner.shortestPress, seconds);
                    seconds = 0.0f;
                }
            }
        }
        // No frame is measured after this, so a press ended only by the finish does not count as a
        // short one.
        pilot.ReleaseKeys();
        return corner;
    }
};

TEST_F(RacingLine, TakesACornerWideInAndOutPastTheInsideKerbFasterThanTheCentreLineWithNoKeyTapped) {
    StartDriving();
    const Corner centre = Drive(0.0f);
    // Drive takes the car and goes to the proving ground anew, so both runs start alike and differ
    // only in the road width they may use.
    const Corner racing = Drive(3.0f);
    Log::Info("through the corner at {:.0f} km/h on the racing line, {:.0f} on the centre line", racing.slowest,
              centre.slowest);
    EXPECT_GT(racing.slowest, centre.slowest * 1.3f) << "the wider arc is the quicker";
    EXPECT_LT(racing.offRoad, -0.8f) << "the car's sides stay on the asphalt";
    EXPECT_LT(racing.apex, 3.5f) << "it clips the inside";
    EXPECT_GT(centre.apex, 4.0f);
    for (const Corner& corner : {centre, racing}) {
        EXPECT_GE(corner.shortestPress, 0.1f - 1e-3f) << "a key tapped shorter than a finger can";
        // An infinite value would pass the check above without any key having been pressed and let
        // go.
        EXPECT_LT(corner.shortestPress, kInfinity) << "the wheel is worked";
    }
}

}  // namespace
