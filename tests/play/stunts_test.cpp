#include "engine/physics/collider.hpp"
#include "game/core/layers.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/progression/stunts/car_passing.hpp"
#include "game/progression/stunts/slide_collectors.hpp"
#include "game/progression/stunts/traffic_collectors.hpp"
#include "kits/sound/sound.hpp"
#include "play_support/driving_test.hpp"
#include "scenes/sound/sound_bank.hpp"

namespace {

/// The player's own car on the proving ground, among cars that stand still, with every stunt counted.
class Stunts : public DrivingTest {
protected:
    void SetUp() override {
        StartDriving();
        GoToProvingGround();
        for (Event<float>* stunt : {&DreftCarCollector::OnPlayerDrifting, &DonutCarScoreCollector::OnDonutAdded,
                                    &ZigZagCarCollector::OnZigZag, &NearHitCarCollector::OnNearHitCar,
                                    &OvertakeCarCollector::OnPlayerTakeOver, &KissCarCollector::OnKiss,
                                    &PaintExchangeCarCollector::OnPaintExchange}) {
            Keep(stunt->Subscribe([this, stunt](float) { ++counts[stunt]; }));
        }
    }

    /// A car's body, facing the way the player starts.
    static void ParkedCar(const Vec3& offset, float length = 4.4f) {
        BoxCollider& body = Block(offset + kUp * 0.8f, {1.9f, 1.4f, length});
        body.Owner().SetLayer(layers::kVehicle);
    }

    int Count(Event<float>& stunt) { return counts[&stunt]; }

    std::map<Event<float>*, int> counts;
};

TEST_F(Stunts, PassingBesideOvertakingAndTouchingOtherCarsScoreOnceEach) {
    ParkedCar({2.5f, 0.0f, 40.0f});
    ParkedCar({-4.6f, 0.0f, 90.0f});
    ParkedCar({0.0f, 0.0f, 150.0f});
    Pilot pilot(*game);
    ASSERT_TRUE(pilot.Drive({.points = {kProvingGround + Vec3(0.0f, 0.0f, 120.0f)}, .speed = 40.0f, .stops = false}));
    // The close one is a near miss and, going the same way, an overtake too; the far one is only overtaken.
    EXPECT_EQ(Count(NearHitCarCollector::OnNearHitCar), 1);
    EXPECT_EQ(Count(OvertakeCarCollector::OnPlayerTakeOver), 2);
    EXPECT_EQ(Count(KissCarCollector::OnKiss), 0);

    // Nose to the third, slowly, and staying there.
    // It stops at the other car's bumper, short of the point.
    static_cast<void>(
        pilot.Drive({.points = {kProvingGround + Vec3(0.0f, 0.0f, 150.0f)}, .speed = 8.0f, .patience = 2.0f}));
    Hold({"W"}, 1.0f);
    Hold({}, 0.5f);
    EXPECT_EQ(Count(KissCarCollector::OnKiss), 1);
    EXPECT_GT(ScoreSystem::Instance()->totalKissScore, 0.0f);

    // Each of the four has had its popup, with its sound.
    game->Run(6.0f);
    EXPECT_EQ(sound::TimesStarted(bank::kStuntPopUp), 4);
}

TEST_F(Stunts, ALongScrapeScoresForEachInterval) {
    ParkedCar({1.95f, 0.0f, 60.0f}, 40.0f);
    Pilot pilot(*game);
    ASSERT_TRUE(
        pilot.Drive({.points = {kProvingGround + Vec3(0.0f, 0.0f, 30.0f), kProvingGround + Vec3(0.1f, 0.0f, 100.0f)},
                     .speed = 25.0f,
                     .stops = false}));
    EXPECT_GE(Count(PaintExchangeCarCollector::OnPaintExchange), 2);
    // The whole scrape is one popup, two quiet seconds after it; passing the car was an overtake too.
    Hold({}, 4.0f);
    EXPECT_EQ(Count(OvertakeCarCollector::OnPlayerTakeOver), 1);
    EXPECT_EQ(sound::TimesStarted(bank::kStuntPopUp), 2);
}

TEST_F(Stunts, DonutsAndSwingsFromADriftScore) {
    AccelerateTo(45.0f);
    Hold({"W", "D", "Space"}, 0.6f);
    Hold({"W", "D"}, 6.0f);
    EXPECT_GT(Count(DreftCarCollector::OnPlayerDrifting), 100);
    EXPECT_GE(Count(DonutCarScoreCollector::OnDonutAdded), 1);

    for (int swing = 0; swing < 4; ++swing) {
        Hold({"W", "A", "Space"}, 0.3f);
        Hold({"W", "A"}, 1.0f);
        Hold({"W", "D", "Space"}, 0.3f);
        Hold({"W", "D"}, 1.0f);
    }
    EXPECT_GE(Count(ZigZagCarCollector::OnZigZag), 1);
    EXPECT_GT(ScoreSystem::Instance()->currentLevelScore, 0.0f);
}

}  // namespace

namespace {

using PassThrough = DrivingTest;

TEST_F(PassThrough, RushingIntoTheTunnelWhooshesAndCrawlingInDoesNotOnClearedRoads) {
    StartDriving();
    ClearTheRoads();
    int passes = 0;
    const Subscription hearingPassingThrough = CarPassing::OnPassingThrough.Subscribe([&passes] { ++passes; });
    game_view::Place({330.0f, 0.5f, 562.5f}, 270.0f);
    Pilot pilot(*game);
    ASSERT_TRUE(pilot.Drive({.points = {{270.0f, 0.0f, 562.5f}}, .speed = 10.0f, .stops = false}));
    EXPECT_EQ(passes, 0);

    game_view::Place({380.0f, 0.5f, 562.5f}, 270.0f);
    game->Run(0.5f);
    Hold({"W"}, 12.0f);
    EXPECT_EQ(passes, 2);
    EXPECT_EQ(sound::TimesStarted(bank::kPassThrough), 2);
}

}  // namespace
