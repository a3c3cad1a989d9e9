#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// The hotel's staff door, which takes the driver through to the front while the mission holds it open.
/// Its object has a box trigger, and its first child is the marker.
class TeleportPoint final : public ComponentSingleton<TeleportPoint> {
public:
    Ref<Transform> positionToWhere;
    bool enteredTheTeleport = false;  ///< The mission step clears it.

    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override;
    void Start() override { GoToBackOfTheHotelCommand_ActiveTeleport(false); }
    void GoToBackOfTheHotelCommand_ActiveTeleport(bool value);
};
