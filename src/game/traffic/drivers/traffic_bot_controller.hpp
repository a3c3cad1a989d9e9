#pragma once

#include "game/traffic/drivers/bot_controller_base.hpp"
#include "game/traffic/drivers/ray_fans.hpp"

class ChaoticBotController;

/// What the drivers of city and highway traffic share: they drive at a point and brake for what is in the way.
class TrafficBotController : public BotControllerBase, public RayFans {
public:
    Ref<ChaoticBotController> frontTraffic;  ///< The city driver of the car that was last seen ahead.

    TrafficBotController() : RayFans(this) {}

protected:
    void OnEnable() override;
    void Start() override { carSpeed = normalCarSpeed = maximumSpeed; }

    /// Sets all inputs.
    void DriveTowards(const Vec3& point);
    /// Lifts or brakes, never both, to come to rest that many metres on; a point already passed brakes in full.
    void EaseToStop(float distance);
    /// A car that the front rays meet but that stands clear of the way that this one is driving: it is not braked for.
    virtual bool StandsOffTheWay(const CarController& /*other*/) const { return false; }

    Fan OnFrontHit(const RaycastHit& hit) override;

private:
    /// Two cars that meet across a junction may each stand for the other for good; one of them must go on.
    bool HasWayPast(const Transform& other) const;
};
