/*
 * Drives the changing parts of the encounter panels: clocks, race place, bust bar, stars, goals
 * and the accept button. Values arrive through controller events, subscribed to in OnEnable, or as
 * fields that are written from outside and turned into text by Update. Apart from the accept
 * button, the elements build on SlideElement and wrap their own values around its steps. The two
 * count-downs share one Update, which raises the finish event and then closes the element.
 */
#include "game/ui/hud/encounters/encounter_elements.hpp"

#include "engine/animation/animator.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/control.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "game/encounters/controllers/chase_encounter_controller.hpp"
#include "game/encounters/controllers/checkpoint_encounter_controller.hpp"
#include "game/encounters/controllers/drift_encounter_contoller.hpp"
#include "game/encounters/courses/race_encounter_pointers.hpp"
#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/dynamic/dynamic_chase_controller.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"
#include "kits/tween/canvas_tweens.hpp"

#include <fmt/format.h>

namespace {

constexpr Color kRunning{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kTimeUp{1.0f, 0.0f, 0.0f, 1.0f};

// Rounds down to whole seconds, so 75.9 gives "01:15", and stores both parts in the caller's
// fields. Negative time reads "00:00". Minutes are not wrapped into hours: 6000 seconds give
// "100:00". The time must be finite, because the parts are cast to int.
std::string ClockText(float t, float& minutes, float& seconds) {
    t = std::max(t, 0.0f);
    minutes = std::floor(t / 60.0f);
    seconds = std::floor(std::fmod(t, 60.0f));
    return fmt::format("{:02}:{:02}", static_cast<int>(minutes), static_cast<int>(seconds));
}

/// Whole values without decimals, fractions with them: 1500, 150.5.
std::string PlainNumber(float value) { return fmt::format("{}", value); }

}  // namespace

// The count-down.

void TimerEncounterElement::Idle() {
    startTimer = false;
    // Infinity also guards a count that is started without a value: taking a frame's time from it
    // leaves it infinite, so Update never reaches the end and TimeConverter leaves the label
    // alone.
    CurrentTimerValue = kInfinity;
}

void TimerEncounterElement::Start() {
    SlideElement::Start();
    Idle();
}

void TimerEncounterElement::Open() {
    // The count starts at this element's turn, from the value that the controller has written by then.
    Idle();
    timeValueText->color = kRunning;
    SlideElement::Open();
}

void TimerEncounterElement::HandleOnOpen() {
    startTimer = true;
    CurrentTimerValue = timerValueToStart;
    TimeConverter();
    // Reported at once, so the panel moves on to its next element while the count is still
    // running.
    OpenFinished();
}

void TimerEncounterElement::Update() {
    if (!startTimer) return;
    // The last step may overshoot: 0.01 seconds left and a frame of 0.016 give -0.006, shown as
    // "00:00". The finish then follows in the next Update.
    if (CurrentTimerValue > 0.0f) {
        CurrentTimerValue -= Time::Delta();
        TimeConverter();
        return;
    }
    timeValueText->color = kTimeUp;
    timeValueText->text = "00:00";
    Finish();
    // Close turns startTimer off in this class and in the subclass, which keeps the following
    // frames from raising the finish again.
    Close();
}

void TimerEncounterElement::Finish() { OnTimerFinished.Raise(); }

void TimerEncounterElement::Close() {
    Idle();
    SlideElement::Close();
}

void TimerEncounterElement::HandleOnClose() {
    Idle();
    CloseFinished();
}

void TimerEncounterElement::OnReset() {
    Idle();
    SlideElement::OnReset();
}

void TimerEncounterElement::TimeConverter() {
    if (std::isinf(CurrentTimerValue)) return;
    timeValueText->text = ClockText(CurrentTimerValue, minutes, seconds);
}

// Counts from the entry step on, without waiting for its turn. CurrentTimerValue must be written
// beforehand: after OnReset it is zero, and the next Update would end the count immediately.
void ChaseTimerEncounterElement::Open() {
    startTimer = true;
    elementState = UIElementState::Open;
    timeValueText->color = kRunning;
    // Not the count-down's own opening, which would stop the count this element keeps.
    SlideInThenReport();
}

void ChaseTimerEncounterElement::HandleOnOpen() {
    startTimer = true;
    OpenFinished();
}

void ChaseTimerEncounterElement::Close() {
    startTimer = false;
    SlideOutThenReport();
}

void ChaseTimerEncounterElement::OnReset() {
    startTimer = false;
    CurrentTimerValue = 0.0f;
    elementState = UIElementState::Close;
}

// Raises the static event of this class, which hides the base member of the same name; listeners
// on the base event of this object hear nothing.
void ChaseTimerEncounterElement::Finish() { ChaseTimerEncounterElement::OnTimerFinished.Raise(); }

// The race clock and place.

void RaceTimeEncounterElement::OnEnable() {
    Listen(RaceCountDown::OnCountDownEnd, &RaceTimeEncounterElement::StartTheTimer);
    Listen(RaceEncounterPointers::GetTimeOnFinished, &RaceTimeEncounterElement::SetTime);
}

void RaceTimeEncounterElement::Start() {
    SlideElement::Start();
    CurrentTimerValue = 0.0f;
}

void RaceTimeEncounterElement::Open() {
    timeValueText->color = kRunning;
    // Stops a count left over from the last race; StartTheTimer sets it going again when the start
    // count-down ends. SetTime only reads the clock, so several arrivals can each get their own
    // time.
    startCounting = false;
    SlideElement::Open();
}

void RaceTimeEncounterElement::HandleOnOpen() {
    CurrentTimerValue = timerValueToStart;
    OpenFinished();
}

void RaceTimeEncounterElement::Update() {
    if (startCounting) CurrentTimerValue += Time::Delta();
    // Written even while the clock stands, so the label shows the start value during the
    // count-down.
    TimeConverter();
}

void RaceTimeEncounterElement::OnReset() {
    CurrentTimerValue = 0.0f;
    SlideElement::OnReset();
}

void RaceTimeEncounterElement::TimeConverter() { timeValueText->text = ClockText(CurrentTimerValue, minutes, seconds); }

void RaceEncounterPlayerPos::Open() {
    playerPosValueText->text = "2";
    // So that the first frame writes the real place, also when it is the one of the last race.
    currentPlayerPosValue = -1;
    SlideElement::Open();
}

void RaceEncounterPlayerPos::Update() {
    // Both labels are rewritten only on a change. shownRacers starts at -1, so the first real
    // number is written whatever it is.
    if (racersText && racers != shownRacers) {
        shownRacers = racers;
        racersText->text = fmt::format("/ {}", racers);
    }
    if (playerPosValue == currentPlayerPosValue) return;
    currentPlayerPosValue = playerPosValue;
    playerPosValueText->text = std::to_string(playerPosValue);
}

// The chase.

void BustBarElement::Start() {
    SlideElement::Start();
    filledBadges->fillAmount = 0.0f;
}

// A value of -1 means an empty bar; anything else is passed on as the fill amount unchanged.
void BustBarElement::OnFillBustCount(float value) { filledBadges->fillAmount = value == -1.0f ? 0.0f : value; }

void BustBarElement::OnReset() {
    filledBadges->fillAmount = 0.0f;
    SlideElement::OnReset();
}

void ChaseEncounterBustedUIElement::OnEnable() {
    Listen(ChaseEncounterController::OnFillBust, &BustBarElement::OnFillBustCount);
}

void DynamicChaseEncounterBustedUIElement::OnEnable() {
    Listen(DynamicChaseController::OnFillBust, &BustBarElement::OnFillBustCount);
}

void ChaseEncounterCountElement::OnEnable() {
    Listen(ChaseEncounterController::OnChaseEncounterStart, &ChaseEncounterCountElement::OnStartEncounter);
}

void ChaseEncounterCountElement::OnStartEncounter(ChaseEncounterDataType& data, ChaseEncounterInteractionPoint&,
                                                  Ref<MinimapRoutes>) {
    // Cleared first, because the last chase may have lit more badges than this one will.
    for (const Ref<SceneObject>& badge : filledBadges) badge->SetActive(false);
    numberToBeFilled = data.policeStars;
    // Stars beyond the badges are not shown.
    for (int i = 0; i < filledBadges.Count() && static_cast<float>(i) < numberToBeFilled; ++i) {
        filledBadges[i]->SetActive(true);
    }
}

// The goals.

void EncounterCheckPointGoalElement::OnEnable() {
    Listen(CheckpointEncounterController::OnSetCheckPointGoalToGet, &EncounterCheckPointGoalElement::SetGoalValue);
    Listen(CheckpointEncounterController::OnSetCurrentCheckPointsValue,
           &EncounterCheckPointGoalElement::ChangeCurrentValue);
}

void EncounterCheckPointGoalElement::Start() {
    SlideElement::Start();
    currentEncounterCheckPointScore->text = "0";
}

void EncounterCheckPointGoalElement::SetGoalValue(int value) {
    // A new goal also starts the score over, so gates from an earlier course do not stay on the
    // label.
    currentEncounterCheckPointScore->text = "0";
    goalTextValueToHit->text = std::to_string(value);
}

void EncounterCheckPointGoalElement::ChangeCurrentValue(int value) {
    currentEncounterCheckPointScore->text = std::to_string(value);
}

void EncounterDriftGoalElement::OnEnable() {
    Listen(DriftEncounterContoller::OnSetDriftGoal, &EncounterDriftGoalElement::SetCurrentDriftGoal);
    Listen(DriftEncounterContoller::OnSetDriftScore, &EncounterDriftGoalElement::ChangeCurrentDriftScore);
}

void EncounterDriftGoalElement::Start() {
    SlideElement::Start();
    currentEncounterDirftScore->text = "0";
}

// Clears only the score, so a goal that was announced before the opening stays on its label.
void EncounterDriftGoalElement::Open() {
    SlideElement::Open();
    currentEncounterDirftScore->text = "0";
}

void EncounterDriftGoalElement::OnReset() {
    goalTextValueToHit->text = "0";
    currentEncounterDirftScore->text = "0";
    SlideElement::OnReset();
}

void EncounterDriftGoalElement::SetCurrentDriftGoal(float currentGoal) {
    goalToHit = currentGoal;
    goalTextValueToHit->text = PlainNumber(currentGoal);
}

void EncounterDriftGoalElement::ChangeCurrentDriftScore(float score) {
    // Decimals are cut rather than rounded: 149.9 shows as 149, so the label does not show a goal
    // of 150 as reached too early.
    currentEncounterDirftScore->text = std::to_string(TruncateToInt(score));
}

// The accept button.

void AcceptEnncounterElement::Start() {
    elementState = UIElementState::Close;
    // Kept because OnOpenButton sizes the lines again from these widths on each opening; a line
    // that is not assigned counts as 0.
    cacheFirstLine = firstLine ? firstLine->Get<UiRect>()->size.x : 0.0f;
    cacheSecondLine = secondLine ? secondLine->Get<UiRect>()->size.x : 0.0f;
}

// Also undoes DimTheButton: the animator, the lines and the control are switched on again before
// the report, so the button already answers when the panel goes on.
void AcceptEnncounterElement::OnOpenButton() {
    if (animator) animator->SetEnabled(true);
    if (background) background->Get<UiRect>()->size = Vec2(120.0f);
    if (firstLine) {
        firstLine->Get<UiRect>()->size = Vec2(cacheFirstLine);
        firstLine->SetActive(true);
    }
    if (secondLine) {
        secondLine->Get<UiRect>()->size = Vec2(cacheSecondLine);
        secondLine->SetActive(true);
    }
    button->interactable = true;
    tween::Fade(canvasGroup, 1.0f, fadeDuration);
    canvasGroup->interactable = true;
    canvasGroup->blocksPointer = true;
    OnOpenElement.Raise();
}

// The canvas group is not touched, so the button keeps its current opacity and the group's pointer
// settings.
void AcceptEnncounterElement::DimTheButton() {
    if (animator) animator->SetEnabled(false);
    if (firstLine) firstLine->SetActive(false);
    if (secondLine) secondLine->SetActive(false);
    button->interactable = false;
}

void AcceptEnncounterElement::OnCloseButton() {
    tween::Fade(canvasGroup, 0.0f, fadeDuration);
    // Input ends at once, and the report below does not wait for the fade either.
    canvasGroup->interactable = false;
    canvasGroup->blocksPointer = false;
    OnCloseElement.Raise();
}

void AcceptEnncounterElement::Open() {
    // Runs on unscaled time, so the button also appears while the game's time is stopped. The
    // button is set up, and its entry reported, only when this fade has completed.
    tween::Fade(canvasGroup, 1.0f, fadeDuration).Unscaled().OnComplete([this] { OnOpenButton(); });
}

void AcceptEnncounterElement::Close() {
    // An empty sequence completes at the next advance of the tweens, so the closing and its report
    // come after this call has returned, not inside it.
    tween::Sequence(this).OnComplete([this] { OnCloseButton(); });
}
