#pragma once

#include "game/traffic/drivers/traffic_bot_controller.hpp"

class SlowDownZone;
class WayPointPathController;

/// Drives city traffic, and police cars and racers that have nothing better to do.
class ChaoticBotController final : public TrafficBotController {
public:
    Ref<SlowDownZone> slowZone;
    bool redLight = false;  ///< The cell that it is driving to is red.

    void OnReset() override;
    void TrafficStatus();
    /// Stops the car over the last metres to a red cell.
    void TrafficCalcolation();
    void SlowZoneController();

private:
    void OnEnable() override;
    void LookAround() override;
    void FrontFixedRaycasts() override;
    Fan OnFrontHit(const RaycastHit& hit) override;
    static bool IsPlayersStandingCar(const RaycastHit& hit);
    bool Navigation() override;

    Ref<WayPointPathController> wayPointPathController;
};
