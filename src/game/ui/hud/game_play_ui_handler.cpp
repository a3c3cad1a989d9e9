/*
 * Turns button presses, mode events and encounter events into which HUD groups show, and into time
 * scale and sound. OnEnable subscribes the handlers, and most of them go through a few shared
 * helpers at the end. FreezePlay and CoverForResult set unActiveGameplayUI and Uncover clears it,
 * so whatever covers the HUD needs a way back that reaches Uncover. Update applies that flag each
 * frame, and it also finishes a return that ShowAllButControls has put off while results are on
 * screen.
 */
#include "game/ui/hud/game_play_ui_handler.hpp"

#include "engine/audio/audio.hpp"
#include "engine/canvas/canvas.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/pause/pause_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/encounters/controllers/camera_encounter_controller.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controller_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/modes/game_play_menus.hpp"
#include "game/modes/highway/high_way_game_mode_manager.hpp"
#include "game/modes/levels/win_game_over_test.hpp"
#include "game/modes/modes.hpp"
#include "game/progression/reputation/rep_handler.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/hud/highway/high_way_ui_handler.hpp"
#include "game/ui/hud/widgets/ads_showing_ui_element.hpp"
#include "game/ui/hud/widgets/control_choice.hpp"
#include "game/ui/hud/widgets/flashes.hpp"
#include "kits/car/enter_exit.hpp"

namespace {

// Hides a group without deactivating its object. Input is switched along with the alpha, because a
// merely transparent group would still catch presses.
void Show(Ref<UiGroup> group, bool shown) {
    if (!group) return;
    group->alpha = shown ? 1.0f : 0.0f;
    group->interactable = group->blocksPointer = shown;
}

template <class Manager>
bool IsBusy() {
    // A scene without this manager counts as not busy; with one, any state but OpenForEncounter
    // counts as busy.
    const Ref<Manager> manager = Manager::Instance();
    return manager && manager->GetCurrentPlayerEncounterState() != EncounterState::OpenForEncounter;
}

bool IsInEncounter() { return IsBusy<EncounterControllersManager>() || IsBusy<DynamicEncounterControllersManager>(); }

bool IsWrecked() {
    const Ref<HighWayGameModeManager> highway = HighWayGameModeManager::Instance();
    return highway && highway->playerLose;
}

/// With no ad ready the request is dropped.
void ShowAdThen(std::function<void()> reward) {
    // The reward goes to the ad manager and is lost with a dropped request, so callers must not
    // count on it having run when this returns.
    if (MaxAdsManager::instance->IsInterstitialReady()) MaxAdsManager::instance->ShowIntrestitialAds(std::move(reward));
}

}  // namespace

void GamePlayUIHandler::OnEnable() {
    Listen(GamePlayButton::OnButtonClicked, &GamePlayUIHandler::HandleGamePlayButtonAction);
    Listen(WinGameOverTest::ShowFinishedPanel, &GamePlayUIHandler::ShowFinishedPanel);
    Listen(WinGameOverTest::ShowLostPanel, &GamePlayUIHandler::ShowFailedPanel);
    Listen(HighWayGameModeManager::OnPlayerReplay, &GamePlayUIHandler::OnEncounterFinishedUnPause);
    Listen(HighWayUIHandler::OnShowingRetryPanel, &GamePlayUIHandler::HideAllButtons);
    Listen(HighWayUIHandler::OnShowEndResult, &GamePlayUIHandler::HandleShowingEndGameResult);
    Listen(RepHandler::OnLevelUp, &GamePlayUIHandler::ShowLevelUpButton);
    ListenToModes();
    ListenToEncounters();
}

void GamePlayUIHandler::ListenToModes() {
    Listen(ValetGamePlayUI::OnModeStart, &GamePlayUIHandler::OnStartValet);
    Listen(ValetGamePlayUI::OnModeReset, &GamePlayUIHandler::OnResetValet);
    Listen(ParkingModeUI::OnModeInit, &GamePlayUIHandler::OnInitParking);
    Listen(ParkingModeUI::OnModeStart, &GamePlayUIHandler::OnStartParking);
    Listen(ParkingModeUI::OnModeReset, &GamePlayUIHandler::OnResetParking);
    Listen(FreeRoamingMode::OnModeInit, &GamePlayUIHandler::FreeRoamingOnAwake);
    Listen(FreeRoamingMode::OnModeStart, &GamePlayUIHandler::FreeRoamingOnStart);
    Listen(FreeRoamingMode::OnModeReset, &GamePlayUIHandler::FreeRoamingOnReset);
}

void GamePlayUIHandler::ListenToEncounters() {
    using Hub = GamePlayUIHandler;
    Listen(EncounterControllerBase::OnEncounterPauseFinished, &Hub::OnEncounterFinishedPause);
    Listen(DynamicEncounterControllerBase::OnEncounterPauseFinished, &Hub::OnEncounterFinishedPause);
    Listen(CameraEncounterController::OnCameraEncounterFinished, &Hub::OnEncounterFinishedOnlyControllersDontShows);
    Listen(EncounterControllerBase::OnEncounterUnPauseFinished, &Hub::OnEncounterFinishedUnPause);
    Listen(DynamicEncounterControllerBase::OnEncounterUnPauseFinished, &Hub::OnEncounterFinishedUnPause);
    Listen(CameraEncounterController::OnCameraEncounterResume, &Hub::OnEncounterFinishedUnPause);
    Listen(EncounterControllersManager::ShowAdPanel, &Hub::ShowAdsPanel);
    Listen(EncounterControllerBase::OnCloseAccept, &Hub::CloseAdsPanel);
    Listen(AdsShowingUIElement::OnClickAdsForTicket, &Hub::AdsForticket);
}

void GamePlayUIHandler::Update() {
    // Once the results have left, this call finds ResultsShow false, clears `returning` and
    // restores the alphas, so it does not repeat on later frames.
    if (returning && !ResultsShow()) ShowAllButControls(true);
    // Written each frame, so the flag decides: a direct SetActive on this object elsewhere lasts
    // only until the next Update.
    generalGameplayUI->SetActive(!unActiveGameplayUI);
    if (EncounterControllersManager::IsInitialized()) {
        // The gained level stays on record through an encounter or a cover, and the button appears
        // when both are over.
        levelUpButton->SetActive(showLevelUpButton && !unActiveGameplayUI && !IsInEncounter());
    } else {
        levelUpButton->SetActive(!IsWrecked());
    }
}

void GamePlayUIHandler::HandleGamePlayButtonAction(GamePlayUIAction action) {
    switch (action) {
        case GamePlayUIAction::Pause: HandlePause(); break;
        case GamePlayUIAction::MainMenu: HandleMainMenu(); break;
        case GamePlayUIAction::Retry: HandleRetry(); break;
        case GamePlayUIAction::NextLevel: HandleNextLevel(); break;
        case GamePlayUIAction::Enter: ShowControls(true); break;
        case GamePlayUIAction::Exit: ShowControls(false); break;
        case GamePlayUIAction::Resume: HandleResume(); break;
        case GamePlayUIAction::ShowRewardedAds: ShowAdThen([] { OnRewardedFinished.Raise(); }); break;
        case GamePlayUIAction::EndGameResultFreeMode: HandleShowingEndGameResult(); break;
        case GamePlayUIAction::LevelUpPanel: HandleLevelUpPanel(); break;
        default: break;
    }
}

// Pausing.

void GamePlayUIHandler::HandlePause() {
    PauseRccSFX.Raise();
    blurCanvas->SetActive(true);
    endDriveButton->SetActive(endGameResultFreeRoamMenu && !IsInEncounter());
    pausePanel->SetActive(true);
    FreezePlay();
    Show(adsCanvasGroup, false);
}

void GamePlayUIHandler::HandleLevelUpPanel() {
    // Opening the screen spends the flag, so where encounters are managed the button stays away
    // after the resume until another level is gained.
    showLevelUpButton = false;
    levelUpButton->SetActive(false);
    levelupPanel->SetActive(true);
    FreezePlay();
    PauseRccSFX.Raise();
    OnReturnToMainMenu.Raise();
}

void GamePlayUIHandler::FreezePlay() {
    OnGamePause.Raise();
    // This also clears `returning`; otherwise Update could bring the HUD back over the pause once
    // the results had left.
    HideAllButtons();
    GamePlayControllerChoice::Instance()->Check();
    unActiveGameplayUI = true;
    audio::SetPaused(true);
    Time::SetScale(0.0f);
    // HideAllButtons leaves the encounter group as it is, so it has to be hidden separately.
    Show(encounterManagerCanvasGroup, false);
}

// The one way back from both the pause and the level-up screen. It closes both panels, so it need
// not know which of them was open.
void GamePlayUIHandler::HandleResume() {
    blurCanvas->SetActive(false);
    levelupPanel->SetActive(false);
    Uncover();
    audio::SetPaused(false);
    ResumeRccSFX.Raise();
    GameManager::RestoreTimeScale();
    if (DriverSeat::Get().activePlayerInCar) {
        ShowControls(true);
    } else {
        // FreezePlay does not touch characterUI, so after a pause on foot only the driving
        // controls have to be put away.
        carUI->SetActive(false);
    }
    ShowAllButControls(true);
    Show(encounterManagerCanvasGroup, true);
    Show(adsCanvasGroup, true);
}

void GamePlayUIHandler::DefaultReset() {
    pauseButton->SetActive(true);
    GameManager::RestoreTimeScale();
}

// Leaving and replaying.

void GamePlayUIHandler::HandleMainMenu() {
    OnReturnToMainMenu.Raise();
    // Time scale and sound pause are global, not part of the scene, so a pause left in place would
    // carry over into the main menu.
    GameManager::RestoreTimeScale();
    audio::SetPaused(false);

    SaveData& save = SaveDataManager::SaveData();
    // An index outside the list, as with an empty one, closes no level, and the save goes ahead.
    if (save.levels.HasIndex(save.levelIndex)) save.levels[save.levelIndex]->isThisLevelOpen = false;
    SaveDataManager::Save();

    // Running tweens may hold objects of the scene that is about to be left, as the slide of an
    // encounter notice does, so they are dropped before loading starts.
    tween::Clear();
    PlayerManager::ResetCommands();
    PlayerManager::GamePrepare();
    ScenesLoaderManager::Instance()->GetMainMenuSceneAddressable();
}

void GamePlayUIHandler::HandleRetry() {
    DefaultReset();
    tween::Clear();
    PlayerManager::Replay();
    audio::SetVolume(1.0f);
    DamagePanel::Instance()->OnReset();
    HandleResume();
    // CoverForResult hides characterUI and HandleResume does not bring it back on foot, so the
    // controls are chosen again here, after the replay.
    ShowControls(DriverSeat::Get().activePlayerInCar);
}

void GamePlayUIHandler::HandleNextLevel() {
    SaveData& save = SaveDataManager::SaveData();
    // Past the last level it wraps to the first: with 10 levels, index 8 becomes 9, and 9 becomes
    // 0. The new index is saved before HandleRetry starts the replay.
    save.levelIndex = save.levels.HasIndex(save.levelIndex + 1) ? save.levelIndex + 1 : 0;
    SaveDataManager::Save();
    HandleRetry();
}

// Results.

void GamePlayUIHandler::HandleShowingEndGameResult() {
    HideAllButtons();
    OnReturnToMainMenu.Raise();
    HandleEndGameResultFreeMode();
}

void GamePlayUIHandler::HandleEndGameResultFreeMode() {
    levelupPanel->SetActive(false);
    pausePanel->SetActive(false);
    ShowMinimap(false);
    blurCanvas->SetActive(true);

    // The result counts up on game time and with sound, so it is the cars that are held instead.
    GameManager::RestoreTimeScale();
    audio::SetPaused(false);
    PauseManager::Instance()->OnEndResultPause();

    endGameResultFreeRoamMenu->Owner().SetActive(true);
    endGameResultFreeRoamMenu->Open();
    OnEndGame.Raise();
}

// Unlike FreezePlay, this leaves time and sound alone.
void GamePlayUIHandler::CoverForResult() {
    for (const Ref<SceneObject>& hidden : {characterUI, carUI, pauseButton, generalGameplayUI})
        hidden->SetActive(false);
    blurCanvas->SetActive(true);
    PauseRccSFX.Raise();
    // Without the flag, the next Update would switch generalGameplayUI on again.
    unActiveGameplayUI = true;
}

void GamePlayUIHandler::ShowLevelUpButton(const std::string& /*level*/) {
    // Set even during an encounter, when the button itself is held back, so that Update can show
    // it later.
    showLevelUpButton = true;
    if (!IsInEncounter()) levelUpButton->SetActive(!IsWrecked());
}

// Encounters.

void GamePlayUIHandler::ShowAdsPanel() {
    // The object is switched on before Open and off only after Close, so both calls work on an
    // active object.
    adsShowingUIElement->Owner().SetActive(true);
    adsShowingUIElement->Open();
}

void GamePlayUIHandler::CloseAdsPanel() {
    adsShowingUIElement->Close();
    adsShowingUIElement->Owner().SetActive(false);
}

void GamePlayUIHandler::AdsForticket() {
    // The ad can outlast this hub, so the callback holds a reference and tests it. The ticket
    // event is raised either way; only closing the panel needs the hub.
    ShowAdThen([self = Ref<GamePlayUIHandler>(this)] {
        OnFinishRewardedTicket.Raise();
        if (self) self->CloseAdsPanel();
    });
}

void GamePlayUIHandler::OnEncounterFinishedUnPause() {
    ShowAllButControls(true);
    // If a result is still leaving, the call above has set the alpha of this layer's group to 0,
    // so the controls become active but stay unseen.
    carUI->SetActive(true);
}

// Modes.

void GamePlayUIHandler::OnResetValet() {
    Uncover();
    carUI->SetActive(false);
}

void GamePlayUIHandler::OnStartParking() {
    // Must clear the flag before generalGameplayUI is switched on below, or the next Update would
    // switch it off again.
    Uncover();
    carUI->SetActive(true);
    generalGameplayUI->SetActive(true);
}

void GamePlayUIHandler::OnResetParking() {
    Uncover();
    ShowControls(true);
}

void GamePlayUIHandler::FreeRoamingOnStart() {
    carUI->SetActive(true);
    Show(encounterManagerCanvasGroup, true);
    Show(scoreUIManagerCanvasGroup, true);
}

void GamePlayUIHandler::FreeRoamingOnReset() {
    // Parking's reset serves here too: it uncovers the HUD and puts the driving controls in place
    // of the on-foot ones.
    OnResetParking();
    FreeRoamingOnStart();
    if (endGameResultFreeRoamMenu) endGameResultFreeRoamMenu->Owner().SetActive(false);
}

// What shows.

void GamePlayUIHandler::Uncover() {
    pauseButton->SetActive(true);
    pausePanel->SetActive(false);
    unActiveGameplayUI = false;
}

// Leaves characterUI and generalGameplayUI alone; callers that cover the HUD see to the latter
// through unActiveGameplayUI.
void GamePlayUIHandler::HideAllButtons() {
    ShowAllButControls(false);
    carUI->SetActive(false);
}

// Asked to show while a result is up, it activates the pause button and minimap at alpha 0 and
// keeps the encounter and score groups hidden; Update calls it again when the result has gone, and
// the alphas become 1. Asked to hide, it cancels any such wait.
void GamePlayUIHandler::ShowAllButControls(bool shown) {
    // Seen at once, the controls, the minimap and the balances would cross the result and the player's bar on their
    // way out, and the offer of a point that the car still stands in would come down over them. Until those have
    // left, the controls and their keys work unseen.
    returning = shown && ResultsShow();
    for (const Ref<SceneObject>& layer : {carUI, minimap, pauseButton}) {
        // Only the alpha changes, unlike in Show, so the layer still takes input. An empty layer,
        // or one without a group, is passed over.
        if (const Ref<UiGroup> group = layer ? layer->Get<UiGroup>() : nullptr) group->alpha = returning ? 0.0f : 1.0f;
    }
    // Only a call to show touches this group; a call to hide leaves it as it was.
    if (shown) Show(encounterManagerCanvasGroup, !returning);
    Show(scoreUIManagerCanvasGroup, shown && !returning);
    pauseButton->SetActive(shown);
    ShowMinimap(shown);
}

bool GamePlayUIHandler::ResultsShow() const {
    return EncountersEndMenu::AnyShows() || (playerBar && playerBar->IsOpen());
}

void GamePlayUIHandler::ShowControls(bool inCar) {
    carUI->SetActive(inCar);
    characterUI->SetActive(!inCar);
}

void GamePlayUIHandler::ShowMinimap(bool shown) {
    // With useMinimap off the minimap is not touched at all, so it is not hidden here either.
    if (useMinimap) minimap->SetActive(shown);
}
