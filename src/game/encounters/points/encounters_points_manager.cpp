/*
 * Collects the scene's encounter points and decides which of them are active and which map icons
 * show. Each handler gathers its points in its first step and announces itself; the manager takes
 * the points over, switches them off, and in its own first step matches their definitions with the
 * save. From then on Update works through the list in each frame, except while an encounter runs.
 * The map side only listens to the show and hide events and finds the icon by its definition.
 */
#include "game/encounters/points/encounters_points_manager.hpp"

#include "engine/render/camera.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"

void EncounterPointsBaseHandler::Start() {
    // The list has to be filled before the event goes out, because the manager reads the points
    // from the handler it receives.
    GetEncounterPoints();
    SetEncounterInteractionPoints();
}

void EncountersPointsManager::OnEnable() {
    encounterInteractionPointBases.Clear();
    Listen(EncounterControllersManager::EncounterStateChanged, &EncountersPointsManager::HandleEncountersSceneObjects);
    Listen(DynamicEncounterControllersManager::EncounterStateChanged,
           &EncountersPointsManager::HandleEncountersSceneObjects);
    Listen(EncounterPointsBaseHandler::OnAddPointsToManager, &EncountersPointsManager::AddToEncounterPoints);
}

void EncountersPointsManager::AddToEncounterPoints(EncounterPointsBaseHandler& handler) {
    for (const Ref<EncounterInteractionPointBase>& point : handler.GetEncounterInteractionPoints()) {
        encounterInteractionPointBases.Add(point);
    }
    // The five handler classes are final and unrelated, so at most one of these casts succeeds. A
    // second handler of the same kind replaces the reference, but its points join the list all the
    // same.
    if (auto* drift = dynamic_cast<DriftEncounterPointsHandler*>(&handler)) driftEncounterPointsHandler = drift;
    if (auto* chase = dynamic_cast<ChaseEncounterPointsHandler*>(&handler)) chaseEncounterPointsHandler = chase;
    if (auto* gates = dynamic_cast<CheckPointsEncounterPointsHandler*>(&handler)) {
        checkPointsEncounterPointsHandler = gates;
    }
    if (auto* race = dynamic_cast<RaceEncounterPointsHandler*>(&handler)) raceEncounterPointsHandler = race;
    if (auto* camera = dynamic_cast<CameraEncounterPointsHandler*>(&handler)) cameraEncounterPointsHandler = camera;
    // Only this manager's frame step shows them from now on.
    for (const Ref<EncounterInteractionPointBase>& point : handler.GetEncounterInteractionPoints()) {
        point->Owner().SetActive(false);
    }
}

void EncountersPointsManager::Start() {
    // The flag travels both ways: a win saved in an earlier run marks the definition, and every encounter ends up
    // with exactly one record.
    SaveData& save = SaveDataManager::SaveData();
    for (const Ref<EncounterInteractionPointBase>& point : encounterInteractionPointBases) {
        EncounterDataTypeBase& definition = *point->encounterBaseType;
        // The store hands back a blank record when it has none.
        const Shared<EncounterData> record = save.LoadEncounterData(definition.guid);
        // Only a record that bears this guid may set the flag. With a blank one the definition
        // keeps its own value, which is then saved.
        if (record->guid == definition.guid) definition.isItFinished = record->isItFinished;
        save.SaveEncounterData(definition);
    }
    OnEncounterPointsFilled.Raise();
    const Ref<EncounterControllersManager> manager = EncounterControllersManager::Instance();
    // An encounter may already be running, and its change event would have come too early to be of
    // use here, so the state is asked for. Without a manager, handling starts at once.
    startHandlingPointsObjects = !manager || manager->GetCurrentPlayerEncounterState() != EncounterState::InEncounter;
}

void EncountersPointsManager::Update() {
    // Without a main camera the last known view stays in use.
    if (const Ref<Camera> camera = Camera::Main()) m_Plans = camera->GetFrustum();
    if (!startHandlingPointsObjects) return;
    for (const Ref<EncounterInteractionPointBase>& point : encounterInteractionPointBases) {
        const Ref<EncounterDataTypeBase> definition = point->encounterBaseType;
        const bool rules = definition->CheckTheRules();
        // The icon does not depend on the camera: a point behind the player is inactive but still
        // on the map.
        if (rules && point->ShowThis) {
            OnShowItemOnMap.Raise(definition);
        } else {
            OnHideItemOnMap.Raise(definition);
        }
        if (!m_Plans.Intersects(point->bounds)) {
            point->Owner().SetActive(false);
        } else if (definition->CheckTheRules()) {
            point->Owner().SetActive(true);
        }
    }
}

void EncountersPointsManager::HandleEncountersSceneObjects(EncounterState state, EncounterState /*old*/) {
    if (state != EncounterState::InEncounter) {
        startHandlingPointsObjects = true;
        return;
    }
    startHandlingPointsObjects = false;
    // Update returns early from now on, so the points have to be switched off here.
    for (const Ref<EncounterInteractionPointBase>& point : encounterInteractionPointBases) {
        point->Owner().SetActive(false);
    }
}

void MiniMapEncounterIconsOnMapHandler::OnEnable() {
    miniMapItemDataHolders.Clear();
    Listen(EncountersPointsManager::OnHideItemOnMap, &MiniMapEncounterIconsOnMapHandler::HideItemByDataType);
    Listen(EncountersPointsManager::OnShowItemOnMap, &MiniMapEncounterIconsOnMapHandler::ShowItemByDataType);
}

void MiniMapEncounterIconsOnMapHandler::SetShown(Ref<EncounterDataTypeBase> definition, bool shown) {
    for (const MiniMapItemDataHolder& holder : miniMapItemDataHolders) {
        if (holder.EncounterDataType != definition) continue;
        if (holder.icon) holder.icon->SetActive(shown);
        // The first holder with this definition ends the search, even if it has no icon. A
        // definition that is not in the list changes nothing.
        return;
    }
}
