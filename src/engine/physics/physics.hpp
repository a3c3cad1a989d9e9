#pragma once

#include "engine/physics/collision.hpp"

#include <climits>

enum class Triggers { Hit, Ignore };

/// Which colliders a query sees: `{.layers = kVehicles, .triggers = Triggers::Ignore}`.
struct QueryFilter {
    LayerMask layers = LayerMask::All();
    Triggers triggers = Triggers::Hit;
    const RigidBody* ignoredBody = nullptr;
    bool sceneryOnly = false;  ///< Leaves out every collider that has a body.
};

struct RaycastHit {
    Ref<Collider> collider;   ///< Its own object is `collider->Owner()`.
    Ref<RigidBody> body;      ///< Empty for scenery.
    Ref<SceneObject> object;  ///< The body's object, or for scenery the collider's.
    Vec3 point;
    Vec3 normal;
    float distance = 0.0f;  ///< How far the ray or shape had travelled.
};

/// How far a shape reaches into a collider.
struct Penetration {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;  ///< The shortest way out.
    float depth = 0.0f;
};

enum class OverlapOrder {
    NearestFirst,
    Shuffled,  ///< By the run's seed, and differently in each frame.
};

/// Queries see every collider where its transform is at that moment. They visit only the layers that are asked for.
/// Directions need not be of unit length. Those that fill a list empty it first, and return how many they found.
namespace physics {

inline constexpr Vec3 kGravity{0.0f, -9.81f, 0.0f};

struct Sphere {
    Vec3 center;
    float radius = 0.5f;
};

struct Box {
    Vec3 center;
    Vec3 halfSize{0.5f};
    Quat rotation;
};

/// Between the centres of its two round ends.
struct Capsule {
    Vec3 bottom;
    Vec3 top;
    float radius = 0.5f;
};

/// All layers meet one another until told otherwise. This holds for contacts and for triggers.
void SetLayersCollide(Layer a, Layer b, bool collide);
LayerMask LayersCollidingWith(Layer layer);

/// Ignores a collider that it starts in.
std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity, const QueryFilter& filter = {});
/// Ignores a collider that it overlaps at its start.
std::optional<RaycastHit> SphereCast(const Sphere& sphere, const Vec3& direction, float maxDistance,
                                     const QueryFilter& filter = {});
/// A collider that it touches at its start is hit, at distance 0, only if the move leads further into it.
std::optional<RaycastHit> CapsuleCast(const Capsule& capsule, const Vec3& direction, float maxDistance,
                                      const QueryFilter& filter = {});
/// One hit for each collider, nearest first. Those that it overlaps at its start come at distance 0.
int BoxCast(const Box& box, const Vec3& direction, float maxDistance, List<RaycastHit>& hits,
            const QueryFilter& filter = {}, int maxCount = INT_MAX);

int OverlapSphere(const Sphere& sphere, List<Ref<Collider>>& found, const QueryFilter& filter = {},
                  int maxCount = INT_MAX, OverlapOrder order = OverlapOrder::NearestFirst);
int OverlapBox(const Box& box, List<Ref<Collider>>& found, const QueryFilter& filter = {}, int maxCount = INT_MAX,
               OverlapOrder order = OverlapOrder::NearestFirst);
/// One entry for each collider, with its deepest point; deepest first.
int FindPenetrations(const Capsule& capsule, List<Penetration>& found, const QueryFilter& filter = {});

}  // namespace physics
