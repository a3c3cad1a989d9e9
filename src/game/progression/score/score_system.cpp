/*
 * Stunt events go two ways here: AddToDynamicScore multiplies the raw points and fills the current
 * step of the combo, and a plain total for that kind of stunt takes them unmultiplied. Update
 * works on what the stunts left behind: it runs the falling timer, drains the step once that timer
 * is out, and pays whole seconds from `timeSec`. `stopCounting` shuts the way into the combo, but
 * not the totals, the timer or the payment. A step table has to exist before a stunt is banked,
 * since `indexOfMultiplier` points into both of its lists.
 */
#include "game/progression/score/score_system.hpp"

#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/modes/highway/long_distance_mode.hpp"
#include "game/modes/levels/win_game_over_test.hpp"
#include "game/modes/modes.hpp"
#include "game/progression/reputation/rep_handler.hpp"
#include "game/progression/stunts/slide_collectors.hpp"
#include "game/progression/stunts/traffic_collectors.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "game/ui/hud/results/encounter_reward_elements.hpp"

namespace {

constexpr float kTenth = 0.1f;
constexpr int kTenthsPerWhole = 9;        ///< Float step-ups before a whole multiplier.
constexpr float kSoundStopShare = 0.95f;  ///< Of the falling timer: the rising score's sound stops after 5 %.
constexpr float kDrainRate = 10.0f;

// Thresholds are cumulative and grow faster than linearly, because the step's own multiplier is a
// factor: steps 0, 1 and 2 end at 250, 525 (250 + 1.1 x 250) and 850 (250 + 2.4 x 250).
float FirstRunThreshold(int step, float multiplier) {
    return 250.0f + (multiplier * static_cast<float>(step)) * 250.0f;
}
// Steps end at 2000, 3000, 4000 and so on; the unused parameter keeps the signature that StepTable
// points to.
float ModeThreshold(int step, float /*multiplier*/) { return 2000.0f + static_cast<float>(step) * 1000.0f; }

}  // namespace

// The last of 91 steps is x10.0, and the last of 50 is x5.9.
const ScoreSystem::StepTable ScoreSystem::kFirstRunSteps{91, &FirstRunThreshold};
const ScoreSystem::StepTable ScoreSystem::kModeSteps{50, &ModeThreshold};

void ScoreSystem::OnEnable() {
    Listen(QuaystrideMode::OnModeStart, &ScoreSystem::OnStart);
    Listen(ParkingMode::OnModeStart, &ScoreSystem::OnStart);
    Listen(QuaystrideMode::OnModeReset, &ScoreSystem::OnReset);
    Listen(ParkingMode::OnModeReset, &ScoreSystem::OnReset);
    // These two modes are heard only through their reset, so that one event has to both build the
    // mode table and clear the run.
    for (Event<>* reset : {&FreeRoamingMode::OnModeReset, &LongDistanceMode::OnModeReset}) {
        Listen(*reset, &ScoreSystem::OnStart);
        Listen(*reset, &ScoreSystem::OnReset);
    }

    const auto bank = [this](Event<float>& stunt, void (ScoreSystem::*total)(float)) {
        Listen(stunt, &ScoreSystem::AddToDynamicScore);
        Listen(stunt, total);
    };
    bank(DreftCarCollector::OnPlayerDrifting, &ScoreSystem::AddToTotalDirftScore);
    bank(DonutCarScoreCollector::OnDonutAdded, &ScoreSystem::AddToTotalDountScore);
    bank(KissCarCollector::OnKiss, &ScoreSystem::AddToTotalKissScore);
    bank(PaintExchangeCarCollector::OnPaintExchange, &ScoreSystem::AddToTotalPaintScore);
    bank(ZigZagCarCollector::OnZigZag, &ScoreSystem::AddToTotalZigZagScore);
    bank(OvertakeCarCollector::OnPlayerTakeOver, &ScoreSystem::AddToTotalOverTakeScore);
    bank(CollectablesCarCollector::OnCollectables, &ScoreSystem::AddToTotalCollectablesScore);
    bank(NearHitCarCollector::OnNearHitCar, &ScoreSystem::AddToTotalNearHitScore);

    Listen(WinGameOverTest::OnPanelsShowCalculateScores, &ScoreSystem::OnEndCalCulateScores);
    Listen(EncounterCoinsElement::OnAddToCash, &ScoreSystem::AddEncountersCoinsRewards);
    Listen(EncounterRepElement::AddToValueScore, &ScoreSystem::HandleEncounterReputation);
    Listen(GamePlayUIHandler::PauseRccSFX, &ScoreSystem::OnPause);
    Listen(MiniMapEnlargementHandler::OnOpenMiniMapEnlargment, &ScoreSystem::OnPause);
    Listen(GamePlayUIHandler::ResumeRccSFX, &ScoreSystem::OnResume);
    Listen(MiniMapEnlargementHandler::OnCloseMiniMapEnlargment, &ScoreSystem::OnResume);
}

void ScoreSystem::SetUp(const StepTable& table) {
    fallingTimer = fallingTimerCashe;
    indexFullNumberMultiplier = 2;
    startedLevelScore = static_cast<float>(PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins));
    currentLevelScore = 0.0f;

    multiplierXValue.Clear();
    multiplierXToHit.Clear();
    for (int step = 0; step < table.steps; ++step) {
        multiplierXValue.Add(static_cast<float>(step) * kTenth + 1.0f);
    }
    // A second loop, because each threshold is computed from the multiplier that the first one
    // stored.
    for (int step = 0; step < table.steps; ++step) {
        multiplierXToHit.Add(table.threshold(step, multiplierXValue[step]));
    }
    // A shorter table may come in under a combo that had climbed the longer one.
    indexOfMultiplier = std::min(indexOfMultiplier, table.steps - 1);
}

// Progress starts again from zero in each step while the thresholds are cumulative, so a step's
// length is a difference: in the mode table step 0 spans 2000 and step 3 spans 5000 - 4000 = 1000.
float ScoreSystem::Span(int step) const {
    return step == 0 ? multiplierXToHit[0] : multiplierXToHit[step] - multiplierXToHit[step - 1];
}

void ScoreSystem::AddToDynamicScore(float score) {
    if (stopCounting) return;
    // A stunt before the scene's first frame finds the table that the first frame would have built.
    if (multiplierXToHit.IsEmpty()) SetUpFirstRun();
    const float multiplied = score * CurrentMultiplier();
    dynamicScore += decreasingValue + multiplied;
    dynamicScoreX += decreasingValue + multiplied;
    currentLevelScore += multiplied;
    // Each banked event adds one frame's time, so it is the stunts raised frame after frame, such
    // as a drift, that build up paid seconds.
    timeSec += Time::Delta();

    OnDynamicScoreChange.Raise(dynamicScoreX);
    OnCurrentScoreChange.Raise(multiplied);
    OnCurrentScoreSound.Raise(std::trunc(currentLevelScore));

    diff = Span(indexOfMultiplier);
    filling = dynamicScoreX / diff;
    // One call climbs at most one step, and the surplus is dropped: 2500 points in a span of 2000
    // give a filling of 1.25, then the next step starts from 0. On the last step the multiplier
    // stays and only the fill starts over.
    if (filling >= 1.0f) {
        if (indexOfMultiplier < multiplierXValue.Count() - 1) {
            // From a fresh combo, the step-ups to x1.1 through x1.9 raise the tenths 0 to 8. The
            // one to x2.0 finds 9 here, raises the whole number 2 instead, and leaves 3 for the
            // next whole.
            const int tenth = indexXMutltiplier;
            ++indexOfMultiplier;
            if (tenth >= kTenthsPerWhole) {
                indexXMutltiplier = 0;
                OnAfterMultiplierScoreSound.Raise(indexFullNumberMultiplier);
                ++indexFullNumberMultiplier;
            } else {
                OnFloatMultiplierScoreSound.Raise(tenth);
                ++indexXMutltiplier;
            }
        }
        OnIndexChange.Raise(CurrentMultiplier(), CurrentMultiplier());
        dynamicScoreX = 0.0f;
    }

    startCounting = true;
    decreasingValue = 0.0f;
    fallingTimer = fallingTimerCashe;
    // `filling` still holds the value from before the step-up, so listeners get 1 here although
    // the progress is already 0.
    AddingScore.Raise(Clamp01(filling));
}

void ScoreSystem::Update() {
    FallingTimer();
    PayScoringSecond();
}

void ScoreSystem::FallingTimer() {
    if (!startCounting) return;
    if (fallingTimer >= 0.0f) {
        fallingTimer -= Time::Delta();
        // With a timer of 3 seconds this holds from 2.85 downwards, about 0.15 seconds after the
        // last stunt, and the event is raised again in each later frame.
        if (fallingTimer <= kSoundStopShare * fallingTimerCashe) OnStopCurrentScoreSound.Raise();
        return;
    }
    OnStopCurrentScoreSound.Raise();
    MinusToDynamicScore();
}

void ScoreSystem::MinusToDynamicScore() {
    // With the default `fallingOffValue`, step 0 loses 200 points a second and step 4 loses 1000.
    // A combo that has just stepped up has no progress to lose, so it ends in its first draining
    // frame.
    dynamicScoreX += Time::Delta() * -kDrainRate * fallingOffValue * static_cast<float>(indexOfMultiplier + 1);
    // `diff` is the span that the last stunt measured. It is set by then, because the drain runs
    // only after AddToDynamicScore has set `startCounting`.
    decreasingValue = dynamicScoreX / diff;
    OnDynamicScoreChange.Raise(dynamicScoreX);
    DecreasingFilling.Raise(Clamp01(decreasingValue));
    if (decreasingValue <= 0.0f) PlayerFallingOff();
}

void ScoreSystem::EndCombo() {
    dynamicScore = 0.0f;
    dynamicScoreX = 0.0f;
    // Raised before the index is cleared, so that listeners still get the multiplier the combo had
    // reached; the second raise below brings x1.0.
    OnIndexChange.Raise(0.0f, CurrentMultiplier());
    decreasingValue = 0.0f;
    indexOfMultiplier = 0;
    startCounting = false;
    fallingTimer = fallingTimerCashe;
    OnIndexChange.Raise(0.0f, CurrentMultiplier());
    OnPlayerFallingOff.Raise();
}

// The sound counters start over too, so the next combo begins again at tenth 0 and whole number 2.
void ScoreSystem::PlayerFallingOff() {
    EndCombo();
    indexXMutltiplier = 0;
    indexFullNumberMultiplier = 2;
}

// Pays at most one second per frame and carries the rest over: 1.02 leaves 0.02. Coins are paid
// even when there is no RepHandler, and `coinLevelScore` grows only when the payment reports
// success.
void ScoreSystem::PayScoringSecond() {
    if (timeSec < 1.0f) return;
    timeSec -= 1.0f;
    if (const Ref<RepHandler> reputation = RepHandler::Instance()) {
        reputation->HandleAddingRep(reputation->repToAddEverySec);
        reputationScoreOnLevel += static_cast<float>(reputation->repToAddEverySec);
    }
    PlayerDataManager::AddResources(
        PlayerResourcesName::Coins, TruncateToInt(scoreToAddEverySec),
        [this](const ResourcesDataCallBackSuccess& added) { OnAddingDriftCoinsSuccess(added); },
        [this](const ResourcesDataCallBackFail& failed) { OnAddingDriftCoinsFail(failed); });
}

void ScoreSystem::OnEndCalCulateScores() {
    stopCounting = true;
    OnKillCurrentScore.Raise();
    OnStopCurrentScoreSound.Raise();
    // Has to come before EndCombo, which clears both the combo's score and its multiplier.
    OnCurrentScoreChange.Raise(dynamicScore * CurrentMultiplier());
    EndCombo();
}

void ScoreSystem::OnPause() {
    OnStopCurrentScoreSound.Raise();
    stopCounting = true;
}

// The combo's score and its falling timer are kept, and OnPlayerFallingOff is not raised.
void ScoreSystem::ResetMultiplier() {
    filling = 0.0f;
    indexOfMultiplier = 0;
    dynamicScoreX = 0.0f;
    OnIndexChange.Raise(CurrentMultiplier(), CurrentMultiplier());
}

void ScoreSystem::OnReset() {
    indexOfMultiplier = 0;
    dynamicScore = 0.0f;
    dynamicScoreX = 0.0f;
    currentLevelScore = 0.0f;
    OnIndexChange.Raise(0.0f, CurrentMultiplier());
    decreasingValue = 0.0f;
    // Lets stunts into the combo again after OnEndCalCulateScores or OnPause shut them out.
    stopCounting = false;
    parkLevelScore = 0.0f;
    coinLevelScore = 0.0f;
    numberOfStars = 0.0f;
    reputationScoreOnLevel = 0.0f;
    for (float* total : {&totalDountScore, &totalDirftScore, &totalPaintScore, &totalKissScore, &totalZigZagScore,
                         &totalCollectablesScore, &totalOverTakeScore, &totalNearHitScore}) {
        *total = 0.0f;
    }
    fallingTimer = fallingTimerCashe;
    OnKillCurrentScore.Raise();
    repEarnedFromEncounters = 0;
    coinsEarnedFromEncounters = 0;
}

void ScoreSystem::OnShowScores() {
    OnFinishDountScore.Raise(totalDountScore);
    OnFinishDriftScore.Raise(totalDirftScore);
    OnFinishPaintScore.Raise(totalPaintScore);
    OnFinishZigzagScore.Raise(totalZigZagScore);
    OnFinishOverTakeScore.Raise(totalOverTakeScore);
    OnFinishCollectablesScore.Raise(totalCollectablesScore);
    OnFinishKissScore.Raise(totalKissScore);
    OnFinishNearHitScore.Raise(totalNearHitScore);
}

// With a reward of 100, the plain count adds 100, and a doubled count of 200 is capped to another
// 100, which makes 200 in all.
void ScoreSystem::AddEncountersCoinsRewards(int coins) {
    if (coins <= 0) return;
    coinsEarnedFromEncounters += std::min(coins, currentCoinsReward);
}

void ScoreSystem::HandleEncounterReputation(int points) {
    repEarnedFromEncounters += points;
    reputationScoreOnLevel += static_cast<float>(points);
}

// Scores add up over the run without a multiplier: 40 and then 35 store 75, which replaces a best
// of 60. With no valid level index the sum still grows, but no record is touched.
void ScoreSystem::AddToScore(int score) {
    parkLevelScore += static_cast<float>(score);
    auto& levels = SaveDataManager::SaveData().levels;
    const int index = SaveDataManager::SaveData().levelIndex;
    if (index < 0 || index >= levels.Count()) return;
    ValetParkingLevel& level = *levels[index];
    level.currentScoreLevel = TruncateToInt(parkLevelScore);
    if (level.currentScoreLevel >= level.highestScoreLevel) level.highestScoreLevel = level.currentScoreLevel;
}
