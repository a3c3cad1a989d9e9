#pragma once

#include "game/core/pause/pausable.hpp"
#include "game/core/singletons/component_singleton.hpp"

/// Pauses and resumes the components that have registered. It forgets those that came before its own start.
class PauseManager final : public SerializedComponentSingleton<PauseManager> {
public:
    void AddingObject(Ref<IPause> pausable);
    void RemoveObject(Ref<IPause> pausable) { listOfPauseableObjects.Remove(pausable); }

    /// `Kind` tells the reader whom a call is meant for; every registered object gets it all the same.
    template <std::derived_from<IPause> Kind>
    void Pause() {
        PauseAll();
    }
    template <std::derived_from<IPause> Kind>
    void Resume() {
        ResumeAll();
    }

    void OnMiniMapPause();
    void OnMiniMapResume();
    void OnPauseButtonClick() { OnMiniMapPause(); }
    void OnResumeButtonClick() { OnMiniMapResume(); }
    void OnEndResultPause() { OnMiniMapPause(); }
    void OnEncounterPause() { Pause<IEncounterPause>(); }
    void OnEncounterResume() { Resume<IEncounterPause>(); }
    void OnPauseEverything() { Pause<IVehiclePause>(); }
    void OnResumeEverything() { Resume<IVehiclePause>(); }
    void OnPlayerVehiclePause() { Pause<IPlayerVehiclePause>(); }
    void OnPlayerVehicleResume() { Resume<IPlayerVehiclePause>(); }

private:
    void Start() override { listOfPauseableObjects.Clear(); }
    void PauseAll();
    void ResumeAll();
    void ForEachPausable(FunctionRef<void(IPause&)> call);

    List<Ref<IPause>> listOfPauseableObjects;
};
