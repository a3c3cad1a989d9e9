/*
 * Switches a scene between lighting presets, either by stepping through a list or by following
 * encounters between morning and night. Encounter events start a fade, which Update advances in
 * real time by blending two recorded states. The direct calls drop or finish a running fade first,
 * because its next update would otherwise overwrite what they set.
 */
#include "game/vehicle/lighting/light_maps_controller.hpp"

#include "engine/time/time.hpp"
#include "game/core/loading/scenes_loader_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/vehicle/lighting/light_map_data.hpp"

#include <exception>

void LightMapsControllerV3::SwitchLightData() {
    if (lightMapData.IsEmpty()) return;
    // The index itself keeps growing and is wrapped here: with 3 presets, index 4 picks the one at
    // 1.
    lightMapData[incrementalIndex % lightMapData.Count()]->ApplayLightData();
    ++incrementalIndex;
}

void LightMapsControllerV3::SwitchLightData(std::string_view name) {
    // An asset's name is the last part of its path.
    const auto isNamed = [name](const Ref<LightMapData>& preset) {
        if (!preset) return false;
        const std::string_view path = preset->Path();
        // For a name without a slash, rfind gives npos, and adding 1 wraps to 0, so the whole path
        // is compared.
        return path == name || path.substr(path.rfind('/') + 1) == name;
    };
    const Ref<LightMapData>* found = lightMapData.Find(isNamed);
    if (found == nullptr) return Log::Error("No light data has been found with theis Name: {}", name);
    (*found)->ApplayLightData();
    ++incrementalIndex;
}

void DayNightCycleController::Morning() {
    fade.reset();
    morning->ApplayLightData();
}

void DayNightCycleController::Night() {
    fade.reset();
    night->ApplayLightData();
}

void DayNightCycleController::RemovingLightMapData() {
    // Ending the fade first keeps a later update from writing a blended environment over the
    // removal.
    Finish();
    morning->RemoveLightMaps();
    night->RemoveLightMaps();
}

void DayNightCycleController::OnEnable() {
    using Manager = EncounterControllersManager;
    Listen(Manager::OnEncounterAccept, [this] { FadeTo(night); });
    Listen(Manager::OnEncounterRetry, [this] { FadeTo(night); });
    Listen(Manager::OnEncounterSuccess, [this] { FadeTo(morning); });
    Listen(Manager::OnEncounterFail, [this] { FadeTo(morning); });
    Listen(ScenesLoaderManager::OnGamePlaySceneSetActive, [] {});
}

void DayNightCycleController::Start() { StartRoutine(MorningAfterFirstFrame()); }

Routine DayNightCycleController::MorningAfterFirstFrame() {
    co_await EndOfFrame();
    Morning();
}

void DayNightCycleController::OnDisable() { Finish(); }

void DayNightCycleController::Update() {
    if (!fade) return;
    fade->elapsed += Time::RealDelta();
    // Ending here applies the target itself, so a long frame cannot overshoot it.
    if (fade->elapsed >= fadeTime) return Finish();
    // Eased at both ends, so that neither the start nor the end of the change can be seen as a step.
    const float t = fade->elapsed / fadeTime;
    // A quarter of the way through the time, the blend has covered about 0.16 of the change; at
    // half time it is at 0.5.
    Blend(fade->from, fade->to, t * t * (3.0f - 2.0f * t)).Apply();
}

void DayNightCycleController::FadeTo(const Ref<LightMapData>& preset) {
    // A fade that is under way goes on from where it has got to.
    const LightingState from = LightingState::Now();
    // Dropped before the apply, so the old fade does not run on if the preset fails or the switch
    // is a cut.
    fade.reset();
    try {
        preset->ApplayLightData();
    } catch (const std::exception&) {
        // The scene stays lit as it was.
        return from.Apply();
    }
    if (fadeTime <= 0.0f) return;
    // The preset had to be applied for its end state to be read. The starting light is put back in
    // the same call, and Update walks on from there.
    fade = Fade{from, LightingState::Now()};
    from.Apply();
}

void DayNightCycleController::Finish() {
    if (!fade) return;
    fade->to.Apply();
    fade.reset();
}
