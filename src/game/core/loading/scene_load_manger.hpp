#pragma once

#include "engine/scene/scene_manager.hpp"
#include "game/core/singletons/component_singleton.hpp"

/// Loads a level's scene by its build index, past ScenesLoaderManager.
class SceneLoadManger final : public ComponentSingleton<SceneLoadManger> {
public:
    static void LoadNextLevle(LoadMode mode) { LoadNextLevle(GetCurrentLevelIndex(), mode); }
    static void LoadNextLevle(int sceneIndex, LoadMode mode) { SceneManager::Load(sceneIndex, mode); }

    /// The build index of the saved level: the levels go round the scenes that follow boot and core.
    static int GetCurrentLevelIndex();
    static int GetLevelIndex();
    static int GetNaviIndex(int baseOff);
};
