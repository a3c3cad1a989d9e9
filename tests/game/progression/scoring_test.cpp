#include "game/modes/modes.hpp"
#include "game/player_data_test.hpp"
#include "game/progression/reputation/level_element.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/progression/reputation/rep_handler.hpp"
#include "game/progression/reputation/reward_manager.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/progression/stunts/slide_collectors.hpp"
#include "game/progression/stunts/traffic_collectors.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/ui/hud/results/encounter_reward_elements.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"

namespace {

/// The save's managers, the level table, and a gameplay scene's score system and reputation handler.
class ScoringTest : public PlayerDataTest {
protected:
    void StartScoring() {
        Launch();
        GameManager::Instance()->levelsRewardScriptableObject = assets::LoadFirst<LevelsRewardScriptableObject>();
        Build([] {
            SceneObject& object = SceneObject::Create("Scoring");
            object.Add<ScoreSystem>();
            object.Add<RepHandler>();
        });
        Step();
    }

    static ScoreSystem& Score() { return *ScoreSystem::Instance(); }
    static void Stunt(float score) { NearHitCarCollector::OnNearHitCar.Raise(score); }
};

TEST_F(ScoringTest, StuntsClimbTheStepsAndADrainEndsTheComboButKeepsTheScore) {
    StartScoring();
    List<float> fills;
    List<int> tenths;
    List<int> wholes;
    ScoreSystem::AddingScore.Subscribe([&](float fill) { fills.Add(fill); });
    ScoreSystem::OnFloatMultiplierScoreSound.Subscribe([&](int tenth) { tenths.Add(tenth); });
    ScoreSystem::OnAfterMultiplierScoreSound.Subscribe([&](int whole) { wholes.Add(whole); });

    Stunt(100.0f);
    EXPECT_FLOAT_EQ(Score().currentLevelScore, 100.0f);
    EXPECT_FLOAT_EQ(fills.Last(), 0.4f);
    Stunt(100.0f);
    Stunt(100.0f);
    // 300 passes the span of 250: x1.1, and the 50 beyond it are not carried.
    EXPECT_EQ(Score().indexOfMultiplier, 1);
    EXPECT_FLOAT_EQ(Score().dynamicScoreX, 0.0f);
    EXPECT_EQ(fills.Last(), 1.0f);
    EXPECT_EQ(tenths, (List<int>{0}));

    // Nine more steps: the tenth is a whole multiplier.
    while (Score().indexOfMultiplier < 10) Stunt(5000.0f);
    EXPECT_EQ(tenths, (List<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(wholes, (List<int>{2}));
    EXPECT_FLOAT_EQ(Score().CurrentMultiplier(), 2.0f);

    const float earned = Score().currentLevelScore;
    bool fellOff = false;
    ScoreSystem::OnPlayerFallingOff.Subscribe([&] { fellOff = true; });
    Stunt(100.0f);
    Run(Score().fallingTimerCashe + 3.0f);
    EXPECT_TRUE(fellOff);
    EXPECT_EQ(Score().indexOfMultiplier, 0);
    EXPECT_FALSE(Score().startCounting);
    EXPECT_FLOAT_EQ(Score().currentLevelScore, earned + 200.0f);
}

TEST_F(ScoringTest, AModeResetBringsTheShortTableAndClearsTheRun) {
    StartScoring();
    EXPECT_EQ(Score().multiplierXValue.Count(), 91);
    EXPECT_FLOAT_EQ(Score().multiplierXToHit[4], 1650.0f);
    Stunt(100.0f);
    KissCarCollector::OnKiss.Raise(100.0f);
    FreeRoamingMode::OnModeReset.Raise();
    EXPECT_EQ(Score().multiplierXValue.Count(), 50);
    EXPECT_FLOAT_EQ(Score().multiplierXToHit[1] - Score().multiplierXToHit[0], 1000.0f);
    EXPECT_FLOAT_EQ(Score().currentLevelScore, 0.0f);
    EXPECT_FLOAT_EQ(Score().totalKissScore, 0.0f);
}

TEST_F(ScoringTest, ScoringSecondsPayCoinsAndReputationOneAFrame) {
    StartScoring();
    const int coins = Balance("Coins");
    // Two scores in a frame count its time twice.
    for (int frame = 0; frame < 66; ++frame) {
        DreftCarCollector::OnPlayerDrifting.Raise(5.0f);
        CollectablesCarCollector::OnCollectables.Raise(5.0f);
        Step();
    }
    // Two seconds' worth, paid one a frame.
    EXPECT_EQ(Balance("Coins"), coins + 28);
    EXPECT_FLOAT_EQ(Score().coinLevelScore, 29.0f);
    EXPECT_FLOAT_EQ(Record().reputationScore, 2.0f * static_cast<float>(RepHandler::Instance()->repToAddEverySec));
    EXPECT_FLOAT_EQ(Score().totalCollectablesScore, 330.0f);
}

TEST_F(ScoringTest, APauseStopsBankingButNotTheTotals) {
    StartScoring();
    GamePlayUIHandler::PauseRccSFX.Raise();
    ZigZagCarCollector::OnZigZag.Raise(100.0f);
    EXPECT_FLOAT_EQ(Score().currentLevelScore, 0.0f);
    EXPECT_FLOAT_EQ(Score().totalZigZagScore, 100.0f);
    GamePlayUIHandler::ResumeRccSFX.Raise();
    ZigZagCarCollector::OnZigZag.Raise(100.0f);
    EXPECT_FLOAT_EQ(Score().currentLevelScore, 100.0f);
}

TEST_F(ScoringTest, AnEncountersCoinsAreCountedOnceForTheWinAndOnceForTheDoublingAndNeverPaidHere) {
    StartScoring();
    const int coins = Balance("Coins");
    Score().currentCoinsReward = 300;
    EncounterCoinsElement::OnAddToCash.Raise(300);
    EncounterCoinsElement::OnAddToCash.Raise(600);
    EXPECT_EQ(Score().coinsEarnedFromEncounters, 600);
    EncounterCoinsElement::OnAddToCash.Raise(0);
    EXPECT_EQ(Score().coinsEarnedFromEncounters, 600);
    EXPECT_EQ(Balance("Coins"), coins);
}

TEST_F(ScoringTest, ALevelUpCarriesTheRestOverOneLevelAFrameAndTheTopDropsPoints) {
    StartScoring();
    List<std::string> levels;
    RepHandler::OnLevelUp.Subscribe([&](const std::string& level) { levels.Add(level); });
    RepHandler::Instance()->HandleAddingRep(1000);
    Step();
    EXPECT_FLOAT_EQ(Record().reputationFillBar, 1000.0f / 300.0f);
    EXPECT_EQ(levels, (List<std::string>{"2"}));
    Step();
    // Caps of 300 and 450.
    EXPECT_EQ(levels, (List<std::string>{"2", "3"}));
    EXPECT_FLOAT_EQ(Record().reputationScore, 250.0f);

    Record().reputationLevel = 50.0f;
    RepHandler::Instance()->HandleAddingRep(100);
    Step();
    EXPECT_FLOAT_EQ(Record().reputationScore, 250.0f);
}

/// A main menu with the reward manager, and the panels answered at once.
class RewardCatchUpTest : public ScoringTest {
protected:
    List<int> OpenMenu() {
        List<int> shown;
        Subscription listening =
            RewardManager::OnOpenLevelUpPanel.Subscribe([&](LevelElement& level) { shown.Add(level.index); });
        Spawn<RewardManager>([](RewardManager& manager) {
            manager.levelsUpRewards = GameManager::Instance()->levelsRewardScriptableObject;
        });
        Step();
        for (int more = 0; more < 5; ++more) LevelUpPanelHandler::OnPanelClose.Raise();
        listening.Cancel();
        return shown;
    }
};

TEST_F(RewardCatchUpTest, EachNewLevelPaysOnceAndShowsOnePanelInOrderAlsoAfterAKill) {
    StartScoring();
    Record().reputationLevel = 4.0f;
    SaveDataManager::Save();
    const int coins = Balance("Coins");
    EXPECT_EQ(OpenMenu(), (List<int>{2, 3, 4}));
    // 200, 300 and 400, and the car of level 3.
    EXPECT_EQ(Balance("Coins"), coins + 900);
    EXPECT_TRUE(Car("Halyard").isPurchased);
    EXPECT_FLOAT_EQ(Record().oldReputationLevel, 4.0f);

    StartScoring();
    EXPECT_TRUE(OpenMenu().IsEmpty());
    EXPECT_EQ(Balance("Coins"), coins + 900);
}

}  // namespace
