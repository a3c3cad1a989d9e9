#pragma once

#include "game/traffic/roads/minimap_routes.hpp"
#include "game/ui/framework/elements/slide_element.hpp"

class Animator;
class Control;
class ChaseEncounterDataType;
class ChaseEncounterInteractionPoint;
class Image;
class Label;

class UiGroup;

// The elements of the encounter panels. The plain ones only slide.

class PopUpEncounterElement final : public SlideElement {};
class ImportantEncounterElement final : public SlideElement {};
class DeclineEncounterElement final : public SlideElement {};
class DynamicChaseEncounterCountElement final : public SlideElement {};

/// A slide element that is named on the screen; its text is set where it is built.
class EncounterPanelName final : public SlideElement {
public:
    Ref<Label> panelText;
    void Open() override { OnOpenElement.Raise(); }
};

/// Never moves.
class EncounterNameOfPanelElement final : public SlideElement {
public:
    Ref<Label> levelNumberValue;
    void Open() override { OnOpenElement.Raise(); }
    void Close() override { OnCloseElement.Raise(); }
};

/// The count-down of a chase, a checkpoint course or a drift. It counts from `timerValueToStart`, which the
/// controllers write, and only from its turn in the panel: a value left from an earlier encounter never ends a new
/// one.
class TimerEncounterElement : public SlideElement {
public:
    Event<> OnTimerFinished;  ///< Once a count, when it reaches zero.

    Ref<Label> timeValueText;
    float timerValueToStart = 0.0f;       ///< Seconds.
    float CurrentTimerValue = kInfinity;  ///< Seconds left; infinite while no count runs.
    bool startTimer = false;
    float minutes = 0.0f;
    float seconds = 0.0f;

    TimerEncounterElement() { durationToMove = 0.1f; }

    void Open() override;
    void HandleOnOpen() override;
    void Close() override;
    void HandleOnClose() override;
    void OnReset() override;
    /// The label from CurrentTimerValue, as mm:ss; an infinite value leaves the label as it is.
    void TimeConverter();

protected:
    void OnEnable() override { Idle(); }
    void OnDisable() override { Idle(); }
    void Start() override;
    void Update() override;
    virtual void Finish();
    void Idle();
};

/// A second count-down that only a panel's lists drive. It counts from the value it holds.
class ChaseTimerEncounterElement final : public TimerEncounterElement {
public:
    static inline Event<> OnTimerFinished;

    void Open() override;
    void HandleOnOpen() override;
    void Close() override;
    void OnReset() override;

private:
    void OnEnable() override {}
    void OnDisable() override {}
    void Finish() override;
};

/// The race clock: it counts up from the end of the start count-down, and tells the time of each arrival.
class RaceTimeEncounterElement final : public SlideElement {
public:
    static inline Event<float> OnFinishedTime;

    Ref<Label> timeValueText;
    float timerValueToStart = 0.0f;
    float CurrentTimerValue = 0.0f;
    bool startCounting = false;
    float minutes = 0.0f;
    float seconds = 0.0f;

    RaceTimeEncounterElement() { durationToMove = 0.1f; }

    void Open() override;
    void HandleOnOpen() override;
    void Close() override { SlideElement::Close(); }
    void OnReset() override;
    void StartTheTimer() { startCounting = true; }
    void SetTime() { OnFinishedTime.Raise(CurrentTimerValue); }
    void TimeConverter();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
};

/// The player's place in a race.
class RaceEncounterPlayerPos final : public SlideElement {
public:
    Ref<Label> playerPosValueText;
    int playerPosValue = 0;  ///< From 1; written by the race.
    int currentPlayerPosValue = 0;
    Ref<Label> racersText;  ///< Optional: "/ 3", of how many race.
    int racers = 0;         ///< The player among them; written by the race.

    RaceEncounterPlayerPos() { durationToMove = 0.1f; }
    void Open() override;

private:
    void Update() override;

    int shownRacers = -1;
};

/// The bust bar of a chase: `Listen` is the controller's event that feeds it.
class BustBarElement : public SlideElement {
public:
    Ref<Image> filledBadges;

    BustBarElement() { durationToMove = 0.1f; }
    void OnFillBustCount(float value);
    void OnReset() override;

protected:
    void Start() override;
};

class ChaseEncounterBustedUIElement final : public BustBarElement {
    void OnEnable() override;
};
class DynamicChaseEncounterBustedUIElement final : public BustBarElement {
    void OnEnable() override;
};

/// The police stars of a chase.
class ChaseEncounterCountElement final : public SlideElement {
public:
    List<Ref<SceneObject>> filledBadges;
    List<Ref<SceneObject>> nonFilledBadges;
    float numberToBeFilled = 0.0f;

    ChaseEncounterCountElement() { durationToMove = 0.1f; }
    void OnStartEncounter(ChaseEncounterDataType& data, ChaseEncounterInteractionPoint& point,
                          Ref<MinimapRoutes> route);

private:
    void OnEnable() override;
};

/// Gates passed, of those to pass.
class EncounterCheckPointGoalElement final : public SlideElement {
public:
    Ref<Label> goalTextValueToHit;
    Ref<Label> currentEncounterCheckPointScore;

    EncounterCheckPointGoalElement() { durationToMove = 0.1f; }
    void SetGoalValue(int value);
    void ChangeCurrentValue(int value);

private:
    void OnEnable() override;
    void Start() override;
};

class EncounterGoalElement : public SlideElement {
public:
    EncounterGoalElement() { durationToMove = 0.1f; }
};

/// The drift score, of the goal.
class EncounterDriftGoalElement final : public EncounterGoalElement {
public:
    Ref<Label> goalTextValueToHit;
    Ref<Label> currentEncounterDirftScore;
    float goalToHit = 0.0f;

    void Open() override;
    void OnReset() override;
    void SetCurrentDriftGoal(float currentGoal);
    void ChangeCurrentDriftScore(float score);

private:
    void OnEnable() override;
    void Start() override;
};

/// The accept button of an offer. It fades in and out, and a dimmed one shows but does nothing.
class AcceptEnncounterElement final : public UIElementBase {
public:
    Ref<UiGroup> canvasGroup;
    Ref<Animator> animator;  ///< Calls for a press; still on a dimmed button.
    Ref<SceneObject> background;
    Ref<SceneObject> firstLine;
    Ref<SceneObject> secondLine;
    Ref<Control> button;  ///< Dimmed: shown, and answering nothing.
    float cacheFirstLine = 0.0f;
    float cacheSecondLine = 0.0f;

    void OnOpenButton();
    void DimTheButton();
    void OnCloseButton();

    void Open() override;
    void HandleOnOpen() override { OpenFinished(); }
    void Close() override;
    void HandleOnClose() override { CloseFinished(); }

private:
    void Start() override;
};
