#pragma once

#include "game/traffic/drivers/bot_controller_base.hpp"
#include "game/traffic/drivers/ray_fans.hpp"

class BizerRaceCoontroller;
class ICarPathController;
struct PointOnPathData;

/// Drives a race. It steers for the course a little ahead, and slows by how far the course bulges from a chord that
/// reaches further ahead the faster it goes, and for the sharpest bend within its braking distance. It waits on the
/// handbrake from the race's set-up to the end of the count-down.
class CarBotRacingController final : public BotControllerBase, public RayFans {
public:
    Curve brakeCurve;       ///< Over the bulge in metres; it brakes where this times its km/h passes 60.
    Curve throttleCurve;    ///< How far it lifts, over the same.
    LayerMask racers;       ///< What it overtakes.
    float maxTourq = 0.0f;  ///< Newton metres; these two replace the engine's own.
    float maxTourqRpm = 0.0f;

    bool isStarting = false;           ///< The count-down is over.
    float offset = 0.0f;               ///< Metres to the right of its line, taken from its place on the grid.
    bool slowDown = false;             ///< A rival is alongside on the left.
    float distanceBtweenSetts = 0.0f;  ///< The bulge.

    CarBotRacingController() : RayFans(this) { maximumSpeed = 0.0f; }

    void OnRaceInit();
    void OnRaceStart();
    void SetOffSet();
    /// Sets the pedals from the two curves.
    void OffSetCurve();

private:
    void OnEnable() override;
    void LookAround() override;
    bool Navigation() override;
    void FindPlaceOnPath() override;
    void HoldOnTheGrid();
    /// The fastest it may go now, in km/h, and still slow in time for every bend within its braking distance.
    float BendSpeed(const PointOnPathData& point) const;

    Fan OnFrontHit(const RaycastHit& hit) override;
    void OnLeftHit(const RaycastHit& hit) override;
    bool IsRival(const RaycastHit& hit) const override;

    Ref<ICarPathController> m_BotPathController;
    Ref<BizerRaceCoontroller> m_Course;  ///< The same follower, for the shape of the course ahead.
};
