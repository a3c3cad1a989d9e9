/*
 * Answers ray, sweep and overlap queries about the colliders in the world. ColliderIndex narrows
 * them down by filter and bounds, and the exact shape tests of the geometry code decide. Sweeps
 * share CastAtAll, which reports hits in no useful order, so its callers pick or sort. Overlaps
 * share Overlap, which ranks what it finds before cutting to the count. Lists passed in are
 * cleared first.
 */
#include "engine/physics/physics.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/world_internal.hpp"

namespace physics {
namespace {

/// Stands in for an endless cast.
constexpr float kLongestCast = 1e4f;

struct Candidate {
    // The serial comes second and settles ties, so that equal ranks do not fall in the order of
    // the tree walk.
    std::pair<float, uint64_t> rank;
    Collider* collider = nullptr;
};

struct OverlapState {
    std::vector<Candidate> candidates;  ///< Kept for its capacity.
    // Drawn at the first shuffled query.
    std::optional<uint64_t> shuffleSeed;
};

PerRun<OverlapState> overlapState;

const ColliderIndex& Index() { return PhysicsWorld::Get().Index(); }

RaycastHit ToHit(const ColliderState& collider, const Impact& impact) {
    RigidBody* const body = collider.body != nullptr ? &collider.body->component : nullptr;
    SceneObject& object = body != nullptr ? body->Owner() : collider.component.Owner();
    return {collider.component, body, object, impact.point, impact.normal, impact.distance};
}

/// Whether a ray meets a box within `length`. A NaN, from running along a face, fails both comparisons and so passes.
bool Reaches(const Vec3& origin, const Vec3& inverseDirection, float length, const Bounds& bounds) {
    // Starting at 0 rules out boxes behind the origin and lets through those around it.
    float enter = 0.0f;
    float leave = length;
    for (int axis = 0; axis < 3; ++axis) {
        float toNear = (bounds.min[axis] - origin[axis]) * inverseDirection[axis];
        float toFar = (bounds.max[axis] - origin[axis]) * inverseDirection[axis];
        // Going down an axis, the upper bound comes first: from 0 towards a box at -5 to -3, the
        // raw 5 and 3 become 3 and 5.
        if (inverseDirection[axis] < 0.0f) std::swap(toNear, toFar);
        if (toNear > enter) enter = toNear;
        if (toFar < leave) leave = toFar;
    }
    return enter <= leave;
}

void CastAtAll(const Sweep& sweep, const QueryFilter& filter, FunctionRef<void(const RaycastHit&)> report) {
    // The index compares bare bounds, so the region is widened by more than the gap at which Cast
    // calls a hit.
    const Bounds region = Grown(Swept(sweep.probe.WorldBounds(), sweep.direction * sweep.length), kEdgeRadius);
    Index().SearchIn(region, filter, [&](const ColliderState& collider) {
        if (const std::optional<Impact> impact = Cast(sweep, collider.solid)) report(ToHit(collider, *impact));
    });
}

Sweep MakeSweep(const Solid& probe, const Vec3& direction, float maxDistance, AtStart atStart) {
    // A negative distance becomes 0, which tests only the start. With a zero direction nothing
    // ever closes in, so only AtStart::Hit can report.
    return {probe, Normalize(direction), Clamp(maxDistance, 0.0f, kLongestCast), atStart};
}

std::optional<RaycastHit> FirstHit(const Sweep& sweep, const QueryFilter& filter) {
    std::optional<RaycastHit> first;
    CastAtAll(sweep, filter, [&first](const RaycastHit& hit) {
        if (!first || hit.distance < first->distance) first = hit;
    });
    return first;
}

// Both ends are the centres of the caps, and Bullet wants the distance between just those.
btCapsuleShape ShapeOf(const Capsule& capsule) { return {capsule.radius, Distance(capsule.bottom, capsule.top)}; }

btTransform PoseOf(const Capsule& capsule) {
    const Vec3 axis = Normalize(capsule.top - capsule.bottom);
    // When both ends coincide there is no axis to turn to, and the capsule is a sphere that needs
    // none.
    return ToBullet((capsule.bottom + capsule.top) * 0.5f, axis == Vec3() ? Quat() : FromToRotation(kUp, axis));
}

/// The same for one collider throughout a frame.
float ShuffledRank(const ColliderState& collider) {
    std::optional<uint64_t>& seed = overlapState->shuffleSeed;
    if (!seed) seed = Random().Next();
    // The inner Rng scrambles the frame before the serial is added. With a plain sum, serial 5 in
    // frame 10 would rank the same as serial 6 in frame 9, and the order would merely shift along
    // from frame to frame.
    return Rng(Rng(*seed + static_cast<uint64_t>(Time::FrameCount())).Next() + collider.serial).Value();
}

int Overlap(const Bounds& region, FunctionRef<bool(const Solid&)> overlaps, List<Ref<Collider>>& found,
            const QueryFilter& filter, int maxCount, OverlapOrder order) {
    // All overlap queries share this buffer, so `overlaps` must not start another one.
    std::vector<Candidate>& candidates = overlapState->candidates;
    candidates.clear();
    const Vec3 center = region.Center();
    Index().SearchIn(region, filter, [&](const ColliderState& collider) {
        if (!overlaps(collider.solid)) return;
        // Solids that contain the centre all rank 0 and go by serial.
        const float rank = order == OverlapOrder::Shuffled ? ShuffledRank(collider)
                                                           : Distance(center, ClosestPoint(collider.solid, center));
        candidates.push_back({{rank, collider.serial}, &collider.component});
    });
    // Sorted before the cut, so that maxCount keeps the best ranked and not the first found.
    std::ranges::sort(candidates, {}, &Candidate::rank);

    found.Clear();
    for (const Candidate& candidate : candidates) {
        if (found.Count() >= maxCount) break;
        found.Add(candidate.collider);
    }
    return found.Count();
}

}  // namespace

void SetLayersCollide(Layer a, Layer b, bool collide) {
    auto& matrix = PhysicsWorld::Get().layerMatrix;
    // Both rows are written to keep the matrix symmetric, as LayersCollidingWith reads just one.
    for (const auto& [row, column] : {std::pair(a, b), std::pair(b, a)}) {
        LayerMask& mask = matrix.at(row);
        mask = collide ? mask | LayerMask{column} : mask & ~LayerMask{column};
    }
}

LayerMask LayersCollidingWith(Layer layer) { return PhysicsWorld::Get().layerMatrix.at(layer); }

std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, const QueryFilter& filter) {
    const Ray unit{ray.origin, Normalize(ray.direction)};
    // A ray without direction hits nothing.
    if (unit.direction == Vec3()) return std::nullopt;

    // An axis along which the ray does not move becomes infinite here, which Reaches allows for.
    const Vec3 inverseDirection = 1.0f / unit.direction;
    // Has to be finite, because a cast at a mesh works out the ray's end point.
    float length = std::min(maxDistance, kLongestCast);
    std::optional<RaycastHit> nearest;
    const auto reaches = [&](const Bounds& bounds) { return Reaches(unit.origin, inverseDirection, length, bounds); };
    Index().Search(filter, reaches, [&](const ColliderState& collider) {
        const std::optional<Impact> impact = Cast(unit, length, collider.solid);
        if (!impact) return;
        // `reaches` sees this at once, so the rest of the walk skips whatever lies beyond the hit.
        // Later hits cannot be further away, which is why the last one is the nearest.
        length = impact->distance;
        nearest = ToHit(collider, *impact);
    });
    return nearest;
}

std::optional<RaycastHit> SphereCast(const Sphere& sphere, const Vec3& direction, float maxDistance,
                                     const QueryFilter& filter) {
    const btSphereShape shape(sphere.radius);
    const Solid probe{&shape, ToBullet(sphere.center, Quat())};
    // Whatever the sphere already overlaps at the start is left out.
    return FirstHit(MakeSweep(probe, direction, maxDistance, AtStart::Ignore), filter);
}

std::optional<RaycastHit> CapsuleCast(const Capsule& capsule, const Vec3& direction, float maxDistance,
                                      const QueryFilter& filter) {
    const btCapsuleShape shape = ShapeOf(capsule);
    // A capsule that starts in contact can slide along or back out, but is stopped at distance 0
    // when it would go deeper.
    return FirstHit(MakeSweep({&shape, PoseOf(capsule)}, direction, maxDistance, AtStart::HitIfDeepening), filter);
}

int BoxCast(const Box& box, const Vec3& direction, float maxDistance, List<RaycastHit>& hits, const QueryFilter& filter,
            int maxCount) {
    const btBoxShape shape = MakeBox(box.halfSize);
    const Solid probe{&shape, ToBullet(box.center, box.rotation)};
    hits.Clear();
    // Everything the box touches at the start is reported as well, at distance 0.
    CastAtAll(MakeSweep(probe, direction, maxDistance, AtStart::Hit), filter,
              [&hits](const RaycastHit& hit) { hits.Add(hit); });
    // Of those at the start, the one whose middle is nearest comes first.
    std::ranges::sort(hits.Span(), {}, [&box](const RaycastHit& hit) {
        const float offCenter = Distance(box.center, hit.collider->WorldBounds().Center());
        // The build order settles what is still equal, and the cut to maxCount comes only after
        // the sort.
        return std::tuple(hit.distance, offCenter, hit.collider->BuildOrder());
    });
    hits.Resize(std::min(hits.Count(), maxCount));
    return hits.Count();
}

int OverlapSphere(const Sphere& sphere, List<Ref<Collider>>& found, const QueryFilter& filter, int maxCount,
                  OverlapOrder order) {
    const btSphereShape tip(0.0f);
    const auto overlaps = [&](const Solid& solid) {
        // A mesh has no single convex form, so it is searched triangle by triangle, with the
        // radius as the reach.
        if (solid.shape->isConvex())
            return Distance(sphere.center, ClosestPoint(solid, sphere.center)) <= sphere.radius;
        return Separate({&tip, ToBullet(sphere.center, Quat())}, solid, sphere.radius).has_value();
    };
    // Around is given the full width, so a radius of 2 makes a box 4 wide.
    return Overlap(Bounds::Around(sphere.center, Vec3(2.0f * sphere.radius)), overlaps, found, filter, maxCount, order);
}

int OverlapBox(const Box& box, List<Ref<Collider>>& found, const QueryFilter& filter, int maxCount,
               OverlapOrder order) {
    const btBoxShape shape = MakeBox(box.halfSize);
    const Solid probe{&shape, ToBullet(box.center, box.rotation)};
    // The reach is 0, so touching is enough.
    const auto overlaps = [&probe](const Solid& solid) { return Separate(probe, solid).has_value(); };
    return Overlap(probe.WorldBounds(), overlaps, found, filter, maxCount, order);
}

int FindPenetrations(const Capsule& capsule, List<Penetration>& found, const QueryFilter& filter) {
    const btCapsuleShape shape = ShapeOf(capsule);
    const Solid probe{&shape, PoseOf(capsule)};
    found.Clear();
    Index().SearchIn(probe.WorldBounds(), filter, [&](const ColliderState& collider) {
        const std::optional<Separation> gap = Separate(probe, collider.solid);
        // Unlike an overlap, a bare touch does not count here. Each collider adds one entry at
        // most, a mesh that of its deepest triangle.
        if (gap && gap->distance < 0.0f) found.Add({collider.component, gap->point, gap->normal, -gap->distance});
    });
    // Deepest first.
    std::ranges::sort(found.Span(), std::greater(), &Penetration::depth);
    return found.Count();
}

}  // namespace physics
