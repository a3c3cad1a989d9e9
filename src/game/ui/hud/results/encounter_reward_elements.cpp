/*
 * Fills an encounter's result panel with coins, reputation, completion and the list of finishers,
 * and makes its buttons answer only while the menu is open. The coin and reputation elements work
 * in two steps: Open reads the reward, hides the element and raises OnOpenElement, then
 * HandleOnOpen fades it in and counts up to the reward. OpenFinished runs when the count ends and
 * passes the amount on. The list instead gathers its rows from finish-line events, which may come
 * before it opens.
 */
#include "game/ui/hud/results/encounter_reward_elements.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/label.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/encounters/courses/race_encounter_pointers.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/progression/score/score_system.hpp"
#include "kits/tween/canvas_tweens.hpp"

namespace {

constexpr Color kCompleteColor{1.0f, 1.0f, 1.0f, 1.0f};

// Both rewards are read from the live ScoreSystem, which must exist by the time an element opens.
int CoinsReward() { return ScoreSystem::Instance()->currentCoinsReward; }
int ReputationReward() { return ScoreSystem::Instance()->currentRepReward; }

}  // namespace

void EncounterCoinsElement::OnEnable() {
    Listen(EncounterControllersManager::OnSetCoins, &EncounterCoinsElement::SetCoins);
    Listen(DynamicEncounterControllersManager::OnSetCoins, &EncounterCoinsElement::SetCoins);
}

void EncounterCoinsElement::Open() {
    playerStartedCash = 0.0f;
    // Each opening allows one doubling; MultiplierCoins sets the flag again.
    doubled = false;
    scoreValueText->text = "0";
    rewardCoins = static_cast<float>(CoinsReward());
    elementState = UIElementState::Close;
    SetAlpha(0.0f);
    OnOpenElement.Raise();
}

void EncounterCoinsElement::HandleOnOpen() {
    FadeIn();
    CountUp(
        playerStartedCash, rewardCoins, durationToCalculate, ResultClock::Real,
        [this](float value) { UpdateText(value); }, [this] { OpenFinished(); });
    // CountUp only starts the count, so this is set while it runs, ready for OpenFinished and as
    // the starting figure for MultiplierCoins.
    playerCurrentCoins = rewardCoins;
}

void EncounterCoinsElement::OpenFinished() {
    // The amount goes out once the count has ended, before the base class marks the opening as
    // finished.
    OnAddToCash.Raise(TruncateToInt(playerCurrentCoins));
    FadingCountUp::OpenFinished();
}

// Doubles the shown reward once per opening. For 150 coins the label counts from 150 to 300 and
// OnAddToCash then gets 300, while the player's stored coins grow by 150, the extra share alone.
void EncounterCoinsElement::MultiplierCoins() {
    if (doubled) return;
    doubled = true;
    const int reward = TruncateToInt(rewardCoins);
    CountUp(
        playerCurrentCoins, static_cast<float>(2 * reward), durationToCalculate, ResultClock::Real,
        [this](float value) { UpdateText(value); }, [reward] { OnAddToCash.Raise(2 * reward); });
    // Granted at once rather than at the count's end, so the coins do not depend on the animation
    // finishing.
    PlayerDataManager::AddResources(PlayerResourcesName::Coins, reward);
}

void EncounterCoinsElement::OnReset() {
    playerStartedCash = 0.0f;
    scoreValueText->text = "0";
    FadingCountUp::OnReset();
}

void EncounterRepElement::OnEnable() {
    Listen(EncounterControllersManager::OnSetRep, &EncounterRepElement::SetRep);
    Listen(DynamicEncounterControllersManager::OnSetRep, &EncounterRepElement::SetRep);
}

void EncounterRepElement::Open() {
    scoreValueText->text = "0";
    reputationScore = static_cast<float>(ReputationReward());
    SetAlpha(0.0f);
    elementState = UIElementState::Close;
    OnOpenElement.Raise();
}

void EncounterRepElement::HandleOnOpen() {
    FadeIn();
    CountUp(
        0.0f, reputationScore, durationToCalculate, ResultClock::Real,
        [this](float value) { scoreValueText->text = "+ " + std::to_string(TruncateToInt(value)); },
        [this] { OpenFinished(); });
    // CountUp has just written a plain "0", so this has to follow it; the step puts the same "+ "
    // before each later number.
    scoreValueText->text = "+ 0";
}

void EncounterRepElement::OpenFinished() {
    AddToValueScore.Raise(TruncateToInt(reputationScore));
    FadingCountUp::OpenFinished();
}

void RaceCompleteEncounterElement::Open() {
    // Colour and text are reset before the slide begins, so the last result is not seen sliding
    // in.
    completeValueText->color = kCompleteColor;
    completeValueText->text = "0 %";
    SlideElement::Open();
}

void RaceEncounterLIstOfFinishedNames::OnEnable() {
    Listen(RaceEncounterPointers::OnEnterFinishLine, &RaceEncounterLIstOfFinishedNames::AddTo);
}

// Places count from 0, and one without both labels is ignored. The row object is optional: with 4
// names, 4 times and 3 rows, index 3 fills its labels but activates no row, and index 4 does
// nothing.
void RaceEncounterLIstOfFinishedNames::AddTo(const std::string& name, const std::string& time, int index) {
    if (index < 0 || index >= names.Count() || index >= times.Count()) return;
    names[index]->text = name;
    times[index]->text = time;
    if (index < rows.Count()) rows[index]->SetActive(true);
}

// Rows are not emptied here, because racers may have crossed the line and been listed before the
// panel opens.
void RaceEncounterLIstOfFinishedNames::Open() {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    elementState = UIElementState::Close;
    OnOpenElement.Raise();
}

void RaceEncounterLIstOfFinishedNames::HandleOnOpen() {
    if (!canvasGroup) {
        // With nothing to fade the opening finishes at once, so the panel is not left waiting for
        // this element.
        OpenFinished();
        return;
    }
    tween::Fade(canvasGroup, 1.0f, fadeDuration).OnComplete(this, &RaceEncounterLIstOfFinishedNames::OpenFinished);
}

void RaceEncounterLIstOfFinishedNames::Close() {
    // Rows are emptied before the fade starts, not after it. OnCloseElement is raised in either
    // case, straight away without a group or at the fade's end.
    EmptyRows();
    const auto report = [this] { OnCloseElement.Raise(); };
    if (!canvasGroup) {
        report();
        return;
    }
    tween::Fade(canvasGroup, 0.0f, fadeDuration).Unscaled().OnComplete(this, report);
}

void RaceEncounterLIstOfFinishedNames::HandleOnClose() {
    // Emptied again, since AddTo keeps listening and may have filled a row after Close.
    EmptyRows();
    UIElementBase::CloseFinished();
}

void RaceEncounterLIstOfFinishedNames::OnReset() {
    if (canvasGroup) canvasGroup->alpha = 0.0f;
    EmptyRows();
    UIElementBase::OnReset();
}

// The three lists are walked separately because their lengths may differ.
void RaceEncounterLIstOfFinishedNames::EmptyRows() {
    for (const Ref<Label>& label : names) label->text.clear();
    for (const Ref<Label>& label : times) label->text.clear();
    for (const Ref<SceneObject>& row : rows) row->SetActive(false);
}

void EncounterResultButton::OnEnable() {
    // The menu may already be open when the button is enabled, and its OnOpen would then have been
    // missed, so the present state is applied first. The menu must be set.
    SetAnswering(menu->menuState == MenuState::Open);
    Listen(menu->OnOpen, [this] { SetAnswering(true); });
    Listen(menu->OnClose, [this] { SetAnswering(false); });
}

void EncounterResultButton::SetAnswering(bool answering) const {
    if (const Ref<Button> button = Get<Button>()) button->interactable = answering;
}
