/*
 * Counts up the reputation that a drive earned and replays it on bars that fill level by level.
 * The score element raises AddToValueScore when its own count ends, and a listening bar below the
 * top counts on from there. A bar runs one total through all its levels and keeps the caps already
 * passed in minus, so the total less minus is what the current level holds. In the free mode bar a
 * passed cap raises OnLevelInCrease, and the level element answers by moving oldRepLevel on in
 * RepHandler. The bar reads its level from that field, so the two have to be enabled together.
 */
#include "game/ui/hud/results/free_mode_reputation_elements.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/core/text.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/progression/reputation/rep_handler.hpp"
#include "game/progression/score/score_system.hpp"

namespace {

constexpr float kOpeningCountTime = 0.5f;  ///< Seconds.
constexpr int kTopLevel = 50;

float SavedLevel() { return SaveDataManager::SaveData().reputationLevel; }
RepHandler& Reputation() { return *RepHandler::Instance(); }

}  // namespace

void FreeModeRepScoreUIElement::Open() {
    scoreValueText->text = "0";
    OnScoreAppear.Raise();
    SetAlpha(0.0f);
    elementState = UIElementState::Close;
    OnOpenElement.Raise();
}

void FreeModeRepScoreUIElement::HandleOnOpen() {
    const std::string mark = ScoreSystem::Instance()->reputationScoreOnLevel < 0.0f ? "- " : "+ ";
    FadeIn();
    const float earned = std::trunc(Reputation().currentEarnedRep);
    StartCountingSound(earned);
    scoreValueText->text = mark + "0";
    CountUp(
        0.0f, earned, durationToCalculate, ResultClock::Real,
        [this, mark](float value) { scoreValueText->text = mark + std::to_string(TruncateToInt(value)); },
        [this] { OpenFinished(); });
}

void FreeModeRepScoreUIElement::OpenFinished() {
    // The free mode bar ignores this number and adds currentEarnedRep itself, while TestScriptRep
    // counts to it. The bars are told before the base finishes the opening.
    AddToValueScore.Raise(static_cast<float>(ScoreSystem::Instance()->repEarnedFromEncounters));
    OnScoreCountingSoundEnd.Raise();
    CountUpElement::OpenFinished();
}

void FreeModeRepScoreUIElement::OnReset() {
    SetAlpha(0.0f);
    CountUpElement::OnReset();
}

// An index outside the table gives 0, which the bar takes as no cap: it shows full and passes no
// level.
int LevelReplayBar::CapAt(const LevelsRewardScriptableObject& table, int index) {
    const auto& levels = table.levelsElements;
    return index >= 0 && index < levels.Count() ? levels[index]->expCap : 0;
}

void LevelReplayBar::OnEnable() {
    Listen(FreeModeRepScoreUIElement::AddToValueScore, &LevelReplayBar::HandleAddToBarAndValue);
}

void LevelReplayBar::Start() {
    elementState = UIElementState::Close;
    currentLevelCap = CapOf(Level());
}

void LevelReplayBar::Open() {
    repValueText->text = "0";
    fillAmount = 0.0f;
    minus = 0;
    oldScoreValue = 0.0f;
    oldFillValue = 0.0f;
    reputationFillBar->fillAmount = 0.0f;
    SlideElement::Open();
}

void LevelReplayBar::ShowTop() {
    repValueText->text = kMaxed;
    reputationFillBar->fillAmount = 1.0f;
}

void LevelReplayBar::ShowMaxed() {
    ShowTop();
    OpenFinished();
}

void LevelReplayBar::HandleOnOpen() {
    if (MaxedAtOpening()) {
        ShowMaxed();
        return;
    }
    const float points = std::trunc(OpeningPoints());
    oldScoreValue = 0.0f;
    // Text and fill run as two counts of the same length and target, and only the second reports
    // the end. With a cap of 200 and 50 points they stop at 50 and 0.25.
    tween::Value(this, oldScoreValue, points, kOpeningCountTime, [this](float value) {
        oldScoreValue = value;
        repValueText->text = std::to_string(TruncateToInt(value));
    }).Unscaled();
    tween::Value(this, oldFillValue, points, kOpeningCountTime,
                 [this](float value) {
                     oldFillValue = value;
                     reputationFillBar->fillAmount =
                         currentLevelCap > 0 ? value / static_cast<float>(currentLevelCap) : 1.0f;
                 })
        .Unscaled()
        .OnComplete(this, &LevelReplayBar::OpenFinished);
}

void LevelReplayBar::HandleAddToBarAndValue(float value) {
    if (Maxed()) {
        ShowMaxed();
        return;
    }
    minus = 0;
    // The target is a running total across levels. In the free mode bar, 80 shown of a cap of 100
    // with 150 earned gives 230: at 100 the level passes and minus becomes 100, and with a next
    // cap of 200 the bar ends on 130, or 0.65.
    const float target = std::trunc(AddedTarget(oldScoreValue, value));
    tween::Value(this, oldScoreValue, target, AddTime(), [this](float counted) { ShowPoints(counted); });
}

void LevelReplayBar::ShowPoints(float counted) {
    if (Maxed()) {
        ShowTop();
        return;
    }
    oldScoreValue = counted - static_cast<float>(minus);
    fillAmount = currentLevelCap > 0 ? oldScoreValue / static_cast<float>(currentLevelCap) : 1.0f;
    if (currentLevelCap > 0 && oldScoreValue >= static_cast<float>(currentLevelCap)) LevelUp();
    // Asked again because LevelUp may just have reached the top.
    if (Maxed()) {
        ShowTop();
        return;
    }
    reputationFillBar->fillAmount = fillAmount;
    repValueText->text = std::to_string(TruncateToInt(oldScoreValue));
}

void LevelReplayBar::LevelUp() {
    if (Maxed()) return;
    // The filled cap is taken off first, while currentLevelCap still belongs to the level being
    // left.
    minus += currentLevelCap;
    OnLevelPassed();
    reputationFillBar->fillAmount = 0.0f;
    // Read after the event, which has moved the level on.
    currentLevelCap = CapOf(Level());
}

void FreeModeRepBarUIElement::OnEnable() {
    currentLevelCap = CapOf(Level());
    LevelReplayBar::OnEnable();
}

void FreeModeRepBarUIElement::Update() {
    // Goes by the saved level, not the one being replayed, so a player saved at the top sees a
    // full bar whatever the count writes.
    if (SavedLevel() < static_cast<float>(Table().maxRepLevel)) return;
    repValueText->text = kMaxed;
    reputationFillBar->fillAmount = 1.0f;
}

int FreeModeRepBarUIElement::Level() const { return Reputation().oldRepLevel; }

const LevelsRewardScriptableObject& FreeModeRepBarUIElement::Table() const { return RepHandler::Levels(); }

float FreeModeRepBarUIElement::OpeningPoints() const { return Reputation().oldRepAtStartOfTheGame; }

float FreeModeRepBarUIElement::AddedTarget(float shown, float) const {
    return shown + std::trunc(Reputation().currentEarnedRep);
}

bool FreeModeRepBarUIElement::Maxed() const {
    // The level shown may reach the top during the count, and beyond it the table has no cap.
    return Level() >= Table().maxRepLevel;
}

void FreeModeLevelRepUIElement::OnEnable() {
    Listen(FreeModeRepBarUIElement::OnLevelInCrease, &FreeModeLevelRepUIElement::Increase);
    Listen(FreeModeRepBarUIElement::OnLevelDeCrease, &FreeModeLevelRepUIElement::Decrease);
}

void FreeModeLevelRepUIElement::Open() {
    repLeveltValue->text = std::to_string(Reputation().oldRepLevel);
    OnPlayerInfoSound.Raise();
    SlideElement::Open();
}

void FreeModeLevelRepUIElement::Increase() {
    // Runs inside the bar's event, so that LevelUp finds the new level when it reads the next cap.
    ++Reputation().oldRepLevel;
    repLeveltValue->text = std::to_string(Reputation().oldRepLevel);
}

bool TestScriptRep::Maxed() const { return SavedLevel() >= static_cast<float>(kTopLevel); }

void TestScriptRep::ShowTop() {
    // The save data itself is changed here, not a copy; nothing in this method stores it.
    SaveData& save = SaveDataManager::SaveData();
    save.reputationScore = 0.0f;
    save.reputationFillBar = 0.0f;
    repValueText->text = kMaxed;
    reputationFillBar->fillAmount = 0.0f;
}
