/*
 * Raises OnPassingThrough when the car enters a collider with the pass-through tag at
 * `minimumSpeed` or faster.
 */
#include "game/progression/stunts/car_passing.hpp"

#include "engine/physics/collider.hpp"
#include "game/core/tags.hpp"
#include "kits/car/car_controller.hpp"

void CarPassing::Start() { thisCar = Get<CarController>(); }

void CarPassing::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag == tags::kPassThroughColider && thisCar->speed >= minimumSpeed) OnPassingThrough.Raise();
}
