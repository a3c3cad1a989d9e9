/*
 * Keeps a marker on each path corner after the first, a line along the corners and an arrow toward
 * the first marker. Each frame the line's start is moved to the mover, then a ray is cast at that
 * marker, and the path is planned again only when the ray meets an obstacle first.
 */
#include "game/traffic/navigation/pathfinding.hpp"

#include "engine/physics/physics.hpp"
#include "engine/render/line_renderer.hpp"

void Pathfinding::visualizePath() {
    navEntity.CalculatePath();
    const List<Vec3>& corners = navEntity.Path();
    // The first corner gets no marker, so 4 corners want 3, and an empty path wants 0 rather than
    // -1.
    const int wanted = std::max(corners.Count() - 1, 0);
    // Surplus markers go from the front; missing ones are made.
    while (waypoints.Count() > wanted) {
        Destroy(*waypoints.First());
        waypoints.RemoveAt(0);
    }
    while (waypoints.Count() < wanted) waypoints.Add(waypointPrefab.Instantiate());
    for (int i = 1; i < corners.Count(); ++i) waypoints[i - 1]->GetTransform().SetPosition(corners[i]);
    nextPoint = waypoints.IsEmpty() ? Ref<SceneObject>() : waypoints.First();
    if (!LineRenderer) return;
    LineRenderer->points = corners;
    if (!LineRenderer->points.IsEmpty()) LineRenderer->points[0] = navEntity.MoverPosition();
}

bool Pathfinding::isOnTheCorrectPath() {
    if (!nextPoint) return true;
    const Vec3 from = navEntity.MoverPosition();
    const Vec3 toMarker = nextPoint->GetTransform().Position() - from;
    // On the marker itself there is no direction left to normalize, so the way counts as clear.
    if (Length(toMarker) <= 0.0f) return true;
    const auto hit = physics::Raycast({from, Normalize(toMarker)}, kInfinity, {.layers = checkRaycastLayers});
    // A ray that meets nothing has nothing in its way.
    return !hit || !obstaclesLayer.Contains(hit->collider->Owner().GetLayer());
}

void Pathfinding::Update() {
    if (LineRenderer && !LineRenderer->points.IsEmpty()) LineRenderer->points[0] = navEntity.MoverPosition();
    if (!isOnTheCorrectPath()) visualizePath();
    if (!arrow || !nextPoint) return;
    const Vec3 marker = nextPoint->GetTransform().Position();
    // Taking the mover's height keeps the marker's own height out of the arrow's tilt.
    arrow->LookAt(Vec3(marker.x, navEntity.MoverPosition().y, marker.z));
}
