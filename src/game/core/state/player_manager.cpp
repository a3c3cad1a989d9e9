/*
 * Keeps a gameplay scene in step with GameManager. Its state, mode and car events come in through
 * the listeners set in OnEnable; the state is copied into this object and the entered car is
 * published to the scene, while wins, losses and replays go out as requests to GameManager. Start
 * counts the attempt in the save and then sets up the lives, which a replay sets up again.
 */
#include "game/core/state/player_manager.hpp"

#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/core/state/level_progression.hpp"
#include "game/core/state/number_texts.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"

namespace {

constexpr int kNumberTextCount = 30'000;

// An index outside the list, such as one saved when there were more levels, falls back to 0, and
// lastLevelOpened then takes the corrected index. The list must hold at least one level.
void CountAttempt(SaveData& save) {
    if (!save.levels.HasIndex(save.levelIndex)) save.levelIndex = 0;
    ValetParkingLevel& level = *save.levels[save.levelIndex];
    ++level.attemptsInlevel;
    level.isThisLevelOpen = true;
    save.lastLevelOpened = save.levelIndex;
}

}  // namespace

void PlayerManager::OnCreate() {
    ComponentSingleton::OnCreate();
    ChangeCurrentGameMode.Raise();
    // Read before Init is raised, so that its listeners find the flag set. Start reads it again if
    // the settings exist by then, and otherwise this value stands.
    usingTimer = GameStatesticsManager::IsInitialized() && GameStatesticsManager::Instance()->UsingTimer();
    Init.Raise();
}

void PlayerManager::OnEnable() {
    Listen(GameManager::GameStateChanged, &PlayerManager::HandleGameStateChanged);
    Listen(GameManager::GameModeChange, &PlayerManager::SetGameMode);
    Listen(EnterExitCharacter::OnVehicleEntered,
           [this](EnterExitCharacter&, EnterableVehicle& vehicle) { HandleCarEntered(vehicle.Car()); });
    Listen(SceneManager::OnSceneLoaded, &PlayerManager::HandleSceneLoaded);
}

void PlayerManager::Start() {
    numberTextArray = MakeNumberTexts(kNumberTextCount);
    if (const auto loader = ScenesLoaderManager::Instance()) loader->LoadFromGamePlayAddressable();
    if (const auto settings = GameStatesticsManager::Instance()) usingTimer = settings->UsingTimer();
    CountAttempt(SaveDataManager::SaveData());
    ResetSystems();
}

// Runs at Start and on each change to RePlaying. A replay therefore refills the lives and reports
// a new start to analytics, but adds no attempt to the save, since only Start calls CountAttempt.
void PlayerManager::ResetSystems() {
    ResetCommands();
    const auto settings = GameStatesticsManager::Instance();
    SetTotalHitsLeft(settings ? settings->PlayerLives() : kDefaultHits);
    ReportLevelProgression(online::analytics::Progression::Start);
}

void PlayerManager::HandleGameStateChanged(GameState state, GameState /*oldState*/) {
    SetGameState(state);
    if (state == GameState::RePlaying) ResetSystems();
}

void PlayerManager::HandleCarEntered(CarController& car) {
    curruntEnterdCar = car.GetTransform();
    currentPlayerCar = car;
    // Raised last, so that listeners can already read the car and its transform.
    OnCarSpawned.Raise();
}

void PlayerManager::HandleSceneLoaded(Scene& scene) {
    SceneManager::SetActive(scene);
    const auto loader = ScenesLoaderManager::Instance();
    if (!loader) return;
    loader->SetGamePlaySceneLoaded(scene.buildIndex);
    loader->SetGamePlaySceneActive(scene.buildIndex);
}

GameModeEnum PlayerManager::GetGameMode() {
    return GameManager::IsInitialized() ? GameManager::GetCurruntGameMode() : GameModeEnum::FreeRoaming;
}

void PlayerManager::SetGameMode(GameModeEnum mode) {
    // This method also hears GameModeChange, so the comparison stops a mode that GameManager
    // already holds from being set on it again.
    if (GameManager::IsInitialized() && mode != GetGameMode()) GameManager::Instance()->SetGameMode(mode);
}

void PlayerManager::PlayerWin() { GameManager::Instance()->PreGameEnd(true); }

void PlayerManager::PlayerLose() { GameManager::Instance()->PreGameEnd(false); }

void PlayerManager::Replay() { GameManager::Instance()->RePlay(); }

void PlayerManager::GamePrepare() { GameManager::Instance()->Prepare(); }

void PlayerManager::ResetCommands() { GameManager::RestoreTimeScale(); }
