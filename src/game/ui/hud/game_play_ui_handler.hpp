#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/ui/hud/game_play_button.hpp"

class AdsShowingUIElement;
class EndGameResultFreeRoamMenu;
class MenuBase;
class UiGroup;

/// The hub of the HUD: decides which groups show, and carries out what its buttons ask for.
/// Its pause stops time and sound, and leaves the game's state alone.
class GamePlayUIHandler final : public ComponentSingleton<GamePlayUIHandler> {
public:
    static inline Event<> OnRewardedFinished;  ///< The ad that doubles a reward is over.
    static inline Event<> PauseRccSFX;         ///< Play is covered: by the pause, a level-up or a level's result.
    static inline Event<> ResumeRccSFX;        ///< Play goes on: after a resume, a retry or a step to the next level.
    static inline Event<> OnGamePause;
    static inline Event<> OnReturnToMainMenu;      ///< The drive's sounds are to stop.
    static inline Event<> OnEndGame;               ///< The result of a free drive is up.
    static inline Event<> OnFinishRewardedTicket;  ///< The ad that pays for an encounter is over.
    static inline Event<> OnShowWinPanel;          ///< A level's win screen comes up.

    Ref<SceneObject> pausePanel;
    Ref<SceneObject> characterUI;  ///< The on-foot controls.
    Ref<SceneObject> carUI;        ///< The driving controls.
    Ref<SceneObject> pauseButton;
    Ref<SceneObject> generalGameplayUI;
    Ref<SceneObject> minimap;
    Ref<UiGroup> encounterManagerCanvasGroup;  ///< May be empty.
    Ref<UiGroup> scoreUIManagerCanvasGroup;
    Ref<UiGroup> adsCanvasGroup;                               ///< May be empty.
    Ref<EndGameResultFreeRoamMenu> endGameResultFreeRoamMenu;  ///< Empty where a drive has no result.
    Ref<MenuBase> playerBar;          ///< The player's bar over the results. Empty where there is none.
    Ref<SceneObject> endDriveButton;  ///< On the pause screen, while there is such a result and no encounter runs.
    Ref<AdsShowingUIElement> adsShowingUIElement;
    Ref<SceneObject> levelupPanel;
    Ref<SceneObject> levelUpButton;
    Ref<SceneObject> blurCanvas;
    bool useMinimap = true;

    static void HandleMainMenu();
    void HandleResume();
    void DefaultReset();

    // The end of a drive or a level.
    void HandleShowingEndGameResult();
    void HandleEndGameResultFreeMode();
    void ShowFinishedPanel() { CoverForResult(); }
    void ShowFailedPanel() { CoverForResult(); }

    void ShowLevelUpButton(const std::string& level);

    // Encounters.
    void ShowAdsPanel();
    void CloseAdsPanel();
    void OnEncounterFinishedPause() { HideAllButtons(); }
    void OnEncounterFinishedOnlyControllersDontShows() { ShowAllButControls(false); }
    void OnEncounterFinishedUnPause();

    // Modes.
    void OnStartValet() { carUI->SetActive(false); }
    void OnResetValet();
    void FreeRoamingOnAwake() { carUI->SetActive(true); }
    void FreeRoamingOnStart();
    void FreeRoamingOnReset();

private:
    void OnEnable() override;
    void Update() override;

    void ListenToModes();
    void ListenToEncounters();
    void HandleGamePlayButtonAction(GamePlayUIAction action);
    void HandlePause();
    void HandleLevelUpPanel();
    void HandleRetry();
    void HandleNextLevel();
    void AdsForticket();
    void OnInitParking() { OnStartParking(); }
    void OnStartParking();
    void OnResetParking();

    void FreezePlay();
    void CoverForResult();
    void Uncover();
    void HideAllButtons();
    void ShowAllButControls(bool shown);
    /// A result or the player's bar holds the top of the screen, or is still on its way out of it.
    bool ResultsShow() const;
    void ShowControls(bool inCar);
    void ShowMinimap(bool shown);

    bool unActiveGameplayUI = false;  ///< The pause, the level-up screen or a level's result covers the HUD.
    bool showLevelUpButton = false;   ///< A level was gained, and its screen has not been opened yet.
    bool returning = false;           ///< The HUD is back, and waits unseen for the results to leave.
};
