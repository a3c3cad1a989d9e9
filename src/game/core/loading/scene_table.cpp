#include "game/core/loading/scene_table.hpp"

namespace {

constexpr char kTablePath[] = "ScenesData/ScenesDataScriptables";

}  // namespace

SceneManager::Operation SceneData::LoadCurruntSceneFromAddressable(bool activeScene) const {
    SceneManager::Operation load = SceneManager::Load(SceneName);
    if (activeScene) load->Then([entry = *this] { entry.SetActiveScene(); });
    return load;
}

void SceneData::UnLoadScene() const {
    if (ScenesDataScriptables::IsLoaded(buildIndex)) SceneManager::Unload(buildIndex);
}

void SceneData::SetActiveScene() const {
    if (const Ref<Scene> loaded = SceneManager::Find(SceneName)) SceneManager::SetActive(*loaded);
}

ScenesDataScriptables& ScenesDataScriptables::Instance() {
    const auto table = assets::Load<ScenesDataScriptables>(kTablePath);
    return table ? *table : assets::Create<ScenesDataScriptables>(kTablePath);
}

void ScenesDataScriptables::OnLoaded() {
    RejectDuplicates("scene", scene, &SceneData::SceneName);
    RejectDuplicates("scene", scene, [](const SceneData& entry) { return std::to_string(entry.buildIndex); });
    if (scene.Find([this](const SceneData& entry) { return !scene.HasIndex(entry.buildIndex); })) {
        Reject("scene", "the build indices must run from 0 without a gap");
    }
    bootScenes = Group(SceneType::Boot);
    coreScenes = Group(SceneType::Core);
    mainMenuScenes = Group(SceneType::UI);
    gamePlayScenes = Group(SceneType::GamePlay);
    otherScenes = Group(SceneType::Other);
}

SceneType ScenesDataScriptables::TypeOf(int buildIndex) const {
    const SceneData* found = scene.Find([=](const SceneData& entry) { return entry.buildIndex == buildIndex; });
    return found != nullptr ? found->sceneType : SceneType::Unknown;
}

List<SceneData> ScenesDataScriptables::Group(SceneType type) const {
    List<SceneData> group = scene;
    group.RemoveIf([type](const SceneData& entry) { return entry.sceneType != type; });
    return group;
}
