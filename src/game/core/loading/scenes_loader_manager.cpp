#include "game/core/loading/scenes_loader_manager.hpp"

#include "game/core/loading/progress_bar_controller.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/ui/menus/main_menu_manager.hpp"

void ScenesLoaderManager::OnCreate() {
    ComponentSingleton::OnCreate();
    SceneManager::KeepAcrossScenes(Owner());
    Init();
}

void ScenesLoaderManager::Init() {
    LoadedScens.Resize(Table().scene.Count());
    for (const Ref<Scene>& scene : SceneManager::Loaded()) SetFlag(scene->buildIndex, true);
    SceneManager::OnSceneLoaded.Subscribe(this, &ScenesLoaderManager::HandleSceneLoaded);
    SceneManager::OnSceneUnloaded.Subscribe(this, &ScenesLoaderManager::HandleSceneUnloaded);
}

void ScenesLoaderManager::HandleSceneLoaded(Scene& scene) {
    if (scene.buildIndex < 0) return;
    if (scene.buildIndex > 0) SetFlag(scene.buildIndex, true);
    if (AreAllFlagged(Table().bootScenes) && AreAllFlagged(Table().coreScenes) && AreAllFlagged(Table().otherScenes)) {
        if (MainMenuManager::IsInitialized()) OnActiveScene.Raise(SceneType::UI);
        if (PlayerManager::IsInitialized()) OnActiveScene.Raise(SceneType::GamePlay);
    }
    SceneLoaded.Raise(Table().TypeOf(scene.buildIndex), scene);
}

void ScenesLoaderManager::HandleSceneUnloaded(Scene& scene) { SetFlag(scene.buildIndex, false); }

void ScenesLoaderManager::SetFlag(int buildIndex, bool loaded) {
    if (LoadedScens.HasIndex(buildIndex)) LoadedScens[buildIndex] = loaded;
}

bool ScenesLoaderManager::AreAllFlagged(const Group& group) const {
    return std::ranges::all_of(group, [this](const SceneData& entry) { return IsLoaded(entry.buildIndex); });
}

bool ScenesLoaderManager::IsGameplaySceneLoaded() const {
    const auto isFlagged = [this](const SceneData& entry) { return IsLoaded(entry.buildIndex); };
    return std::ranges::any_of(Table().gamePlayScenes, isFlagged);
}

bool ScenesLoaderManager::CheckGamePlayIndex(int index) {
    if (Table().gamePlayScenes.HasIndex(index)) return true;
    Log::Error("There is no gameplay scene {}", index);
    return false;
}

// By name.

void ScenesLoaderManager::SetBootSceneActive() {
    for (const SceneData& entry : Table().bootScenes) SetFlag(entry.buildIndex, true);
}

void ScenesLoaderManager::FirstLoadForTheScenesFromAddressable() {
    LoadLastingGroupsByName();
    if (!SaveDataManager::SaveData().hasPlayedHisFirstLevel) {
        LoadGamePlaySceneAddressable(0);
    } else if (!IsGameplaySceneLoaded()) {
        GetMainMenuSceneAddressable();
    }
}

void ScenesLoaderManager::LoadGamePlaySceneAddressable(int index) {
    if (!CheckGamePlayIndex(index)) return;
    UnloadGroupByName(Table().mainMenuScenes);
    ShowGroupByName({Table().gamePlayScenes[index]});
}

void ScenesLoaderManager::ReloadGamePlaySceneAddressable(int index) {
    if (!CheckGamePlayIndex(index)) return;
    UnloadGroupByName(Table().gamePlayScenes);
    LoadGamePlaySceneAddressable(index);
}

void ScenesLoaderManager::GetMainMenuSceneAddressable() {
    UnloadGroupByName(Table().gamePlayScenes);
    ShowGroupByName(Table().mainMenuScenes);
}

void ScenesLoaderManager::ReloadMainMenuSceneAddressable() {
    UnloadGroupByName(Table().mainMenuScenes);
    GetMainMenuSceneAddressable();
}

void ScenesLoaderManager::LoadFromGamePlayAddressable() {
    const Ref<Scene> active = SceneManager::Active();
    for (const SceneData& entry : Table().gamePlayScenes) {
        if (!active || entry.SceneName != active->name) continue;
        SetFlag(entry.buildIndex, true);
        GamePlayLoaded = true;
    }
    LoadLastingGroupsByName();
}

void ScenesLoaderManager::SetGamePlaySceneLoaded(int buildIndex) {
    if (Table().TypeOf(buildIndex) == SceneType::GamePlay) SetFlag(buildIndex, true);
}

void ScenesLoaderManager::SetGamePlaySceneActive(int buildIndex) {
    for (const SceneData& entry : Table().gamePlayScenes) {
        if (entry.buildIndex != buildIndex) continue;
        entry.SetActiveScene();
        OnGamePlaySceneSetActive.Raise();
    }
}

void ScenesLoaderManager::LoadLastingGroupsByName() {
    GetAllBootScenesAddressable();
    GetAlllCoreScenesAddressable();
    GetAllOtherScenesAddressable();
}

SceneManager::Operation ScenesLoaderManager::LoadByName(const SceneData& entry, bool activeScene) {
    SetFlag(entry.buildIndex, true);
    SceneManager::Operation load = entry.LoadCurruntSceneFromAddressable(activeScene);
    load->OnCompleted.Subscribe(this, [this, entry](const SceneOperation& outcome) {
        if (!outcome.failed) return;
        SetFlag(entry.buildIndex, false);
        Log::Error("The scene {} could not be loaded", entry.SceneName);
    });
    return load;
}

void ScenesLoaderManager::LoadGroupByName(const Group& group) {
    for (const SceneData& entry : group) {
        if (!IsLoaded(entry.buildIndex)) LoadByName(entry, false);
    }
}

void ScenesLoaderManager::ShowGroupByName(const Group& group) {
    for (const SceneData& entry : group) {
        if (!IsLoaded(entry.buildIndex)) ShowProgress(LoadByName(entry, true));
    }
}

void ScenesLoaderManager::UnloadGroupByName(const Group& group) {
    for (const SceneData& entry : group) {
        if (!IsLoaded(entry.buildIndex)) continue;
        SetFlag(entry.buildIndex, false);
        entry.UnLoadSceneAddressable();
    }
}

void ScenesLoaderManager::ShowProgress(SceneManager::Operation load) const {
    const Ref<ProgressBarController> bar = ProgressBarController::Instance();
    if (!bar) return;
    bar->AddProgresses({std::make_shared<ProgressBar_AsyncOperation>(std::move(load)),
                        std::make_shared<ProgressBar_FakeTimer>(shortestLoadTime)});
}

// By build index.

void ScenesLoaderManager::FirstLoadForTheScenes() {
    LoadFromGamePlaye();
    if (!SaveDataManager::SaveData().hasPlayedHisFirstLevel) {
        LoadGamePlayScene(0);
    } else if (!IsGameplaySceneLoaded()) {
        GetMainMenuScene();
    }
}

void ScenesLoaderManager::LoadFromGamePlaye() {
    GetAllBootScenes();
    GetAllCoreScenes();
    GetAllOtherScenes();
}

void ScenesLoaderManager::LoadGamePlayScene(int index) {
    if (!CheckGamePlayIndex(index)) return;
    UnloadMainMenuScene();
    ShowGroupByIndex({Table().gamePlayScenes[index]});
}

void ScenesLoaderManager::GetMainMenuScene() {
    UnloadGameplayScene();
    ShowGroupByIndex(Table().mainMenuScenes);
}

void ScenesLoaderManager::LoadGroupByIndex(const Group& group) const {
    for (const SceneData& entry : group) {
        if (!IsLoaded(entry.buildIndex)) entry.LoadCurrentScene();
    }
}

void ScenesLoaderManager::ShowGroupByIndex(const Group& group) const {
    for (const SceneData& entry : group) {
        if (IsLoaded(entry.buildIndex)) continue;
        const SceneManager::Operation load = entry.LoadCurrentScene();
        // Otherwise the menu's run-time objects would land in the boot scene, and never be unloaded.
        load->Then([entry] { entry.SetActiveScene(); });
        ShowProgress(load);
    }
}

void ScenesLoaderManager::UnloadGroupByIndex(const Group& group) const {
    for (const SceneData& entry : group) {
        if (IsLoaded(entry.buildIndex)) entry.UnLoadScene();
    }
}
