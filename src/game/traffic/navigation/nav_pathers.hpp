#pragma once

#include "game/traffic/navigation/nav_entity.hpp"

#include <memory>
#include <vector>

namespace io::Tarnwick::NavSystem::Visualizer {
class NavBaseVisualizer;
}

namespace io::Tarnwick::NavSystem::Pather {

using Data::NavEntity;
using Visualizer::NavBaseVisualizer;

/// Guides a real moving object along the way of its current entity, one step a frame, planning again whenever
/// something stands between it and the next corner. The visualizers show the way.
class NavSystemBasePather : public Component {
public:
    LayerMask obstaclesLayer;
    Event<> OnFinished;
    bool turnOffVisualizerOnFinish = true;
    List<Ref<NavBaseVisualizer>> visualizers;
    Ref<Transform> actualMover;  ///< What really moves.

    virtual NavEntity& GetCurrentNavEntity() = 0;
    virtual const List<Vec3>& GetCalculatedPath(NavEntity& entity) { return entity.Path(); }
    virtual float GetRemainingPathDistance(NavEntity& entity) { return entity.CalculateRemainingPathDistance(); }
    virtual void SetTarget(NavEntity& entity, Ref<Transform> target) { entity.CalculatePath(target); }
    /// The entity with a mover of its own where the real mover is.
    virtual void Init(NavEntity& entity, Ref<Transform> target, Ref<Transform> mover);
    /// The entity with that object as its mover.
    virtual void Init(NavEntity& entity, Ref<Transform> target, Ref<Transform> mover, Ref<SceneObject> moverObject);
    /// The current entity toward the first of them.
    virtual void Init(const List<Ref<Transform>>& targets, Ref<Transform> mover, Ref<SceneObject> moverObject);
    /// Makes `entity` current in place of `oldNav`, and moves the visualizers over.
    virtual void SetupNewNavEntity(NavEntity& entity, Ref<Transform> mover, NavEntity& oldNav);
    virtual void SetNewMover(Ref<Transform> mover);
    /// Finishes the pathing.
    virtual void End();
    virtual void TurnOffAllVisualizer();
    virtual void TurnOnAllVisualizer();
    virtual void SubToVisualizer(NavEntity& entity, NavBaseVisualizer& visualizer);
    virtual void UnsubToVisualizer(NavEntity& entity, NavBaseVisualizer& visualizer);
    /// One guidance step.
    virtual void OnUpdate();
    virtual void UpdateMoverPosition();
    virtual void TrackPosition();
    /// Plans again from the second corner when the way to the current one is blocked.
    virtual void ValidationCheck(NavEntity& entity);
    virtual void RegisterVisualization(NavEntity& entity, NavBaseVisualizer& visualizer);
    virtual void UnRegisterVisualization(NavEntity& entity, NavBaseVisualizer& visualizer);
    virtual void ReleaseVisualization(NavEntity& entity, NavBaseVisualizer& visualizer);
    virtual void AllocateVisualization(NavEntity& entity, NavBaseVisualizer& visualizer);
    /// Nothing of `obstaclesLayer` between the mover and its current corner.
    virtual bool IsOnTheCorrectPath(NavEntity& entity);
    virtual void OnNewWaypointCallback(NavEntity& /*entity*/) {}
    virtual void OnUpdateCallback(NavEntity& /*entity*/) {}
};

/// Guides to one target.
class NavSystemEndpointPather final : public NavSystemBasePather {
public:
    NavEntity endpointNavEntity;

    NavEntity& GetCurrentNavEntity() override { return endpointNavEntity; }
};

/// Guides through its targets in turn, moving on once the mover stands at the end of the way to one.
class NavSystemWaypointPather final : public NavSystemBasePather {
public:
    /// With the current entity's way, at every step; nothing in the game listens.
    static inline Event<const List<Vec3>&> OnWayPointPathFromNav;

    std::vector<std::unique_ptr<NavEntity>> waypointsNavEntities;  ///< One for each target.
    int currentWaypointIndex = 0;

    NavEntity& GetCurrentNavEntity() override { return *waypointsNavEntities.at(currentWaypointIndex); }
    using NavSystemBasePather::Init;
    void Init(const List<Ref<Transform>>& targets, Ref<Transform> mover, Ref<SceneObject> moverObject) override;
    void OnNewWaypointCallback(NavEntity& entity) override { TryToGoNext(entity); }
    void OnUpdateCallback(NavEntity& entity) override { TryToGoNext(entity); }

private:
    void TryToGoNext(NavEntity& entity);
    void GoNext();
};

}  // namespace io::Tarnwick::NavSystem::Pather
