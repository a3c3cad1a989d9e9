#include "game/core/loading/scene_load_manger.hpp"

#include "game/core/save/save_data_manager.hpp"

namespace {

constexpr int kFirstLevelScene = 2;

}  // namespace

int SceneLoadManger::GetCurrentLevelIndex() {
    return GetNaviIndex(SceneManager::BuildListCount() - kFirstLevelScene) + kFirstLevelScene;
}

int SceneLoadManger::GetLevelIndex() { return SaveDataManager::SaveData().levelIndex; }

int SceneLoadManger::GetNaviIndex(int baseOff) { return baseOff > 0 ? GetLevelIndex() % baseOff : 0; }
