#pragma once

#include "game/core/loading/scene_table.hpp"
#include "game/core/singletons/component_singleton.hpp"

/// Loads and unloads the scene table's groups. The boot, core and other groups stay for the whole run; beside them
/// stands either the main menu or one gameplay scene, and a change between those two shows the loading screen.
///
/// There are two roads. The "Addressable" operations go by name and flag a scene as soon as it is asked for. The
/// others go by build index and leave the flags to the engine's reports.
class ScenesLoaderManager final : public ComponentSingleton<ScenesLoaderManager> {
public:
    /// After a load, once the lasting groups are all flagged: UI if the menu exists, GamePlay if a gameplay scene does.
    static inline Event<SceneType> OnActiveScene;
    static inline Event<SceneType, Scene&> SceneLoaded;
    static inline Event<> OnGamePlaySceneSetActive;

    float shortestLoadTime = 1.4f;  ///< Seconds that the loading screen stays at least.

    bool GamePlayLoaded = false;  ///< A gameplay scene has reported itself.

    /// Loaded, or on its way.
    bool IsLoaded(int buildIndex) const { return LoadedScens[buildIndex]; }
    bool IsGameplaySceneLoaded() const;

    void SetBootSceneActive();
    /// The lasting groups; then gameplay scene 0 for a new player, and the main menu for any other.
    void FirstLoadForTheScenesFromAddressable();
    void GetAllBootScenesAddressable() { LoadGroupByName(Table().bootScenes); }
    void GetAlllCoreScenesAddressable() { LoadGroupByName(Table().coreScenes); }
    void GetAllOtherScenesAddressable() { LoadGroupByName(Table().otherScenes); }
    /// `index` is a position among the gameplay scenes.
    void LoadGamePlaySceneAddressable(int index);
    /// The same, but a gameplay scene that is there already is unloaded first, also if it is that one.
    void ReloadGamePlaySceneAddressable(int index);
    void GetMainMenuSceneAddressable();
    /// The same, but a menu that is there already is built anew.
    void ReloadMainMenuSceneAddressable();

    // For a gameplay scene, to report itself.
    void LoadFromGamePlayAddressable();
    void SetGamePlaySceneLoaded(int buildIndex);
    void SetGamePlaySceneActive(int buildIndex);

    void FirstLoadForTheScenes();
    void LoadFromGamePlaye();
    void GetAllBootScenes() { LoadGroupByIndex(Table().bootScenes); }
    void GetAllCoreScenes() { LoadGroupByIndex(Table().coreScenes); }
    void GetAllOtherScenes() { LoadGroupByIndex(Table().otherScenes); }
    void GetAllOtherScene() { GetAllOtherScenes(); }
    void LoadGamePlayScene(int index);
    void GetMainMenuScene();
    void UnloadMainMenuScene() { UnloadGroupByIndex(Table().mainMenuScenes); }
    void UnloadGameplayScene() { UnloadGroupByIndex(Table().gamePlayScenes); }
    void UnloadGameplayScene(int index) { UnloadGroupByIndex({Table().gamePlayScenes[index]}); }

private:
    using Group = List<SceneData>;

    static ScenesDataScriptables& Table() { return ScenesDataScriptables::Instance(); }
    static bool CheckGamePlayIndex(int index);

    void OnCreate() override;
    void Init();
    void HandleSceneLoaded(Scene& scene);
    void HandleSceneUnloaded(Scene& scene);
    void SetFlag(int buildIndex, bool loaded);
    bool AreAllFlagged(const Group& group) const;

    void LoadLastingGroupsByName();
    SceneManager::Operation LoadByName(const SceneData& entry, bool activeScene);
    void LoadGroupByName(const Group& group);
    void ShowGroupByName(const Group& group);
    void UnloadGroupByName(const Group& group);
    void LoadGroupByIndex(const Group& group) const;
    void ShowGroupByIndex(const Group& group) const;
    void UnloadGroupByIndex(const Group& group) const;
    void ShowProgress(SceneManager::Operation load) const;

    List<bool> LoadedScens;  ///< By build index.
};
