#pragma once

#include "game/traffic/drivers/traffic_bot_controller.hpp"

class ICarPathController;
class StrightLanePathController;
class WayPointCell;

/// Drives highway traffic: it keeps to its lane by aiming at the lane's exit, and brakes for what is ahead. It never
/// overtakes, and backs out whenever it is stuck.
class HighWayBotController final : public TrafficBotController {
public:
    Ref<ICarPathController> m_BotPathController;
    Ref<StrightLanePathController> strightLanePath;
    Ref<WayPointCell> tempData;  ///< The exit read in this step.
    float distance = 0.0f;       ///< Metres along world x from the car to that exit.

    /// Where it steers for an exit at `exit` from `car`: the exit, moved towards the middle of the road by a tenth of
    /// what the car lacks of being 5 m to the side of it.
    static Vec3 AimPoint(const Vec3& exit, const Vec3& car, bool isRight);

    void OnReset() override;

private:
    void OnEnable() override;
    void LookAround() override;
    bool Navigation() override;
};
