/*
 * Shows the saved reputation as a bar, a figure, a level and a name, and counts up what a level
 * earned. A bar opens empty, fills to the saved score, and then waits for an announced amount to
 * count further. `counted` carries the running total from one count to the next, while `minus`
 * holds back the bars already filled. Nothing here writes to the save data.
 */
#include "game/ui/hud/player/reputation_widgets.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/label.hpp"
#include "engine/core/text.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/ui/hud/results/free_mode_reputation_elements.hpp"
#include "game/ui/hud/results/valet_reward_elements.hpp"
#include "kits/tween/canvas_tweens.hpp"

namespace {

constexpr float kBarSlideTime = 0.5f;  ///< Seconds.
constexpr float kFigureCountTime = 0.5f;

}  // namespace

// The event belongs to the derived class and is held by reference, so each kind of bar announces
// its full bars on its own event.
ReputationBarElement::ReputationBarElement(Event<>& barFilled) : onFull(barFilled) { durationToMove = kBarSlideTime; }

void ReputationBarElement::Open() {
    repValueText->text = "0";
    reputationFillBar->fillAmount = 0.0f;
    counted = minus = 0.0f;
    SlideElement::Open();
}

void ReputationBarElement::HandleOnOpen() {
    const float score = std::trunc(SaveDataManager::SaveData().reputationScore);
    tween::Value(this, counted, score, kFigureCountTime, [this](float points) {
        counted = points;
        repValueText->text = ToText(points);
    }).Unscaled();
    // The opening is reported finished by the fill, not by the figure's count.
    tween::Fill(reputationFillBar, score / Span(), durationToCalculate)
        .Unscaled()
        .OnComplete(this, &UIElementBase::OpenFinished);
}

void ReputationBarElement::HandleAddToBarAndValue(float value) {
    // On the fixed scale the saved score does not yet hold `value`, so it is added; a bar that
    // follows the record would count it twice.
    const float newScore = SaveDataManager::SaveData().reputationScore + (followsRecord ? 0.0f : value);
    tween::Value(this, counted, newScore, durationToCalculate, [this](float points) { ShowCounted(points); });
}

float ReputationBarElement::Span() const {
    if (!followsRecord) return kFixedScale;
    const LevelsRewardScriptableObject& table = *GameManager::Instance()->levelsRewardScriptableObject;
    // At the top level there is no next entry, so the last one is reused: with a maximum of 10,
    // level 3 reads entry 4 and level 10 reads entry 10. The entry's expCap becomes a divisor and
    // must not be zero.
    const int nextLevel = std::min(TruncateToInt(SaveDataManager::SaveData().reputationLevel) + 1, table.maxRepLevel);
    return static_cast<float>(table.levelsElements[nextLevel]->expCap);
}

void ReputationBarElement::ShowCounted(float points) {
    counted = points;
    // Counting from 80 to 130, the step that reaches 100 raises onFull and sets `minus` to -100,
    // yet still draws the full bar because `shown` was taken before. Later steps start near 0 and
    // end at 30. One step takes off at most one bar.
    const float shown = points + minus;
    if (!followsRecord && shown >= kFixedScale) {
        onFull.Raise();
        minus -= kFixedScale;
    }
    reputationFillBar->fillAmount = shown / Span();
    repValueText->text = std::to_string(TruncateToInt(shown));
}

void GamePlayRepBarUIElement::OnEnable() {
    Listen(FreeModeRepScoreUIElement::AddToValueScore, &ReputationBarElement::HandleAddToBarAndValue);
}

void ValetReputationBarUIElement::OnEnable() {
    Listen(ValetRepScoreUIElement::AddToValueScore, &ReputationBarElement::HandleAddToBarAndValue);
}

void GamePlayRepScoreUIElement::Open() {
    reputationPointsValue->text = "0";
    // Makes the group transparent before OnOpenElement is raised, so that the fade in HandleOnOpen
    // starts from nothing.
    OnReset();
    OnOpenElement.Raise();
}

void GamePlayRepScoreUIElement::HandleOnOpen() {
    const float earned = ScoreSystem::Instance()->reputationScoreOnLevel;
    // The sign is settled once from the whole amount and the digits are printed without it: -12.7
    // ends as "- 12", and the count's first step already carries the minus.
    const auto show = [this, mark = earned < 0.0f ? '-' : '+'](int points) {
        reputationPointsValue->text = fmt::format("{} {}", mark, std::abs(points));
    };
    tween::Fade(canvasGroup, 1.0f, fadeDuration);
    tween::Value(this, 0, TruncateToInt(earned), durationToCalculate, show)
        .Unscaled()
        .OnComplete(this, &GamePlayRepScoreUIElement::OpenFinished);
}

void GamePlayRepScoreUIElement::OpenFinished() {
    // Listeners get the amount with its fraction, unlike the label, and get it before the base
    // class finishes the opening.
    AddToValueScore.Raise(ScoreSystem::Instance()->reputationScoreOnLevel);
    UIElementBase::OpenFinished();
}

void GamePlayRepScoreUIElement::OnReset() {
    canvasGroup->alpha = 0.0f;
    UIElementBase::OnReset();
}

void GamePlayLevelRepUIElement::Open() {
    repLeveltValue->text = ToText(SaveDataManager::SaveData().reputationLevel);
    SlideElement::Open();
}

void PlayerTagElement::Open() {
    elementState = UIElementState::Close;
    SlideElement::Open();
}

void GamePlayPlayerNameUIElement::Open() {
    UpdateText(SaveDataManager::SaveData().playerName);
    PlayerTagElement::Open();
}

void GamePlayPlayerNameUIElement::UpdateText(const std::string& value) const { playerName->text = value; }
