#pragma once

#include "engine/scene/template.hpp"
#include "game/traffic/paths/car_path_controller.hpp"

class NavMeshAgent;

/// On a pursuit agent: keeps it heading for its own spot around the target, so that police cars fan out.
class NavmeshController final : public Component {
public:
    Ref<NavMeshAgent> agent;
    Ref<Transform> target;

    /// Level, around the origin.
    static Vec3 RandomPointOnCircle(float radius);

private:
    void OnEnable() override;
    void Update() override;

    Vec3 random;
};

/// A pursuit. While it is enabled an unseen agent runs ahead of the car over the navigation mesh, towards the player.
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
