/*
 * Counts up the figures of a drive's result: balance, coins, score, best score and collectables.
 * Open puts a line into its starting state, HandleOnOpen reads the total and starts the count, and
 * in the lines with a counting sound OpenFinished ends it before the base finishes. Static events
 * tie the elements together. A reward from the ad makes the coins element pay the drive's coins
 * again and count to twice as many, after which OnAddToCash moves the balance line on; a score
 * above the saved best makes the best score line catch up.
 */
#include "game/ui/hud/results/free_mode_result_elements.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/label.hpp"
#include "engine/core/text.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/progression/stunts/slide_collectors.hpp"
#include "game/ui/framework/effects/counting.hpp"
#include "game/ui/hud/results/watch_ad_elements.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

ScoreSystem& Score() { return *ScoreSystem::Instance(); }
int Coins() { return PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins); }
int BestScore() { return SaveDataManager::SaveData().highestScoreInFreeRoam; }

/// Reports at the next update of the tweens, as an entry that has no motion of its own.
void ReportAtNextUpdate(UIElementBase& element) {
    tween::Sequence(&element).OnComplete(&element, [&element] { element.OnOpenElement.Raise(); });
}

}  // namespace

void FreeModeCashUIElement::OnEnable() {
    Listen(FreeModeCoinsUIElement::OnAddToCash, &FreeModeCashUIElement::AddToCash);
}

void FreeModeCashUIElement::Open() {
    // AddToCash and UpdateText start from this balance and leave it as it is, so Open has to come
    // first. Opened at 500, a gain of 120 counts from 500 to 620.
    playerCurrentCash = Coins();
    const Ref<Label> label = cashValueText;
    tween::Value(this, 0.0f, static_cast<float>(playerCurrentCash), kCountTime, [label](float value) {
        label->text = ToText(value);
    }).Unscaled();
    SlideElement::Open();
}

void FreeModeCashUIElement::AddToCash(int value) {
    CountLabel(cashValueText, playerCurrentCash, playerCurrentCash + value, kCountTime).Unscaled();
}

void FreeModeCashUIElement::UpdateText() {
    FlashGain(cashValueText);
    CountLabel(cashValueText, playerCurrentCash, TruncateToInt(Score().startedLevelScore), kCountTime).Unscaled();
}

int FreeModeCoinsUIElement::DriveCoins() {
    // The scored part loses its fraction before the sum: 30 and 12.9 give 42. The count, the
    // payment and the doubling all call this, so that they agree.
    return Score().coinsEarnedFromEncounters + TruncateToInt(Score().coinLevelScore);
}

void FreeModeCoinsUIElement::OnEnable() {
    Listen(EndResultWatchAdUIElement::OnGiveRewards, &FreeModeCoinsUIElement::MultiplierCoins);
}

void FreeModeCoinsUIElement::Open() {
    playerStartedCash = 0.0f;
    // Makes the doubling available for this result; OnReset leaves the flag alone, so a paid
    // reward stays spent until here.
    doubled = false;
    OnScoreAppear.Raise();
    scoreValueText->text = "0";
    SetAlpha(0.0f);
    elementState = UIElementState::Close;
    MakeIdlePunch();
    OnOpenElement.Raise();
}

void FreeModeCoinsUIElement::HandleOnOpen() {
    const float coins = static_cast<float>(DriveCoins());
    FadeIn();
    StartCountingSound(coins);
    CountUp(
        playerStartedCash, coins, durationToCalculate, ResultClock::Real, [this](float value) { UpdateText(value); },
        [this] { OpenFinished(); });
    // Set to the end while the count still runs, so that a doubling during it starts from the full
    // coins, not from 0.
    playerCurrentCoins = coins;
}

void FreeModeCoinsUIElement::OpenFinished() {
    OnScoreCountingSoundEnd.Raise();
    CountUpElement::OpenFinished();
}

void FreeModeCoinsUIElement::MultiplierCoins() {
    // One ad doubles one drive: a second reward in the same result pays nothing.
    if (doubled) return;
    // The flag is set only once the payment succeeds, so a failed one leaves the doubling
    // available.
    PlayerDataManager::AddResources(
        PlayerResourcesName::Coins, DriveCoins(), [this](const auto&) { OnAddingMultiplierSuccess(); },
        [this](const auto&) { OnAddingMultiplierFail(); });
}

void FreeModeCoinsUIElement::OnAddingMultiplierSuccess() {
    doubled = true;
    // With 120 coins the count goes from 120 to 240, and its end raises 120, the part that was
    // added, since the balance line adds what it is given.
    const int doubledCoins = 2 * DriveCoins();
    CountUp(
        playerCurrentCoins, static_cast<float>(doubledCoins), durationToCalculate, ResultClock::Game,
        [this](float value) {
            playerCurrentCoins = value;
            UpdateText(value);
        },
        [doubledCoins] { OnAddToCash.Raise(doubledCoins / 2); });
}

void FreeModeCoinsUIElement::OnReset() {
    playerStartedCash = 0.0f;
    SetAlpha(0.0f);
    MakeIdlePunch();
    scoreValueText->text = "0";
    CountUpElement::OnReset();
}

void FreeModeCurrentScoreUIElement::Open() {
    OnScoreAppear.Raise();
    elementState = UIElementState::Close;
    scoreValueText->text = "0";
    SetAlpha(0.0f);
    MakeIdlePunch();
    ReportAtNextUpdate(*this);
}

void FreeModeCurrentScoreUIElement::HandleOnOpen() {
    const int score = TruncateToInt(Score().currentLevelScore);
    FadeIn();
    // Strictly above: equalling the best neither raises nor stores.
    if (score > BestScore()) {
        // Comes before the save changes: ChangeHighestScore reads the saved best to decide on its
        // sound, and starts none when the old best is 0.
        OnCurrentIsHighestScore.Raise(score);
        SaveDataManager::SaveData().highestScoreInFreeRoam = score;
        // Shown as the best from now on, so stored at once.
        SaveDataManager::Save();
    }
    StartCountingSound(static_cast<float>(score));
    CountUp(0.0f, static_cast<float>(score), durationToCalculate, ResultClock::Real);
    // Called without waiting for the count, which runs on after this element has finished.
    OpenFinished();
}

void FreeModeCurrentScoreUIElement::OpenFinished() {
    OnScoreCountingSoundEnd.Raise();
    CountUpElement::OpenFinished();
}

void FreeModeCurrentScoreUIElement::OnReset() {
    MakeIdlePunch();
    scoreValueText->text = "0";
    SetAlpha(0.0f);
    CountUpElement::OnReset();
}

void FreeModeHighestScoreUIElement::OnEnable() {
    Listen(FreeModeCurrentScoreUIElement::OnCurrentIsHighestScore, &FreeModeHighestScoreUIElement::ChangeHighestScore);
}

void FreeModeHighestScoreUIElement::Open() {
    OnScoreAppear.Raise();
    SetAlpha(0.0f);
    scoreValueText->text = "0";
    elementState = UIElementState::Close;
    OnOpenElement.Raise();
}

void FreeModeHighestScoreUIElement::HandleOnOpen() {
    currentHighestScore = BestScore();
    FadeIn();
    StartCountingSound(static_cast<float>(currentHighestScore));
    CountUp(0.0f, static_cast<float>(currentHighestScore), durationToCalculate, ResultClock::Real, {},
            [this] { OpenFinished(); });
}

void FreeModeHighestScoreUIElement::OpenFinished() {
    OnScoreCountingSoundEnd.Raise();
    CountUpElement::OpenFinished();
}

// The parameter hides the Score() helper in here. With 900 reached and a score of 1200 the line
// counts on from 900; each step is written back, so a later call goes on from where this one got
// to.
void FreeModeHighestScoreUIElement::ChangeHighestScore(int Score) {
    if (BestScore() > 0) OnScoreCountingSoundStart.Raise();
    CountUp(
        static_cast<float>(currentHighestScore), static_cast<float>(Score), kCatchUpTime, ResultClock::Real,
        [this](float value) { currentHighestScore = TruncateToInt(value); }, [] { OnScoreCountingSoundEnd.Raise(); });
}

void FreeModeHighestScoreUIElement::OnReset() {
    MakeIdlePunch();
    scoreValueText->text = "0";
    SetAlpha(0.0f);
    CountUpElement::OnReset();
}

void CashUIElement::HandleOnOpen() {
    CountUp(
        playerStartedCash, Score().currentLevelScore, durationToCalculate, ResultClock::Game,
        [this](float value) { UpdateText(value); }, [this] { OpenFinished(); });
}

// Start calls this as well, so the line is in the same state before its first opening as after a
// reset.
void CashUIElement::OnReset() {
    playerStartedCash = 0.0f;
    MakeIdlePunch();
    GrowingCountUp::OnReset();
}

void CollectablesScoreUIElement::OnEnable() {
    Listen(CollectablesCarCollector::OnCollectables, &CollectablesScoreUIElement::AddingTotalValue);
}

void CollectablesScoreUIElement::Open() {
    MakeIdlePunch();
    OnScoreAppear.Raise();
    elementState = UIElementState::Close;
    ReportAtNextUpdate(*this);
}

void CollectablesScoreUIElement::HandleOnOpen() {
    // The run's total, as the other stunt lines show theirs: the heard sum runs on across replays.
    const float total = Score().totalCollectablesScore;
    FadeIn();
    StartCountingSound(total);
    CountUp(
        0.0f, total, durationToCalculate, ResultClock::Real, [this](float value) { UpdateText(value); },
        [this] { OpenFinished(); });
}

void CollectablesScoreUIElement::OpenFinished() {
    OnScoreCountingSoundEnd.Raise();
    CountUpElement::OpenFinished();
}

// scoreValue is left to run on, since nothing shown here depends on it.
void CollectablesScoreUIElement::OnReset() {
    MakeIdlePunch();
    scoreValueText->text = "0";
    CountUpElement::OnReset();
}
