/*
 * Checks the way from a stunt to its results: the score system multiplies and adds up what the
 * collectors raise, the reputation handler turns points into levels, and the result panels and
 * popups show and sometimes pay the figures. The parts talk through static events, so tests raise
 * those events directly and read the singletons, labels and balance afterwards. A scene must be
 * launched and stepped before its managers answer, and elements that count up need some time to
 * run before their text is read. A second StartScoring within a test acts as a restart on the same
 * save.
 */
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/modes/modes.hpp"
#include "game/player_data_test.hpp"
#include "game/progression/reputation/level_element.hpp"
#include "game/progression/reputation/level_up_reward.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/progression/reputation/rep_handler.hpp"
#include "game/progression/reputation/reward_manager.hpp"
#include "game/progression/score/score_collectors.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/progression/stunts/slide_collectors.hpp"
#include "game/progression/stunts/traffic_collectors.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/ui/hud/player/reputation_widgets.hpp"
#include "game/ui/hud/popups/log_score_listeners.hpp"
#include "game/ui/hud/popups/score_log_element_base.hpp"
#include "game/ui/hud/popups/ui_log_score_manager.hpp"
#include "game/ui/hud/results/encounter_reward_elements.hpp"
#include "game/ui/hud/results/free_mode_reputation_elements.hpp"
#include "game/ui/hud/results/free_mode_result_elements.hpp"
#include "game/ui/hud/results/score_lines.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"
#include "kits/car/enter_exit.hpp"

namespace {

/// The save's managers, the level table, and a gameplay scene's score system and reputation handler.
class ScoringTest : public PlayerDataTest {
protected:
    void StartScoring() {
        Launch();
        // The level table is handed over before the scene is built, so the reputation handler
        // finds it from its first frame on.
        GameManager::Instance()->levelsRewardScriptableObject = assets::LoadFirst<LevelsRewardScriptableObject>();
        Build([] {
            SceneObject& object = SceneObject::Create("Scoring");
            object.Add<ScoreSystem>();
            object.Add<RepHandler>();
        });
        Step();
    }

    // Looked up on each call, since a second StartScoring builds a new score system.
    static ScoreSystem& Score() { return *ScoreSystem::Instance(); }
    // A near miss stands for any stunt here: the event alone is enough, with no car or traffic in
    // the scene.
    static void Stunt(float score) { NearHitCarCollector::OnNearHitCar.Raise(score); }
};

TEST_F(ScoringTest, StuntsClimbTheStepsAndADrainEndsTheComboButKeepsTheScore) {
    StartScoring();
    // Spans of 100, 200 and 100, at x1, x1.5 and x3.
    Score().multiplierXToHit = {100.0f, 300.0f, 400.0f};
    Score().multiplierXValue = {1.0f, 1.5f, 3.0f};
    List<float> fills;
    const Subscription hearingAddingScore = ScoreSystem::AddingScore.Subscribe([&](float fill) { fills.Add(fill); });

    Stunt(60.0f);
    EXPECT_FLOAT_EQ(Score().currentLevelScore, 60.0f);
    EXPECT_FLOAT_EQ(fills.Last(), 0.6f);
    Stunt(60.0f);
    // 120 passes the span of 100: x1.5, and the 20 beyond it are not carried.
    EXPECT_EQ(Score().indexOfMultiplier, 1);
    EXPECT_FLOAT_EQ(Score().dynamicScoreX, 0.0f);
    EXPECT_EQ(fills.Last(), 1.0f);
    // At x1.5 the 100 counts as 150, so the score goes from 120 to 270. The bar started again from
    // 0, and 150 of the span of 200 fills it to 0.75.
    Stunt(100.0f);
    EXPECT_FLOAT_EQ(Score().currentLevelScore, 270.0f) << "at x1.5";
    EXPECT_FLOAT_EQ(fills.Last(), 0.75f);
    // Another 40 x 1.5 = 60 brings the bar to 210, past the span of 200, and the third step
    // begins.
    Stunt(40.0f);
    EXPECT_EQ(Score().indexOfMultiplier, 2);
    // The top step holds however much more is scored.
    Stunt(1000.0f);
    EXPECT_EQ(Score().indexOfMultiplier, 2);
    EXPECT_FLOAT_EQ(Score().CurrentMultiplier(), 3.0f);

    // Read before the last stunt, which adds 100 x 3 = 300. The drain takes the steps away but
    // none of this score.
    const float earned = Score().currentLevelScore;
    bool fellOff = false;
    const Subscription hearingPlayerFallingOff = ScoreSystem::OnPlayerFallingOff.Subscribe([&] { fellOff = true; });
    Stunt(100.0f);
    // Waits out the quiet time set on the score system, with three more seconds for the drain to
    // come down to the first step.
    Run(Score().fallingTimerCashe + 3.0f);
    EXPECT_TRUE(fellOff);
    EXPECT_EQ(Score().indexOfMultiplier, 0);
    EXPECT_FALSE(Score().startCounting);
    EXPECT_FLOAT_EQ(Score().currentLevelScore, earned + 300.0f);
}

TEST_F(ScoringTest, NineStepsUpSoundATenthEachAndTheTenthAWholeMultiplier) {
    StartScoring();
    List<float> toHit;
    List<float> values;
    // Every span is 10 wide, so a stunt of 50 passes one step and, as the rest is not carried
    // over, just one. With twelve steps, index 10 is reached before the table ends.
    for (int step = 0; step < 12; ++step) {
        toHit.Add(10.0f * static_cast<float>(step + 1));
        values.Add(1.0f + 0.1f * static_cast<float>(step));
    }
    Score().multiplierXToHit = toHit;
    Score().multiplierXValue = values;
    List<int> tenths;
    List<int> wholes;
    const Subscription hearingFloatMultiplierScoreSound =
        ScoreSystem::OnFloatMultiplierScoreSound.Subscribe([&](int tenth) { tenths.Add(tenth); });
    const Subscription hearingAfterMultiplierScoreSound =
        ScoreSystem::OnAfterMultiplierScoreSound.Subscribe([&](int whole) { wholes.Add(whole); });

    while (Score().indexOfMultiplier < 10) Stunt(50.0f);
    // The steps from 1.1 to 1.9 sound as tenths, numbered from 0 to 8. The step to 2.0 sounds on
    // the other event, with the whole multiplier as its value.
    EXPECT_EQ(tenths, (List<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(wholes, (List<int>{2}));
    EXPECT_FLOAT_EQ(Score().CurrentMultiplier(), 2.0f);
}

TEST_F(ScoringTest, AModeResetBringsTheShortTableAndClearsTheRun) {
    StartScoring();
    // The table in use before a reset has 91 steps; after it there are 50, with thresholds 1000
    // apart at the start.
    EXPECT_EQ(Score().multiplierXValue.Count(), 91);
    EXPECT_FLOAT_EQ(Score().multiplierXToHit[4], 1650.0f);
    Stunt(100.0f);
    // A second kind of stunt, so that the reset is seen to clear a total by kind as well as the
    // running score.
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
        // The two events stand for a drift and a pickup in the same frame; 66 frames of 5 points
        // each make the 330 collected below.
        DreftCarCollector::OnPlayerDrifting.Raise(5.0f);
        CollectablesCarCollector::OnCollectables.Raise(5.0f);
        Step();
    }
    // Two seconds' worth, paid one a frame.
    EXPECT_EQ(Balance("Coins"), coins + 28);
    // Coins reach the balance one by one, so at this frame it holds 28 of the 29 that the drive
    // has counted.
    EXPECT_FLOAT_EQ(Score().coinLevelScore, 29.0f);
    // Reputation is paid by whole seconds, so the part of a third second that has been gathered
    // adds nothing yet.
    EXPECT_FLOAT_EQ(Record().reputationScore, 2.0f * static_cast<float>(RepHandler::Instance()->repToAddEverySec));
    EXPECT_FLOAT_EQ(Score().totalCollectablesScore, 330.0f);
}

TEST_F(ScoringTest, APauseStopsBankingButNotTheTotals) {
    StartScoring();
    GamePlayUIHandler::PauseRccSFX.Raise();
    ZigZagCarCollector::OnZigZag.Raise(100.0f);
    // The pause keeps the points out of the running score, but the total for the kind still takes
    // them. After the resume both would take them again.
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
    // The event carries the figure on show, not the increase: 300 for the win and then 600 for the
    // doubled amount. The count therefore ends at 600 and not at 900.
    EncounterCoinsElement::OnAddToCash.Raise(600);
    EXPECT_EQ(Score().coinsEarnedFromEncounters, 600);
    EncounterCoinsElement::OnAddToCash.Raise(0);
    EXPECT_EQ(Score().coinsEarnedFromEncounters, 600);
    // The score system keeps the count for the results; paying the coins is left to others.
    EXPECT_EQ(Balance("Coins"), coins);
}

/// A table of reputation levels with those caps, from level 0 on; the last is the top.
LevelsRewardScriptableObject& LevelTable(std::initializer_list<int> caps) {
    auto& table = assets::Create<LevelsRewardScriptableObject>();
    for (const int cap : caps) {
        // Read before the new level is added, so the first level gets index 0.
        const int level = table.levelsElements.Count();
        table.levelsElements.AddNew({.expCap = cap, .index = level, .levelTextName = std::to_string(level)});
    }
    // The top is the index of the last level, so at least one cap is needed; an empty list would
    // give -1.
    table.maxRepLevel = table.levelsElements.Count() - 1;
    return table;
}

TEST_F(ScoringTest, ALevelUpCarriesTheRestOverOneLevelAFrameAndTheTopDropsPoints) {
    StartScoring();
    // Swapped in after the scene has started, so the handler must take the table from the game
    // manager when it works and not keep an earlier one.
    GameManager::Instance()->levelsRewardScriptableObject = &LevelTable({0, 10, 100, 250});
    Record().reputationLevel = 1.0f;
    List<std::string> levels;
    const Subscription hearingLevelUp =
        RepHandler::OnLevelUp.Subscribe([&](const std::string& level) { levels.Add(level); });
    RepHandler::Instance()->HandleAddingRep(400);
    Step();
    // The bar holds the whole ratio before the level is taken off: 400 points against the 100
    // needed give 4.0.
    EXPECT_FLOAT_EQ(Record().reputationFillBar, 4.0f);
    EXPECT_EQ(levels, (List<std::string>{"2"}));
    Step();
    EXPECT_EQ(levels, (List<std::string>{"2", "3"}));
    // Level 2 took 100 of the 400 points and level 3 took 250 of the remaining 300, which leaves
    // 50.
    EXPECT_FLOAT_EQ(Record().reputationScore, 50.0f);

    // At the top, points are no longer taken.
    RepHandler::Instance()->HandleAddingRep(100);
    Step();
    EXPECT_EQ(levels.Count(), 2);
    EXPECT_FLOAT_EQ(Record().reputationScore, 50.0f);
}

TEST_F(ScoringTest, TheLevelTableIsBuiltFromItsFiguresAndKeepsItsOtherRewards) {
    StartScoring();
    // The caps start at 0, so the figures read below come from the generator and not from the
    // table as it was made.
    LevelsRewardScriptableObject& table = LevelTable({0, 0, 0, 0, 0});
    auto& car = assets::Create<CarLevelUpReward>();
    table.levelsElements[3]->listOfRewards.Add(&car);
    table.RenameElementsInList(4, 10, 2.0f, 5);
    List<int> caps;
    List<int> coins;
    for (const auto& level : table.levelsElements) {
        caps.Add(level->expCap);
        int paid = 0;
        for (const Ref<LevelUpReward>& reward : level->listOfRewards) {
            // The cast gives null for a reward of another kind, so the car of level 3 is passed
            // over in the sum.
            if (const Ref<CashLevelUpReward> cash = reward.As<CashLevelUpReward>()) paid += cash->cashToReward;
        }
        coins.Add(paid);
    }
    // The first level takes its points alone; from the second on, 3 x points x factor x level.
    EXPECT_EQ(caps, (List<int>{0, 10, 120, 180, 240}));
    // Five coins for each level number, from 5 at level 1 to 20 at level 4, and none at level 0.
    EXPECT_EQ(coins, (List<int>{0, 5, 10, 15, 20}));
    // Compares addresses: the very same car reward must still be in the list, not just one of its
    // type.
    EXPECT_TRUE(std::ranges::any_of(table.levelsElements[3]->listOfRewards,
                                    [&](const Ref<LevelUpReward>& reward) { return reward.Get() == &car; }));
}

TEST_F(ScoringTest, TheShippedLevelTableRisesToItsTop) {
    StartScoring();
    const LevelsRewardScriptableObject& table = *GameManager::Instance()->levelsRewardScriptableObject;
    ASSERT_EQ(table.levelsElements.Count(), table.maxRepLevel + 1);
    // Starts at level 2, so that the first comparison is with level 1; level 0 is left out of the
    // rising order.
    for (int level = 2; level <= table.maxRepLevel; ++level) {
        SCOPED_TRACE(level);
        EXPECT_EQ(table.levelsElements[level]->index, level);
        EXPECT_GT(table.levelsElements[level]->expCap, table.levelsElements[level - 1]->expCap);
        EXPECT_FALSE(table.levelsElements[level]->listOfRewards.IsEmpty()) << "every level pays";
    }
}

/// A main menu with the reward manager, and the panels answered at once.
class RewardCatchUpTest : public ScoringTest {
protected:
    List<int> OpenMenu() {
        List<int> shown;
        // Listening starts before the manager is spawned, or a panel opened in its first frame
        // would be missed.
        Subscription listening =
            RewardManager::OnOpenLevelUpPanel.Subscribe([&](LevelElement& level) { shown.Add(level.index); });
        Spawn<RewardManager>([](RewardManager& manager) {
            manager.levelsUpRewards = GameManager::Instance()->levelsRewardScriptableObject;
        });
        Step();
        // Closing a panel brings the next one. Five closings are more than the three panels
        // expected, so a panel too many would show up in the list.
        for (int more = 0; more < 5; ++more) LevelUpPanelHandler::OnPanelClose.Raise();
        // The listener writes to a local list, so it is cancelled before that list is returned.
        listening.Cancel();
        return shown;
    }
};

TEST_F(RewardCatchUpTest, EachNewLevelPaysOnceAndShowsOnePanelInOrderAlsoAfterAKill) {
    StartScoring();
    Record().reputationLevel = 4.0f;
    // Stores the new level, but not what the menu pays afterwards. The restart below finds those
    // payments in the save without another call to Save.
    SaveDataManager::Save();
    const int coins = Balance("Coins");
    EXPECT_EQ(OpenMenu(), (List<int>{2, 3, 4}));
    // 200, 300 and 400, and the car of level 3.
    EXPECT_EQ(Balance("Coins"), coins + 900);
    EXPECT_TRUE(Car("Halyard").isPurchased);
    EXPECT_FLOAT_EQ(Record().oldReputationLevel, 4.0f);

    StartScoring();
    // The old level has caught up with the reached one, so neither a panel nor a payment is left
    // over.
    EXPECT_TRUE(OpenMenu().IsEmpty());
    EXPECT_EQ(Balance("Coins"), coins + 900);
}

/// A result's element on a canvas, with its label, and with a bar where it has one.
template <class Element>
Element& MakeFigure() {
    Element* made = nullptr;
    Build([&] {
        SceneObject& object = SceneObject::Create("Canvas").Add<Canvas>().Owner().AddChild("Figure");
        object.Add<UiRect>();
        Label& label = object.AddChild("Value").Add<Label>();
        made = &object.Add<Element>();
        // The branches are settled at compile time, so an element without these fields still
        // compiles. An element of both kinds gets the label in both places.
        if constexpr (std::is_base_of_v<CountUpElement, Element>) made->scoreValueText = label;
        if constexpr (std::is_base_of_v<LevelReplayBar, Element>) {
            made->repValueText = label;
            made->reputationFillBar = object.AddChild("Fill").Add<Image>();
            // Both places are left at their default, so no layout is needed for the bar to open.
            made->SetPlaces({}, {});
        }
    });
    return *made;
}

std::string TextOf(const CountUpElement& element) { return element.scoreValueText->text; }

TEST_F(ScoringTest, TheDrivesDoublingPaysItsCoinsOnceForEachOpening) {
    StartScoring();
    Score().coinLevelScore = 350.5f;
    const int coins = Balance("Coins");
    auto& earned = MakeFigure<FreeModeCoinsUIElement>();
    // Opened first and then told that the opening has finished, the order that the other figures
    // in these tests follow too.
    earned.Open();
    earned.HandleOnOpen();
    Run(1.5f);
    // The half coin of 350.5 is dropped from the text, and below it is left out of the doubled
    // amount and the payment as well.
    EXPECT_EQ(TextOf(earned), "350");

    List<int> announced;
    const Subscription hearingAddToCash =
        FreeModeCoinsUIElement::OnAddToCash.Subscribe([&](int value) { announced.Add(value); });
    // Raised twice on purpose of the check: the second call must change neither the text nor the
    // balance.
    EndResultWatchAdUIElement::OnGiveRewards.Raise();
    EndResultWatchAdUIElement::OnGiveRewards.Raise();
    Run(1.5f);
    EXPECT_EQ(TextOf(earned), "700");
    EXPECT_EQ(Balance("Coins"), coins + 350);
    // This element announces the 350 added by the doubling, unlike the encounter's element, which
    // announces its new figure.
    EXPECT_EQ(announced, (List<int>{350}));
}

TEST_F(ScoringTest, AnEncountersDoublingPaysTheRewardOnceMore) {
    StartScoring();
    Score().currentCoinsReward = 120;
    const int coins = Balance("Coins");
    List<int> announced;
    const Subscription hearingAddToCash2 =
        EncounterCoinsElement::OnAddToCash.Subscribe([&](int value) { announced.Add(value); });
    auto& reward = MakeFigure<RaceEncounterCoinsElement>();
    reward.Open();
    reward.HandleOnOpen();
    Run(1.5f);
    RaceWatchAdUIElement::OnGiveRewards.Raise();
    RaceWatchAdUIElement::OnGiveRewards.Raise();
    Run(1.5f);
    EXPECT_EQ(TextOf(reward), "240");
    // The first 120 is announced on opening and the 240 on doubling. The score system, which
    // counts up to the announced figure, ends at 240 and not at 360.
    EXPECT_EQ(announced, (List<int>{120, 240}));
    // Opening the result pays nothing here; the 120 on the balance is the doubling's.
    EXPECT_EQ(Balance("Coins"), coins + 120);
    EXPECT_EQ(Score().coinsEarnedFromEncounters, 240);
}

TEST_F(ScoringTest, ALevelsLineOutsideTheRecordsShowsNothingAndTheTopLevelIsMaxed) {
    StartScoring();
    // A level number for which the save has no score, so the line must fall back to 0.
    Record().levelIndex = 30;
    auto& best = MakeFigure<HighestScoreUIElement>();
    best.Open();
    best.HandleOnOpen();
    Run(1.0f);
    EXPECT_EQ(TextOf(best), "0");

    // The shipped table holds levels 0 to 50, so 50 is the top. It is saved before the restart, so
    // that the new scene starts with it.
    Record().reputationLevel = 50.0f;
    SaveDataManager::Save();
    StartScoring();
    auto& bar = MakeFigure<FreeModeRepBarUIElement>();
    bar.Open();
    Run(0.5f);
    bar.HandleOnOpen();
    bar.HandleAddToBarAndValue(120.0f);
    Step();
    EXPECT_EQ(bar.repValueText->text, "MAXED");
    EXPECT_EQ(bar.reputationFillBar->fillAmount, 1.0f);
}

TEST_F(ScoringTest, TheTrialBarClimbsItsOwnLevelsAndClearsThePointsOfAPlayerAtTheTop) {
    StartScoring();
    auto& bar = MakeFigure<TestScriptRep>();
    // The bar gets its own table and level before the Step that runs its first frame.
    bar.levelsScriptableObjects = assets::LoadFirst<LevelsRewardScriptableObject>();
    bar.currentLevel = 3;
    Step();
    bar.Open();
    Run(0.6f);
    bar.HandleOnOpen();
    Run(0.6f);
    // Level 3 spans 300 points and level 4 spans 450: 500 passes one level and leaves 200.
    bar.HandleAddToBarAndValue(500.0f);
    // Time for the bar to fill, change level and fill again: it works through the 500 points
    // gradually.
    Run(3.5f);
    EXPECT_EQ(bar.currentLevel, 4);
    EXPECT_EQ(bar.repValueText->text, "200");
    EXPECT_NEAR(bar.reputationFillBar->fillAmount, 200.0f / 450.0f, 1e-4f);

    // From here the record counts and not the bar's own level 4: with the record at the top, the
    // new points are dropped, the bar is emptied and the stored 77 points are cleared.
    Record().reputationLevel = 50.0f;
    Record().reputationScore = 77.0f;
    bar.HandleAddToBarAndValue(100.0f);
    EXPECT_EQ(bar.repValueText->text, "MAXED");
    EXPECT_EQ(bar.reputationFillBar->fillAmount, 0.0f);
    EXPECT_EQ(Record().reputationScore, 0.0f);
}

TEST_F(ScoringTest, TheHudBarCountsPastFullBarsOnItsScaleAndLeavesTheRecordAlone) {
    StartScoring();
    Record().reputationScore = 42.0f;
    GamePlayRepBarUIElement* bar = nullptr;
    Build([&] {
        SceneObject& object = SceneObject::Create("Canvas").Add<Canvas>().Owner().AddChild("Bar");
        object.Add<UiRect>();
        bar = &object.Add<GamePlayRepBarUIElement>();
        bar->repValueText = object.AddChild("Value").Add<Label>();
        bar->reputationFillBar = object.AddChild("Fill").Add<Image>();
        bar->SetPlaces({}, {});
    });
    int filled = 0;
    const Subscription heard = GamePlayRepBarUIElement::OnLevelInCrease.Subscribe([&] { ++filled; });
    bar->Open();
    Run(0.6f);
    bar->HandleOnOpen();
    Run(1.1f);
    EXPECT_EQ(bar->repValueText->text, "42");

    // The bar begins at the 42 from the record, so 42 + 208 = 250. On a scale of 100 that is two
    // full bars with 50 left, shown as half a bar.
    FreeModeRepScoreUIElement::AddToValueScore.Raise(208.0f);
    Run(1.1f);
    EXPECT_EQ(filled, 2);
    EXPECT_EQ(bar->repValueText->text, "50");
    EXPECT_NEAR(bar->reputationFillBar->fillAmount, 0.5f, 1e-4f);
    // The bar is a display for the running drive, so its points must not be written to the saved
    // reputation.
    EXPECT_EQ(Record().reputationScore, 42.0f);
}

TEST_F(ScoringTest, ACollectorHandsEachScoreOnAtOnceAndCountsItsTotalUpInAboutASecond) {
    auto& collector = Spawn<DreftScoreCollector>();
    List<float> handedOn;
    const Subscription hearingScoreSet = collector.OnScoreSet.Subscribe([&](float score) {
        handedOn.Add(score);
        // Checked inside the listener: the score is handed on before the collector has begun to
        // count it into its own total.
        EXPECT_EQ(collector.GetScore(), 0.0f);
    });
    Step();
    DreftCarCollector::OnPlayerDrifting.Raise(100.0f);
    EXPECT_EQ(handedOn, (List<float>{100.0f}));
    Run(0.5f);
    // Halfway through the second about half the score is counted; the margin allows for the size
    // of the frames.
    EXPECT_NEAR(collector.GetScore(), 50.0f, 4.0f);
    // The last step counts whole, and then the rest has waited its second.
    Run(1.0f);
    EXPECT_NEAR(collector.GetScore(), 100.0f, 2.0f);
    const float total = collector.GetScore();
    Run(1.0f);
    // Once the score has been counted in, more time must not add to it.
    EXPECT_EQ(collector.GetScore(), total);
}

/// The popups of near misses and of overtakes, as small labels.
class PopupTest : public ScoringTest {
protected:
    template <class Element>
    static Template Popup() {
        return Template("Popup", [](SceneObject& root) {
            root.Add<UiRect>();
            root.Add<UiGroup>();
            // The label is made first, as the right side of the assignment, and then the popup
            // component that writes to it.
            root.Add<Element>().text = root.AddChild("Amount").Add<Label>();
        });
    }

    /// The running score, with its multiplier and its fill.
    static Template Combo() {
        return Template("Combo", [](SceneObject& root) {
            root.Add<UiRect>();
            root.Add<UiGroup>();
            auto& combo = root.Add<CurrentScoreLogElement>();
            combo.text = root.AddChild("Score").Add<Label>();
            combo.multiplierValueText = root.AddChild("Multiplier").Add<Label>();
            combo.multiplierFilling = root.AddChild("Fill").Add<Image>();
        });
    }

    /// With `display` as the combo's display, and `more` on the manager's object.
    UILogScoreManager& MakeManager(
        const Template& display = Popup<NearHitScoreLogElement>(),
        FunctionRef<void(UILogScoreManager&)> more = [](UILogScoreManager&) {}) {
        UILogScoreManager* made = nullptr;
        Build([&] {
            SceneObject& canvas = SceneObject::Create("Canvas").Add<Canvas>().Owner();
            made = &canvas.AddChild("Log").Add<UILogScoreManager>();
            // Popups and the running score share the canvas as their parent, which is where the
            // tests later look for them by name.
            made->logParent = made->currentLogParent = canvas.GetTransform();
            made->nearhitPoolObject = Popup<NearHitScoreLogElement>();
            made->overtakePoolObject = Popup<OverTakeScoreLogElement>();
            // The manager has a template for each kind of stunt; the kinds that these tests do not
            // look at share one simple popup.
            for (Template* other : {&made->dountPoolObject, &made->driftPoolObject, &made->kissPoolObject,
                                    &made->paintPoolObject, &made->zigzagPoolObject, &made->collectablesPoolObject}) {
                *other = Popup<KissScoreLogElement>();
            }
            made->currentScorePoolObject = display;
            // Runs within the same build, so components added here have their first frame together
            // with the manager's.
            more(*made);
        });
        Step();
        return *made;
    }
};

TEST_F(PopupTest, PopupsShowOneAtATimeInTheirOrderAndAResetDoesNotStopThem) {
    StartScoring();
    UILogScoreManager& log = MakeManager();
    int shown = 0;
    const Subscription hearingPlayLogScoreElementSound =
        UILogScoreManager::PlayLogScoreElementSound.Subscribe([&] { ++shown; });
    // The fraction is cut off and not rounded: 1234.9 reads 1,234, with a comma at the thousands.
    const Ref<ScoreLogElementBase> first = log.LogScore(1234.9f, log.nearhitPoolObject);
    const Ref<ScoreLogElementBase> second = log.LogScore(100.0f, log.overtakePoolObject);
    EXPECT_EQ(first->text->text, "1,234");
    EXPECT_TRUE(first->Owner().IsActive());
    // The second popup already exists but stays off while the first one is showing.
    EXPECT_FALSE(second->Owner().IsActive());
    // A score of 0 makes no popup, so callers have to be ready for null.
    EXPECT_EQ(log.LogScore(0.0f, log.nearhitPoolObject), nullptr);

    // The first is hidden before it has left: the second comes on all the same.
    log.OnReset();
    EXPECT_TRUE(second->Owner().IsActive());
    Run(1.5f);
    EXPECT_FALSE(second->Owner().IsActive());
    // The sound is heard once for each popup that came on, and not for the score of 0.
    EXPECT_EQ(shown, 2);
}

TEST_F(PopupTest, TheComboShowsItsMultiplierAsAFigureFromItsFirstFrame) {
    StartScoring();
    UILogScoreManager& log = MakeManager(Combo());
    const Ref<ScoreLogElementBase> shown = log.LogScore(100.0f, log.currentScorePoolObject, nullptr);
    ASSERT_TRUE(shown);
    // One frame is enough for the multiplier to replace the template's empty text, before any
    // stunt has been scored.
    Step();
    const auto& combo = *shown.As<CurrentScoreLogElement>();
    EXPECT_EQ(combo.multiplierValueText->text, "1.0");
    EXPECT_EQ(combo.text->text, "0");
    for (int i = 0; i < 3; ++i) Stunt(100.0f);
    // Three stunts of 100 pass the first span of the default table but not the second, so the text
    // stands at 1.1.
    EXPECT_EQ(combo.multiplierValueText->text, "1.1");
}

// The combo that a single stunt brings up reads that stunt, counted up from 0, and not a score of 0.
TEST_F(PopupTest, TheComboCountsUpToTheStuntThatBroughtIt) {
    StartScoring();
    const Template display = Combo();
    // The component gets the same template that the manager holds for the combo, so both mean the
    // same display.
    UILogScoreManager& log = MakeManager(
        display, [&](UILogScoreManager& made) { made.Owner().Add<CurrentScoreLogScore>().logTemplate = display; });
    // A vehicle has to be entered first, as popups are held back while the player is on foot.
    EnterExitCharacter::OnVehicleEntered.Raise(Spawn<EnterExitCharacter>(), Spawn<EnterableVehicle>());
    // The instance is there, under the template's name, before any stunt, so it can be looked up
    // now and watched as it comes on.
    const Ref<CurrentScoreLogElement> combo =
        log.currentLogParent->FindChild("Combo")->Owner().Get<CurrentScoreLogElement>();

    Stunt(120.0f);
    Step();
    ASSERT_TRUE(combo->Owner().IsActive());
    // Read one frame after the stunt, when the count is under way: neither still 0 nor already at
    // 120.
    const int first = std::stoi(combo->text->text);
    EXPECT_TRUE(first > 0 && first < 120) << "counts up from 0, at " << first;
    Run(1.0f);
    EXPECT_EQ(combo->text->text, "120");
    Stunt(30.0f);
    Run(1.0f);
    // The next stunt goes on from the figure on show, 120 + 30 = 150, in place of starting again
    // from 0.
    EXPECT_EQ(combo->text->text, "150");
}

TEST_F(PopupTest, TheComboCircleFollowsTheStepsLeavesOnceEmptyAndComesBackForTheNextCombo) {
    StartScoring();
    const Template shape("Circle", [](SceneObject& root) {
        root.Add<UiRect>();
        root.Add<UiGroup>();
        auto& circle = root.Add<MaxScoreLogElement>();
        circle.multiplierCircle = root.AddChild("Circle").Add<Image>();
        circle.multiplierText = root.AddChild("Multiplier").Add<Label>();
    });
    UILogScoreManager& log =
        MakeManager(shape, [&](UILogScoreManager& made) { made.Owner().Add<MaxScoreLogScore>().logTemplate = shape; });
    // Keeps hold of one instance for the whole test, so its return at the end is the same circle
    // coming back and not a new one.
    const Ref<MaxScoreLogElement> circle = log.currentLogParent->FindChild("Circle")->Owner().Get<MaxScoreLogElement>();

    Stunt(100.0f);
    Step();
    ASSERT_TRUE(circle->Owner().IsActive());
    // A whole multiplier is written without decimals, where the running score writes 1.0.
    EXPECT_EQ(circle->multiplierText->text, "X 1");
    Stunt(100.0f);
    Stunt(100.0f);
    EXPECT_EQ(circle->multiplierText->text, "X 1.1");
    EXPECT_TRUE(circle->multiplierText->Owner().IsActive());

    // Three quiet seconds, the drain, half a second of an empty circle and its fade.
    Run(3.0f);
    // Still on after three seconds, since the drain has to empty the circle before it can leave.
    EXPECT_TRUE(circle->Owner().IsActive());
    Run(2.0f);
    EXPECT_FALSE(circle->Owner().IsActive());
    Stunt(100.0f);
    Step();
    EXPECT_TRUE(circle->Owner().IsActive());
}

TEST_F(PopupTest, OnFootNoPopupShowsAndInTheCarADriftIsOnePopupTwoQuietSecondsAfterIt) {
    StartScoring();
    UILogScoreManager& log = MakeManager();
    DriftLogScore* drift = nullptr;
    Build([&] {
        auto& collector = log.Owner().Add<DreftScoreCollector>();
        drift = &log.Owner().Add<DriftLogScore>();
        // The collector is set before the first frame, so the popup's component can listen to it
        // from the start.
        drift->collector = collector;
        drift->logTemplate = log.nearhitPoolObject;
    });
    Build([&] {
        auto& collector = log.Owner().Add<NearHitScoreCollector>();
        auto& nearMiss = log.Owner().Add<NearHitLogScore>();
        nearMiss.collector = collector;
        nearMiss.logTemplate = log.nearhitPoolObject;
    });
    Step();
    int shown = 0;
    const Subscription hearingPlayLogScoreElementSound2 =
        UILogScoreManager::PlayLogScoreElementSound.Subscribe([&] { ++shown; });
    // On foot, a stunt has no popup.
    NearHitCarCollector::OnNearHitCar.Raise(100.0f);
    EXPECT_EQ(shown, 0);
    // Entering the vehicle switches the popups on for what follows; the stunt made on foot is not
    // shown late.
    EnterExitCharacter::OnVehicleEntered.Raise(Spawn<EnterExitCharacter>(), Spawn<EnterableVehicle>());
    Run(1.5f);

    const auto& collector = *log.Get<DreftScoreCollector>();
    for (int frame = 0; frame < 60; ++frame) {
        DreftCarCollector::OnPlayerDrifting.Raise(5.0f);
        Step();
    }
    // Sixty scores in a row make one drift, and while it goes on no popup comes.
    EXPECT_EQ(shown, 0);
    Run(1.9f);
    EXPECT_EQ(shown, 0);
    // Brings the quiet time from 1.9 to 2.2 seconds, past the two that end a drift.
    Run(0.3f);
    EXPECT_EQ(shown, 1);
    // 60 frames of 5 points make 300; the margin covers what counting up frame by frame adds or
    // leaves out.
    EXPECT_NEAR(collector.GetScore(), 300.0f, 15.0f);
}

TEST_F(ScoringTest, AnEncounterResultsButtonsWaitForItToOpenAndAFinisherBeyondTheRowsIsLeftOut) {
    StartScoring();
    EncounterResumeElement* resume = nullptr;
    RaceEncounterLIstOfFinishedNames* finishers = nullptr;
    Build([&] {
        SceneObject& root = SceneObject::Create("Canvas");
        root.Add<Canvas>();
        auto& menu = root.Add<EncountersEndMenu>();
        SceneObject& button = root.AddChild("Resume");
        button.Add<UiRect>();
        button.Add<Button>();
        resume = &button.Add<EncounterResumeElement>();
        // The button waits for this menu's opening event, so the menu is linked before the first
        // frame.
        resume->menu = menu;
        finishers = &root.AddChild("Finishers").Add<RaceEncounterLIstOfFinishedNames>();
        for (int row = 0; row < 2; ++row) {
            finishers->names.Add(root.AddChild("Name").Add<Label>());
            finishers->times.Add(root.AddChild("Time").Add<Label>());
        }
    });
    Step();
    // After its first frame the button is off, so a result that is still coming in cannot be left
    // by a press.
    EXPECT_FALSE(resume->Get<Button>()->interactable);
    resume->menu->OnOpen.Raise();
    EXPECT_TRUE(resume->Get<Button>()->interactable);

    finishers->AddTo("Ada", "31.20", 1);
    // The last argument is the row, counted from 0: 1 is the second of the two rows and 2 lies
    // past them. Bo is dropped and must not overwrite Ada.
    finishers->AddTo("Bo", "33.05", 2);
    EXPECT_EQ(finishers->names[1]->text, "Ada");
    EXPECT_EQ(finishers->times[1]->text, "31.20");
}

}  // namespace
