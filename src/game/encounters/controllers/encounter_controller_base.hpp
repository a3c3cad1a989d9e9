#pragma once

#include "engine/scene/component.hpp"
#include "game/core/pause/pausable.hpp"

class AcceptEnncounterElement;
class CarController;
class EncounterDataTypeBase;
class EncounterInGamePanel;
class EncounterInteractionPointBase;
class EncounterLogElement;
class EncounterPopUpPanel;
class EncountersEndMenu;
class TimerEncounterElement;
class UiGroup;

class IEncounterController {
public:
    virtual void OnPopUpClose() = 0;
    virtual void OpenPopUpEncounterElement(Ref<EncounterDataTypeBase> data) = 0;
    virtual void HandleOnAccept(Ref<EncounterDataTypeBase> data) = 0;
    virtual void HandleOnRetry(Ref<EncounterDataTypeBase> data) = 0;
    virtual void HandleOnResume(Ref<EncounterDataTypeBase> data) = 0;
    virtual void HandleHittingGoal(Ref<EncounterDataTypeBase> data) = 0;
    virtual void HandleClosePanel(Ref<EncounterDataTypeBase> data) = 0;
    virtual void HandleFail(Ref<EncounterDataTypeBase> data) = 0;
    virtual void SetEncounterData(Ref<EncounterDataTypeBase> data, Ref<EncounterInteractionPointBase> point) = 0;
    virtual void OnReset() = 0;

protected:
    virtual ~IEncounterController() = default;
};

/// What the controllers of all kinds of planned encounter share. Every controller hears every step of the manager and
/// acts only on definitions of its own kind; the base holds the offer, the presentations of accept, retry, win, fail
/// and resume, and the procedures that the kinds call.
class EncounterControllerBase : public Component, public IEncounterController, public IEncounterPause {
public:
    static inline Event<> OnEncounterPauseFinished;  ///< The result is up, and the car is to be held.
    static inline Event<> OnEncounterUnPauseFinished;
    static inline Event<Ref<EncounterDataTypeBase>, EncounterControllerBase&> OnEncounterWins;
    static inline Event<Ref<EncounterDataTypeBase>, EncounterControllerBase&> OnEncounterLose;
    static inline Event<> OnEnableTrafficBotsArounds;
    static inline Event<> OnDisableTrafficBotsArounds;  ///< Traffic is to leave while the encounter runs.
    static inline Event<> OnCloseAccept;                ///< The offer has gone.

    Ref<EncounterDataTypeBase> baseEncounterDataType;  ///< Offered last to this controller.
    Ref<EncountersEndMenu> failMenu;                   ///< May be empty on the speed camera.
    Ref<TimerEncounterElement> timerEncounterElement;
    Ref<EncounterPopUpPanel> popUpEncounterElement;
    Ref<EncounterInGamePanel> encounterInGamePanel;
    bool pauseTheGameWhenFinished = false;  ///< Holds the car and hides the controls under a result.
    Ref<EncounterLogElement> encounterLogElement;
    Ref<EncountersEndMenu> winMenu;
    Ref<SceneObject> particleEffect;  ///< Shown at accept for `particleEffectDeley` seconds.
    Ref<UiGroup> blackoutCanvasGroup;
    Ref<AcceptEnncounterElement> acceptEnncounterElement;
    float timerForStartEncounterButton = 3.0f;  ///< Seconds the offer stays once the car has left the point.
    float particleEffectDeley = 1.5f;           ///< Seconds.
    float m_TimerForStartEncounterButton = 0.0f;
    Ref<CarController> currentPlayerCar;
    bool startCountingToClose = false;

    // IEncounterController, in its order.
    void OnPopUpClose() override;
    void OpenPopUpEncounterElement(Ref<EncounterDataTypeBase> data) override;
    void HandleOnAccept(Ref<EncounterDataTypeBase> data) override;
    void HandleOnRetry(Ref<EncounterDataTypeBase> data) override;
    void HandleOnResume(Ref<EncounterDataTypeBase> data) override;
    void HandleHittingGoal(Ref<EncounterDataTypeBase> data) override;
    void HandleClosePanel(Ref<EncounterDataTypeBase> data) override;
    void HandleFail(Ref<EncounterDataTypeBase> data) override;
    void SetEncounterData(Ref<EncounterDataTypeBase> data, Ref<EncounterInteractionPointBase> point) override;
    void OnReset() override {}

    virtual void OnPlayerEnter();
    virtual void OnExistCloseUI() { startCountingToClose = true; }
    virtual void OnCloseUI();
    virtual void EncounterBlackout();
    virtual void CloseUIAfter() {}
    virtual void OnFailEncounter() {}
    virtual void OnWinEncounter() {}
    virtual void AcceptHandler(bool open);

    // IEncounterPause: the count-down stands still.
    void Pause() override;
    void Resume() override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override { CloseCountDown(); }

    void CloseCountDown();
    Routine StopFXAfterDelay(float seconds);
    /// Reports the result, to the manager.
    void ReportWin(Ref<EncounterDataTypeBase> data);
    void ReportLoss(Ref<EncounterDataTypeBase> data);
    /// Places the car at `start`, at rest; with its rotation too when `turn`.
    void PlaceCar(const Transform& start, bool turn) const;
    /// Stops the car at the end; the full form also clears the driver's pedals.
    void StopCar(bool full) const;
    void CloseMenuIfOpen(const Ref<EncountersEndMenu>& menu) const;
    void ClosePopUpIfOpen() const;
    void CloseInGamePanelIfOpen() const;
};
