#pragma once

#include "engine/navigation/nav_mesh.hpp"

/// Moves its object over the current navigation mesh to a destination, facing the way it goes. It follows the path
/// exactly at any speed and brakes to end on the destination. Away from the mesh it idles, with no error.
class NavMeshAgent final : public Component {
public:
    float speed = 3.5f;             ///< Metres a second at most; at 0 it stops at once.
    float acceleration = 200.0f;    ///< Metres a second squared, for braking too.
    float angularSpeed = 720.0f;    ///< Degrees a second.
    float stoppingDistance = 0.0f;  ///< Metres short of the destination.
    float reach = 5.0f;             ///< Metres that it, or a destination, may be from the mesh and still count.

    /// Plans the way at once. False, with the old path kept, when there is none.
    bool SetDestination(const Vec3& target);
    /// From where it stands; it does not set out.
    NavMeshPath CalculatePath(const Vec3& target) const;
    /// The path as it was last planned.
    const NavMeshPath& Path() const { return path; }
    /// Those corners of the path that it has gone past, the start first.
    std::span<const Vec3> PassedCorners() const { return path.corners.Span().first(nextCorner); }
    void ResetPath();

    /// Jumps to the nearest point of the mesh and forgets its path. False, with nothing changed, if none is in reach.
    bool Warp(const Vec3& position);
    bool IsOnNavMesh() const;

    float RemainingDistance() const;  ///< Metres along the path.
    float CurrentSpeed() const { return currentSpeed; }

private:
    void OnEnable() override { Warp(GetTransform().Position()); }
    void OnDisable() override;
    void Update() override;
    void Travel(float distance);

    NavMeshPath path;
    int nextCorner = 0;
    float currentSpeed = 0.0f;
};
