#pragma once

#include "engine/scene/component.hpp"
#include "game/core/layers.hpp"

class EnterExitCharacter;

/// On the walking driver: makes the car within its reach the one to get into.
class CheckerForCars final : public Component {
public:
    /// In every frame: whether there is one that may be entered.
    static inline Event<bool> ShowEnterButton;

    Ref<EnterExitCharacter> enterExitPlayer;
    LayerMask layer{layers::kVehicle};

private:
    void Update() override;

    List<Ref<Collider>> inReach;
};
