#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/scene/scene_manager.hpp"

/// The group of a scene; UI is the main menu.
enum class SceneType { Boot, Core, UI, GamePlay, Other, Unknown };

/// One scene of the table. Every load is additive, and happens in a later frame.
struct SceneData {
    int buildIndex = 0;
    std::string SceneName;
    SceneType sceneType = SceneType::Other;

    FIELDS(AtLeast(buildIndex, 0), Required(SceneName), sceneType)

    // Every load arrives in a later frame, so each road has one operation under two names.

    /// By name. With `activeScene` it becomes the engine's active scene as it arrives.
    SceneManager::Operation LoadCurruntSceneFromAddressable(bool activeScene) const;
    SceneManager::Operation LoadCurruntSceneFromAddressableAsync(bool activeScene) const {
        return LoadCurruntSceneFromAddressable(activeScene);
    }
    SceneManager::Operation UnLoadSceneAddressable() const { return SceneManager::Unload(SceneName); }

    /// By build index.
    SceneManager::Operation LoadCurrentScene() const { return SceneManager::Load(buildIndex); }
    SceneManager::Operation LoadAsyncCurrentScene() const { return LoadCurrentScene(); }
    /// Does nothing unless the scene is there.
    void UnLoadScene() const;
    void SetActiveScene() const;
};

/// The table of all scenes.
class ScenesDataScriptables final : public DataAsset {
public:
    /// An empty table when the content has none.
    static ScenesDataScriptables& Instance();

    List<SceneData> scene;

    FIELDS(scene)

    // The entries by group, in the table's order. A gameplay scene goes by its position in its list.
    List<SceneData> bootScenes;
    List<SceneData> coreScenes;
    List<SceneData> mainMenuScenes;
    List<SceneData> gamePlayScenes;
    List<SceneData> otherScenes;

    void OnLoaded() override;
    SceneType TypeOf(int buildIndex) const;

    static bool IsLoaded(int buildIndex) { return static_cast<bool>(SceneManager::Find(buildIndex)); }
    static bool IsLoaded(std::string_view name) { return static_cast<bool>(SceneManager::Find(name)); }

private:
    List<SceneData> Group(SceneType type) const;
};
