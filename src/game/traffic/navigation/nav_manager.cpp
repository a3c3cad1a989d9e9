/*
 * Sets up a pather with its endpoints, mover and visualizers, then takes the first guidance step.
 */
#include "game/traffic/navigation/nav_manager.hpp"

#include "game/traffic/navigation/nav_visualizers.hpp"

namespace io::Tarnwick::NavSystem::Pather {

void NavManager::TurnOnVisualizers() {
    Pather->TurnOnAllVisualizer();
    isOn = true;
}

void NavManager::TurnOffVisualizers() {
    Pather->TurnOffAllVisualizer();
    // This stops the guidance steps as well, since Update tests the same flag.
    isOn = false;
}

void NavManager::Start() {
    // Comes first, because a waypoint pather has no current entity before it.
    Pather->Init(endpoints, ActualMover, mover);
    for (const Ref<NavBaseVisualizer>& visualizer : Visualizers) {
        Pather->RegisterVisualization(Pather->GetCurrentNavEntity(), *visualizer);
    }
    Pather->OnUpdate();
    Pather->OnFinished.Subscribe(this, &NavManager::OnPathingFinished);
}

}  // namespace io::Tarnwick::NavSystem::Pather
