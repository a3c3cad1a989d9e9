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
    /// At a red cell, giving way, or held in the line behind a car.
    bool IsWaiting() const { return redLight || givingWay || waitsBehind; }

private:
    void OnEnable() override;
    void LookAround() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void FrontFixedRaycasts() override;
    Fan OnFrontHit(const RaycastHit& hit) override;
    /// Whether the car that the front rays brake for holds this one in its line.
    void HeldBy(const RaycastHit& hit);
    static bool IsPlayersStandingCar(const RaycastHit& hit);
    bool Navigation() override;
    /// Slows to a pace at which the car keeps to the arc into the lane round the corner that it is driving to.
    void EaseIntoTheTurn();
    /// At a green stop cell, waits short of it while a car that crosses its way is still under way in the junction,
    /// for a few seconds at most.
    void GiveWayInTheJunction();
    bool StandsOffTheWay(const CarController& other) const override;

    Ref<WayPointPathController> wayPointPathController;
    bool givingWay = false;
    bool waitsBehind = false;      ///< In this step it braked for a car ahead in its lane that is under way or waits.
    float waitedAtTheLine = 0.0f;  ///< Seconds spent giving way at the stop cell that it drives to.
    List<Ref<Collider>> inTheJunction;
};
