/*
 * Carries out the guidance step. OnUpdate plans again if the line to the current corner is
 * blocked, triggers the visualizers, copies the real mover's pose onto the entity's mover, and
 * then steps past corners and calls the hooks. The waypoint pather uses both hooks to switch to
 * the next target's entity at the end of a path. Init has to come before the first step, as it
 * supplies the real mover and, for waypoints, the entities.
 */
#include "game/traffic/navigation/nav_pathers.hpp"

#include "engine/physics/physics.hpp"
#include "game/traffic/navigation/nav_visualizers.hpp"

namespace io::Tarnwick::NavSystem::Pather {

void NavSystemBasePather::Init(NavEntity& entity, Ref<Transform> target, Ref<Transform> mover) {
    // With no mover object given, the entity makes its own mover, or reuses the one it has, at the
    // real mover's position.
    entity.Setup(target, nullptr, *mover, nullptr);
    actualMover = mover;
}

void NavSystemBasePather::Init(NavEntity& entity, Ref<Transform> target, Ref<Transform> mover,
                               Ref<SceneObject> moverObject) {
    entity.Setup(target, moverObject, *mover, nullptr);
    actualMover = mover;
}

void NavSystemBasePather::Init(const List<Ref<Transform>>& targets, Ref<Transform> mover,
                               Ref<SceneObject> moverObject) {
    // Returns before actualMover is set; while that is null, UpdateMoverPosition does nothing.
    if (targets.IsEmpty()) return;
    if (moverObject) {
        Init(GetCurrentNavEntity(), targets.First(), mover, moverObject);
    } else {
        Init(GetCurrentNavEntity(), targets.First(), mover);
    }
}

void NavSystemBasePather::SetupNewNavEntity(NavEntity& entity, Ref<Transform> mover, NavEntity& oldNav) {
    // A waypoint's path was first planned from where the mover stood at Init; this plans it from
    // where the mover is now.
    Init(entity, entity.Target(), mover);
    // Steps whatever GetCurrentNavEntity returns, so the caller must already have made this entity
    // current, as GoNext does by raising the index.
    OnUpdate();
    for (const Ref<NavBaseVisualizer>& visualizer : visualizers) {
        ReleaseVisualization(oldNav, *visualizer);
        AllocateVisualization(entity, *visualizer);
    }
}

void NavSystemBasePather::SetNewMover(Ref<Transform> mover) {
    actualMover = mover;
    // Only the position changes here; the planned path is kept as it is.
    GetCurrentNavEntity().MoveMover(mover->Position());
}

void NavSystemBasePather::End() {
    OnFinished.Raise();
    if (turnOffVisualizerOnFinish) TurnOffAllVisualizer();
}

void NavSystemBasePather::TurnOffAllVisualizer() {
    for (const Ref<NavBaseVisualizer>& visualizer : visualizers) visualizer->TurnOff();
}

void NavSystemBasePather::TurnOnAllVisualizer() {
    for (const Ref<NavBaseVisualizer>& visualizer : visualizers) visualizer->TurnOn();
}

void NavSystemBasePather::SubToVisualizer(NavEntity& entity, NavBaseVisualizer& visualizer) {
    // The callback holds plain references, so the entity must outlive the subscription. The
    // visualizer is its owner, which is the key UnsubToVisualizer removes it by.
    entity.SubToVisualizer(visualizer, [&entity, &visualizer](float time) { visualizer.UpdateVisuals(entity, time); });
}

void NavSystemBasePather::UnsubToVisualizer(NavEntity& entity, NavBaseVisualizer& visualizer) {
    entity.UnsubToVisualizer(visualizer);
}

void NavSystemBasePather::OnUpdate() {
    NavEntity& current = GetCurrentNavEntity();
    ValidationCheck(current);
    // Comes before the pose is copied, so the visualizers see the entity's mover where the last
    // step left it.
    current.TriggerVisualize();
    UpdateMoverPosition();
    // Fetched again, because TrackPosition may have switched to the next waypoint's entity.
    OnUpdateCallback(GetCurrentNavEntity());
}

void NavSystemBasePather::UpdateMoverPosition() {
    if (!actualMover) return;
    // The rotation is needed as well: corners count as passed along the mover's forward direction.
    GetCurrentNavEntity().Mover().GetTransform().SetPose(actualMover->Position(), actualMover->Rotation());
    TrackPosition();
}

void NavSystemBasePather::TrackPosition() {
    NavEntity& current = GetCurrentNavEntity();
    if (!current.Check()) return;
    // At the last corner there is nothing to step to, but the callback below still runs, which
    // lets the waypoint pather move on.
    if (!current.IsLastPoint()) current.GoNext();
    OnNewWaypointCallback(current);
}

void NavSystemBasePather::ValidationCheck(NavEntity& entity) {
    if (!IsOnTheCorrectPath(entity)) entity.GenerateNewPath();
}

void NavSystemBasePather::RegisterVisualization(NavEntity& entity, NavBaseVisualizer& visualizer) {
    SubToVisualizer(entity, visualizer);
    visualizers.Add(visualizer);
    visualizer.TurnOn();
    OnFinished.Subscribe(this, [this, &entity, target = Ref<NavBaseVisualizer>(visualizer)] {
        // The visualizer may be gone by the time the pathing finishes, hence the test.
        if (target) UnRegisterVisualization(entity, *target);
    });
}

void NavSystemBasePather::UnRegisterVisualization(NavEntity& entity, NavBaseVisualizer& visualizer) {
    UnsubToVisualizer(entity, visualizer);
    visualizers.Remove(visualizer);
    visualizer.TurnOff();
}

void NavSystemBasePather::ReleaseVisualization(NavEntity& entity, NavBaseVisualizer& visualizer) {
    UnsubToVisualizer(entity, visualizer);
    visualizer.TurnOff();
}

void NavSystemBasePather::AllocateVisualization(NavEntity& entity, NavBaseVisualizer& visualizer) {
    SubToVisualizer(entity, visualizer);
    visualizer.TurnOn();
}

bool NavSystemBasePather::IsOnTheCorrectPath(NavEntity& entity) {
    const Vec3 from = entity.MoverPosition();
    const Vec3 toCorner = entity.CurrentPoint() - from;
    const float distance = Length(toCorner);
    // On the corner itself there is no direction, and the division below would be by zero.
    if (distance <= 0.0f) return true;
    // The ray ends at the corner, so obstacles beyond it do not count. An offset of (3, 0, 4)
    // gives a length of 5 and a direction of (0.6, 0, 0.8).
    return !physics::Raycast({from, toCorner / distance}, distance, {.layers = obstaclesLayer});
}

void NavSystemWaypointPather::Init(const List<Ref<Transform>>& targets, Ref<Transform> mover,
                                   Ref<SceneObject> moverObject) {
    for (const Ref<Transform>& target : targets) {
        // Held by pointer, so the entity's address stays the same as the vector grows; the
        // visualizer callbacks keep references to it.
        NavEntity& entity = *waypointsNavEntities.emplace_back(std::make_unique<NavEntity>());
        if (moverObject) {
            NavSystemBasePather::Init(entity, target, mover, moverObject);
        } else {
            NavSystemBasePather::Init(entity, target, mover);
        }
    }
    if (!waypointsNavEntities.empty()) OnWayPointPathFromNav.Raise(GetCurrentNavEntity().Path());
}

void NavSystemWaypointPather::TryToGoNext(NavEntity& entity) {
    // The last corner must lie just behind the mover: at a threshold of 1.89, -1 moves on, while
    // 0.5 and -3 do not.
    if (entity.IsLastPoint() && entity.IsNearThreshold() && entity.endCheck()) GoNext();
    OnWayPointPathFromNav.Raise(entity.Path());
}

void NavSystemWaypointPather::GoNext() {
    // The cast keeps an empty list at -1, where unsigned arithmetic would wrap to a huge number.
    // With 3 targets, index 2 is the end.
    if (currentWaypointIndex >= static_cast<int>(waypointsNavEntities.size()) - 1) return;
    // Taken before the index changes, since the lookup depends on it.
    NavEntity& old = GetCurrentNavEntity();
    ++currentWaypointIndex;
    SetupNewNavEntity(GetCurrentNavEntity(), actualMover, old);
}

}  // namespace io::Tarnwick::NavSystem::Pather
