#include "game/vehicle/lighting/light_maps_controller.hpp"

#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/vehicle/lighting/light_map_data.hpp"

#include <exception>

void LightMapsControllerV3::SwitchLightData() {
    if (lightMapData.IsEmpty()) return;
    lightMapData[incrementalIndex % lightMapData.Count()]->ApplayLightData();
    ++incrementalIndex;
}

void LightMapsControllerV3::SwitchLightData(std::string_view name) {
    // An asset's name is the last part of its path.
    const auto isNamed = [name](const Ref<LightMapData>& preset) {
        if (!preset) return false;
        const std::string_view path = preset->Path();
        return path == name || path.substr(path.rfind('/') + 1) == name;
    };
    const Ref<LightMapData>* found = lightMapData.Find(isNamed);
    if (found == nullptr) return Log::Error("No light data has been found with theis Name: {}", name);
    (*found)->ApplayLightData();
    ++incrementalIndex;
}

void DayNightCycleController::Morning() { morning->ApplayLightData(); }

void DayNightCycleController::Night() { night->ApplayLightData(); }

void DayNightCycleController::RemovingLightMapData() {
    morning->RemoveLightMaps();
    night->RemoveLightMaps();
}

void DayNightCycleController::OnEnable() {
    using Manager = EncounterControllersManager;
    Listen(Manager::OnEncounterAccept, [this] { ApplyQuietly(night); });
    Listen(Manager::OnEncounterRetry, [this] { ApplyQuietly(night); });
    Listen(Manager::OnEncounterSuccess, [this] { ApplyQuietly(morning); });
    Listen(Manager::OnEncounterFail, [this] { ApplyQuietly(morning); });
    Listen(ScenesLoaderManager::OnGamePlaySceneSetActive, [] {});
}

void DayNightCycleController::Start() { StartRoutine(MorningAfterFirstFrame()); }

Routine DayNightCycleController::MorningAfterFirstFrame() {
    co_await EndOfFrame();
    Morning();
}

void DayNightCycleController::ApplyQuietly(const Ref<LightMapData>& preset) {
    try {
        preset->ApplayLightData();
    } catch (const std::exception&) {
        // The scene stays lit as it was.
    }
}
