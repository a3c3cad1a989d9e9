#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/traffic/drivers/bot_driver.hpp"
#include "game/traffic/drivers/ray_fans.hpp"
#include "game/traffic/paths/bizer_path_controllers.hpp"

class ICarPathController;
class SlowDownZone;
class TrafficLight;

/// The older, self-contained traffic driver: it keeps 2 m right of its path's point, overtakes on the left, stops in
/// a red light's trigger and behind cars that wait at one, and backs up when stuck. It stands outside the pause
/// registry. Until `test` is set it only feeds the five debug inputs.
class CarsBotController final : public BotDriver, public RayFans {
public:
    bool test = false;  ///< Run the driving; otherwise feed the debug inputs.
    float debugsteerInput = 0.0f;
    float debugthrottleInput = 0.0f;
    float debugbrakeInput = 0.0f;
    float debugrevarceInput = 0.0f;
    float debughandbrakeInput = 0.0f;

    float rayInput = 0.0f;  ///< Steering by the rays; none of them steers.
    bool ignoreWaypointNow = false;
    Ref<TrafficLight> trafficLight;  ///< Its own trigger's, or the one that the car ahead waits at.
    Ref<SlowDownZone> slowZone;
    bool redLight = false;  ///< Held by a red light; read by the cars behind.

    CarsBotController() : RayFans(this) {}

    void StartBotRunning() { IsBotEunning = true; }
    void Stop();
    /// With a light: red holds the car at the light's speed.
    void TrafficStatus(const TrafficLight& light);
    void ExitTraffic();
    void SlowZoneController();
    void TrafficCalcolation();
    /// While `test` is off.
    void DebugFeedRCC();

private:
    void OnCreate() override;
    void Start() override;
    void OnEnable() override;
    void PhysicsUpdate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void FrontFixedRaycasts() override;
    Fan OnFrontHit(const RaycastHit& hit) override;
    void Navigation();

    Ref<ICarPathController> m_BotPathController;
};

/// Knows every older traffic driver in the scene, and can put them all back where they began.
class CarsBotContainer final : public ComponentSingleton<CarsBotContainer> {
public:
    List<Ref<CarsBotController>> CarsBotsInScene;

    void OnReset();

private:
    void Start() override { CarsBotsInScene = FindAll<CarsBotController>(); }
};

/// A tour of the road grid with its progress point, as BizerPathController lays it, for a scene that wants one. No
/// driver reads it.
class BotPathController final : public Component {
public:
    Ref<Spline> m_Spline;
    SplineProgress progress{.wrapPercent = 0.99};
    PointOnPathData pointOnPath;
    Ref<GridCell> seeker;
    Ref<GridCell> target;
    PathData pathData;
    PathData otherPathData;

    /// Draws a tour; it is laid a moment later.
    void HandlePathCallculations();

private:
    void Start() override { m_Spline = MakeBotSpline(); }
    void PhysicsUpdate() override;
    void GetPath();
};
