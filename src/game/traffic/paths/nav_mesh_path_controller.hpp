#pragma once

#include "engine/scene/template.hpp"
#include "game/traffic/paths/car_path_controller.hpp"

class NavMeshAgent;

/// On a pursuit agent: keeps it heading for its own spot around the target, so that police cars fan out, and
/// remembers the way that it has come, for its car to follow.
class NavmeshController final : public Component {
public:
    Ref<NavMeshAgent> agent;
    Ref<Transform> target;
    /// Where the agent has been, oldest first, corners and all: a way over the streets from the car to the agent.
    /// The car forgets what it has passed.
    List<Vec3> trail;

    /// Level, around the origin.
    static Vec3 RandomPointOnCircle(float radius);
    /// Forgets the way, as the agent jumps to a new place.
    void StartTrail();

private:
    void OnEnable() override;
    void Update() override;
    void ExtendTrail(const Vec3& point);

    Vec3 random;
};

/// A pursuit. While it is enabled an unseen agent runs ahead of the car over the navigation mesh, towards the player.
/// The car steers at a point a short way ahead of it on the agent's way, so that it keeps to the streets round corners
/// however far ahead the agent runs.
class NavMeshPathController final : public CarPathControllerBase {
public:
    Template agent;  ///< With a NavMeshAgent and a NavmeshController.
    /// Metres from the player within which the agent no longer waits for the car.
    float destNeedToLookOnTarget = 70.0f;

    Ref<Transform> Target;  ///< The player's car when the pursuit began.
    Ref<SceneObject> currentAgent;
    float agentSpeed = 0.0f;      ///< Metres a second; it reaches the agent in the next frame.
    float currentDest = 0.0f;     ///< Metres from the car's nose to the agent.
    float destFromTarget = 0.0f;  ///< Metres from the car's nose to the player.
    float sightLine = 9.0f;       ///< Metres along the agent's way, from the car's nose to the point that it steers at.
    /// km/h: the fastest that the car may go now and still take the bends of the agent's way ahead.
    float corneringSpeed = kInfinity;

    std::optional<PointOnPathData> GetPoint() override { return Target ? pointOnPath : std::nullopt; }
    void ProjectPath() override;

    void NearPlayer();
    void FarFromPlayer();

private:
    void OnEnable() override;
    void OnDisable() override { Destroy(currentAgent); }
    void Update() override { HandleTarget(); }
    void HandleTarget();

    Ref<NavmeshController> m_NaveMeshController;
};
