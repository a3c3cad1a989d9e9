#pragma once

#include "engine/render/environment.hpp"
#include "engine/render/light.hpp"
#include "kits/car/car_controller.hpp"

/// Switches the beam that its car throws on the road: on after dark, while the engine runs.
class HeadLamps final : public Component {
public:
    Ref<CarController> car;
    Ref<Light> beam;
    float dusk = 0.5f;  ///< The scene's night value, 0..1, from which it counts as dark: halfway through a fade.

private:
    void Update() override { beam->SetEnabled(car->engineRunning && render::CurrentEnvironment().night >= dusk); }
};
