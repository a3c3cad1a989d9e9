#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/modes/highway/high_way_damage_controller.hpp"
#include "game/modes/highway/high_way_game_mode_manager.hpp"
#include "game/modes/highway/long_distance_mode.hpp"
#include "game/traffic/drivers/high_way_bot_controller.hpp"
#include "game/traffic/highway/ai_highway_controller.hpp"
#include "game/ui/hud/highway/high_way_ui_handler.hpp"
#include "game/vehicle/hits/damage_indicator.hpp"
#include "support/engine_test.hpp"

namespace {

using Status = HighWayDamageController::CarDamageStatus;
using enum HighWayDamageController::CarDamageStatus;

class HighwayMode : public EngineTest {
protected:
    ~HighwayMode() override { Time::SetScale(1.0f); }

    /// The statuses announced by that many hits on a car of that health.
    std::vector<Status> Hits(int health, int hits) {
        Restart();
        Spawn<HighWayDamageController>([health](HighWayDamageController& made) { made.maxCarHealth = health; });
        std::vector<Status> statuses;
        Keep(HighWayDamageController::OnCarSmoke.Subscribe([&](Status status) { statuses.push_back(status); }));
        for (int i = 0; i < hits; ++i) DamageIndicator::OnCarGotHit.Raise();
        return statuses;
    }
};

TEST_F(HighwayMode, HitsWearTheCarDownThroughItsStatuses) {
    // Exactly a quarter left falls in no band, and keeps the status before it.
    EXPECT_EQ(Hits(4, 4), (std::vector{MedDamaged, HighDamaged, HighDamaged, Destroyed}));
    EXPECT_EQ(Hits(10, 10), (std::vector{LightDamaged, LightDamaged, MedDamaged, MedDamaged, HighDamaged, HighDamaged,
                                         HighDamaged, ExtremelyDamaged, ExtremelyDamaged, Destroyed}));
    EXPECT_EQ(Hits(1, 1), std::vector{Destroyed});
    // A wreck takes no more hits.
    EXPECT_EQ(Hits(2, 5), (std::vector{HighDamaged, Destroyed}));
}

TEST_F(HighwayMode, AWreckStopsTimeAndAReplayOrARestartMendsTheCar) {
    auto& health = Spawn<HighWayDamageController>([](HighWayDamageController& made) { made.maxCarHealth = 2; });
    int losses = 0;
    const Subscription hearingLoseAllHealth = HighWayDamageController::OnLoseAllHealth.Subscribe([&] { ++losses; });
    DamageIndicator::OnCarGotHit.Raise();
    DamageIndicator::OnCarGotHit.Raise();
    EXPECT_EQ(losses, 1);
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_EQ(health.healthPercentage, 0.0f);

    for (Event<>* mend : {&HighWayGameModeManager::OnPlayerReplay, &LongDistanceMode::OnModeReset}) {
        Time::SetScale(1.0f);
        for (int i = 0; i < 2; ++i) DamageIndicator::OnCarGotHit.Raise();
        mend->Raise();
        EXPECT_EQ(health.currentCarHealth, 2);
        EXPECT_EQ(health.currentCarStatus, Mint);
        DamageIndicator::OnCarGotHit.Raise();
        EXPECT_EQ(health.currentCarHealth, 1);
        health.OnReplay();
    }
}

TEST_F(HighwayMode, EachLossOffersARetryUntilTheyAreUsedUp) {
    auto& manager = Spawn<HighWayGameModeManager>([](HighWayGameModeManager& made) { made.numberOfRetries = 2; });
    Step();
    std::string heard;
    const Subscription hearingPlayerLoseAllHealth =
        HighWayGameModeManager::OnPlayerLoseAllHealth.Subscribe([&] { heard += 'L'; });
    const Subscription hearingShowRetryPanel =
        HighWayGameModeManager::OnShowRetryPanel.Subscribe([&] { heard += 'r'; });
    const Subscription hearingLose = HighWayGameModeManager::OnLose.Subscribe([&] { heard += 'x'; });
    for (int i = 0; i < 3; ++i) HighWayDamageController::OnLoseAllHealth.Raise();
    EXPECT_EQ(heard, "LrLrLx");
    EXPECT_TRUE(manager.playerLose);
    EXPECT_EQ(Time::Scale(), 0.0f);

    // Without an ad to show, asking for one ends the run; the ad's result decides the same way.
    heard.clear();
    HighWayUIHandler::OnReplayAdClicked.Raise();
    manager.MaxAdsManager_OnFinishedCallbackForReplay(false);
    EXPECT_EQ(heard, "xx");
    int replays = 0;
    const Subscription hearingPlayerReplay = HighWayGameModeManager::OnPlayerReplay.Subscribe([&] { ++replays; });
    manager.MaxAdsManager_OnFinishedCallbackForReplay(true);
    EXPECT_EQ(replays, 1);
    EXPECT_FALSE(manager.playerLose);
    EXPECT_EQ(Time::Scale(), 1.0f);
    // A restart of the mode clears a wreck too.
    manager.playerLose = true;
    LongDistanceMode::OnModeReset.Raise();
    EXPECT_FALSE(manager.playerLose);
}

TEST_F(HighwayMode, TheCountDownRunsOnGameTimeAndShowsOnlyWhileItRuns) {
    SceneObject& screen = SceneObject::Create("Retry");
    screen.SetActive(false);
    HighWayCountDownAfterLose* countDown = nullptr;
    Build([&] {
        countDown = &screen.Add<HighWayCountDownAfterLose>();
        countDown->Duration = 3.0f;
        SceneObject& face = screen.AddChild("Face");
        countDown->face = face;
        countDown->uiFill = face.AddChild("Fill").Add<Image>();
        countDown->uiText = face.AddChild("Text").Add<Label>();
    });
    int ends = 0;
    const Subscription hearingTimerEnds = HighWayCountDownAfterLose::OnTimerEnds.Subscribe([&] { ++ends; });
    const Label& text = *countDown->uiText;

    // A wreck stops time in the middle of a frame that ran, and opens the retry screen in that same frame.
    Step();
    Time::SetScale(0.0f);
    screen.SetActive(true);
    Run(5.0f);
    EXPECT_EQ(countDown->RemainingDuration(), 4.0f);
    EXPECT_FALSE(text.Owner().IsActive());

    Time::SetScale(1.0f);
    Step();
    EXPECT_TRUE(text.Owner().IsActive());
    EXPECT_EQ(text.text, "4");
    Run(1.5f);
    EXPECT_EQ(text.text, "2");
    EXPECT_NEAR(countDown->uiFill->fillAmount, 2.5f / 4.0f, 0.02f);
    Run(2.4f);
    EXPECT_EQ(ends, 0);
    // Run out, it says so in every frame until the retry screen that holds it is closed.
    Run(0.2f);
    EXPECT_GE(ends, 1);

    // The watch-ad button stops it with the time full again, and each showing starts afresh.
    screen.SetActive(false);
    screen.SetActive(true);
    const int endsBefore = ends;
    Run(1.0f);
    HighWayRetryWatchAd::OnClickWatchAdButton.Raise();
    EXPECT_TRUE(countDown->IsPaused());
    EXPECT_EQ(countDown->RemainingDuration(), 4.0f);
    Run(5.0f);
    EXPECT_EQ(ends, endsBefore);
    EXPECT_FALSE(text.Owner().IsActive());
}

TEST_F(HighwayMode, TuningFollowsTheSquareRootOfTheShareOfTopSpeed) {
    const std::tuple<float, float, float> cases[] = {
        {50.0f, 200.0f, 0.5f}, {0.0f, 100.0f, 0.1f}, {1.0f, 200.0f, std::sqrt(1.0f / 200.0f)}, {250.0f, 200.0f, 1.0f}};
    for (const auto& [speed, top, factor] : cases) EXPECT_FLOAT_EQ(LongDistanceMode::SpeedFactor(speed, top), factor);
}

TEST_F(HighwayMode, LanesSetTheSpeedOfTheirTrafficAndItsAim) {
    const std::pair<int, int> speeds[] = {{0, 80}, {1, 100}, {2, 120}, {3, 140}, {5, 100}, {-1, 100}};
    for (const auto& [lane, speed] : speeds) EXPECT_EQ(AIHighwayController::SetCarSpeed(lane), speed) << lane;

    // Level with its exit a car aims half a metre towards the middle of the road; 5 m aside, straight at it.
    const Vec3 exit{11.0f, 0.0f, 120.0f};
    EXPECT_THAT(HighWayBotController::AimPoint(exit, {11.0f, 0.5f, 10.0f}, true), IsNear({10.5f, 0.0f, 120.0f}));
    EXPECT_THAT(HighWayBotController::AimPoint(-exit, {-11.0f, 0.5f, 10.0f}, false), IsNear({-10.5f, 0.0f, -120.0f}));
    EXPECT_THAT(HighWayBotController::AimPoint(exit, {6.0f, 0.5f, 10.0f}, true), IsNear(exit));
}

}  // namespace
