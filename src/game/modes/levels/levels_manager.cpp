/*
 * Keeps the current level in step with the save's index and the running mode. Valet and parking
 * events look the level up again each time, while free roaming uses its own fixed level. The
 * result screen's buttons change only the index in the save, and the next mode event picks it up.
 */
#include "game/modes/levels/levels_manager.hpp"

#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/modes/modes.hpp"

LevelsScriptableObjects& LevelsManager::GetCurrentLevel() const { return *Levels[CurrentIndex()]; }

ValetParkingLevel& LevelsManager::CurrentRecord() {
    SaveData& save = SaveDataManager::SaveData();
    return *save.levels[save.levelIndex];
}

void LevelsManager::ChangeLevelTemplate(int index) {
    // A level may be played before the level select has ever made its record, straight from a save of fewer.
    SaveDataManager::SaveData().KeepRecordsForLevels(Levels.Count());
    currentLevel = Levels[index];
    PlayerManager::SetGameMode(currentLevel->gameMode);
}

void LevelsManager::OnEnable() {
    for (Event<>* event : {&QuaystrideMode::OnModeInit, &QuaystrideMode::OnModeStart, &QuaystrideMode::OnModeReset,
                           &ParkingMode::OnModeInit, &ParkingMode::OnModeStart, &ParkingMode::OnModeReset}) {
        // The index is read when the event comes, not when listening begins, so a level chosen
        // between runs is found.
        Listen(*event, [this] { ChangeLevelTemplate(CurrentIndex()); });
    }
    for (Event<>* event :
         {&FreeRoamingMode::OnModeInit, &FreeRoamingMode::OnModeStart, &FreeRoamingMode::OnModeReset}) {
        Listen(*event, [this] { currentLevel = freeRoaming; });
    }
}

int LevelsManager::CurrentIndex() const {
    const int index = SaveDataManager::SaveData().levelIndex;
    return Levels.HasIndex(index) ? index : 0;
}

void SwitchBetweenScenes::ReturnToMainMenu() {
    SaveData& save = SaveDataManager::SaveData();
    // The index may still change later, so the flag is cleared on the level being left.
    save.levels[save.levelIndex]->isThisLevelOpen = false;
    ScenesLoaderManager::Instance()->GetMainMenuScene();
}

void SwitchBetweenScenes::GoToNextLevel() {
    SaveData& save = SaveDataManager::SaveData();
    // With 10 levels, index 9 leads to 10 % 10, which is 0.
    Button_GoToLevel((save.levelIndex + 1) % LevelsManager::Instance()->Levels.Count());
    // Read after the call above has moved the index, so this is the new level.
    save.lastLevelOpened = save.levelIndex;
}

void SwitchBetweenScenes::Button_GoToLevel(int index) {
    SaveData& save = SaveDataManager::SaveData();
    ++save.levels[index]->attemptsInlevel;
    save.levelIndex = index;
}
