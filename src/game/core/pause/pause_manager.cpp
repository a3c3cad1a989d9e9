/*
 * Every pause or resume request ends in PauseAll or ResumeAll, which walk one shared list that
 * AddingObject keeps free of nulls and duplicates.
 */
#include "game/core/pause/pause_manager.hpp"

void PauseManager::AddingObject(Ref<IPause> pausable) {
    if (pausable && !listOfPauseableObjects.Contains(pausable)) listOfPauseableObjects.Add(pausable);
}

void PauseManager::OnMiniMapPause() {
    // Each of the two calls reaches the whole list, so a pausable gets Pause twice here, which its
    // contract allows.
    Pause<IVehiclePause>();
    Pause<IEncounterPause>();
}

void PauseManager::OnMiniMapResume() {
    Resume<IVehiclePause>();
    Resume<IEncounterPause>();
}

void PauseManager::PauseAll() {
    ForEachPausable([](IPause& pausable) {
        pausable.Pause();
        if (dynamic_cast<IPlayerVehiclePause*>(&pausable) || dynamic_cast<IAIVehiclePause*>(&pausable)) {
            static_cast<IVehiclePause&>(pausable).PauseControls();
        }
    });
}

void PauseManager::ResumeAll() {
    ForEachPausable([](IPause& pausable) {
        pausable.Resume();
        if (auto* vehicle = dynamic_cast<IVehiclePause*>(&pausable)) vehicle->ResumeControls();
    });
}

void PauseManager::ForEachPausable(FunctionRef<void(IPause&)> call) {
    // Entries whose object is gone are dropped first, since the loop dereferences what it finds.
    listOfPauseableObjects.RemoveIf([](const Ref<IPause>& pausable) { return !pausable; });
    // A copy, in case a call enables or disables another pausable.
    for (const Ref<IPause>& pausable : List(listOfPauseableObjects)) call(*pausable);
}
