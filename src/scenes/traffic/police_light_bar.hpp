#pragma once

#include "engine/scene/component.hpp"

class CarLook;
class Light;

/// Flashes a police car's bar while its object is active, and throws the red and blue onto the street around it.
/// The police state machine activates it for a pursuit.
class PoliceLightBar final : public Component {
public:
    Ref<CarLook> look;
    Ref<Light> red;
    Ref<Light> blue;
    float intensity = 6.0f;  ///< Of each light at the peak of a blink.

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
};
