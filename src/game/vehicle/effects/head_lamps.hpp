#pragma once

#include "engine/render/environment.hpp"
#include "engine/render/light.hpp"
#include "kits/car/car_controller.hpp"

/// Switches the beam that its car throws on the road: on after dark, while the engine runs.
class HeadLamps final : public Component {
public:
    Ref<CarController> car;
    Ref<Light> beam;

private:
    void Update() override { beam->SetEnabled(car->engineRunning && render::CurrentEnvironment().night > 0.0f); }
};
