/*
 * Cycles a junction's right of way: when the timer runs out, the next light is picked, all of them
 * turn red and the picked one turns green. Each light passes its state down to its lamp posts and
 * to the waypoint cell found above it.
 */
#include "game/traffic/lights/traffic_lights.hpp"

#include "engine/physics/physics.hpp"
#include "game/traffic/roads/way_point_cell.hpp"

namespace {

constexpr float kCellSearchRadius = 1.0f;
constexpr float kCellSearchHeight = 5.0f;

}  // namespace

void TrafficLightController::SetLightOn(int index) {
    // An index that matches no lamp leaves them all dark.
    for (int lamp = 0; lamp < lights.Count(); ++lamp) lights[lamp]->SetActive(lamp == index);
}

void TrafficLightController::SetCurrentLight() {
    for (const Ref<SceneObject>& lamp : lights) lamp->SetActive(false);
}

void TrafficLight::SetIsRed(bool value) {
    isRed = value;
    for (const Ref<TrafficLightController>& post : trafficLightController) {
        post->SetLightOn(isRed ? TrafficLightController::kRedLamp : TrafficLightController::kGreenLamp);
    }
    MarkCell();
}

// Neither lights nor cells move, so a city's hundreds of lights need look only when they are set.
void TrafficLight::MarkCell() const {
    const auto hit = physics::SphereCast({GetTransform().Position(), kCellSearchRadius}, kUp, kCellSearchHeight,
                                         {.layers = trafficCellMask});
    if (!hit) return;
    if (const Ref<WayPointCell> cell = hit->collider->Get<WayPointCell>()) cell->isRed = isRed;
}

void TrafficController::SetRed() {
    for (const Ref<TrafficLight>& light : trafficZone) light->SetIsRed(true);
}

void TrafficController::TrafficHandle() {
    timer += Time::Delta();
    if (timer < openCoolDown) return;
    ++trafficLightIndex;
    OpenCurrentLight();
}

void TrafficController::Start() {
    trafficZone = Owner().GetAllInChildren<TrafficLight>();
    OpenCurrentLight();
}

void TrafficController::OpenCurrentLight() {
    timer = 0.0f;
    if (trafficZone.IsEmpty()) return;
    // The index itself is not wrapped, only its remainder: with 4 lights, index 6 picks light 2.
    curruntTraficLight = trafficZone[trafficLightIndex % trafficZone.Count()];
    // Red reaches the chosen light too, so green has to follow; the other order would leave the
    // whole junction red.
    SetRed();
    SetGreen(*curruntTraficLight);
}
