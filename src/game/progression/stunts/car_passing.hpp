#pragma once

#include "engine/scene/component.hpp"

class CarController;

/// Notices the player's car rushing through a gap that is tagged for it.
class CarPassing final : public Component {
public:
    static inline Event<> OnPassingThrough;

    float minimumSpeed = 60.0f;  ///< km/h.

private:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<CarController> thisCar;
};
