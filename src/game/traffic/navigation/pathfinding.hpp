#pragma once

#include "engine/scene/template.hpp"
#include "game/traffic/navigation/nav_entity.hpp"

class LineRenderer;

/// The older way-shower of the same family: a marker at every corner, a line along the way and an arrow toward the
/// next marker. It plans again whenever the way to that marker is blocked.
class Pathfinding final : public Component {
public:
    io::Tarnwick::NavSystem::Data::NavEntity navEntity;
    Template waypointPrefab;  ///< A marker.
    List<Ref<SceneObject>> waypoints;
    Ref<::LineRenderer> LineRenderer;
    Ref<SceneObject> nextPoint;  ///< The marker to head for.
    LayerMask checkRaycastLayers;
    LayerMask checkpointLayer;
    LayerMask obstaclesLayer;
    Ref<Transform> arrow;

    void visualizePath();
    /// Nothing of `obstaclesLayer` stands first in the way to the next marker.
    bool isOnTheCorrectPath();
    /// Draws the way anew.
    void reachCheckPoint(Ref<SceneObject> /*marker*/, const std::function<void()>& /*action*/) { visualizePath(); }

private:
    void Start() override { visualizePath(); }
    void Update() override;
};

/// Nothing but a mark in a scene.
class WaypointController final : public Component {};
