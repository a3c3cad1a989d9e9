/*
 * Measures gaps between shapes and casts one at another, mostly through Bullet's convex distance
 * search. ForEachPiece first breaks an obstacle into the convex pieces near the region in
 * question: triangles of a mesh, the nearby part of a box, or another convex shape whole. Separate
 * keeps the nearest piece and the sweeping Cast the earliest impact. Rays have direct methods for
 * boxes and triangle meshes, and otherwise become sweeps of a sphere without size.
 */
#include "engine/physics/geometry_internal.hpp"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

namespace physics {
namespace {

constexpr float kTouchTolerance = 5e-4f;  ///< Metres.
constexpr float kLeastClosing = 1e-4f;    ///< A sweep that nears the obstacle by less, a metre, runs along it.
constexpr int kMaxAdvances = 32;

// Boxing a turned box again makes it larger, so the result may cover more than the region, but not
// less.
Bounds ToLocal(const Bounds& region, const btTransform& pose) {
    btVector3 min;
    btVector3 max;
    btTransformAabb(ToBullet(region.min), ToBullet(region.max), 0.0f, pose.inverse(), min, max);
    return {FromBullet(min), FromBullet(max)};
}

// For box shapes only, as the cast is unchecked. Bullet keeps a box's core without its margin, so
// the margin has to be counted in to get the outer size.
Vec3 HalfSize(const Solid& box) {
    return FromBullet(static_cast<const btBoxShape*>(box.shape)->getHalfExtentsWithMargin());
}

// Hands on each triangle as a solid that lives only for the length of the call, so a visitor must
// copy what it wants to keep.
class TriangleVisitor final : public btTriangleCallback {
public:
    TriangleVisitor(const btTransform& meshPose, FunctionRef<void(const Solid&)> visitor)
        : pose(meshPose), visit(visitor) {}

    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // The default margin would thicken the triangle, and probes would touch it before its
        // surface.
        triangle.setMargin(0.0f);
        visit({&triangle, pose});
    }

private:
    const btTransform& pose;
    FunctionRef<void(const Solid&)> visit;
};

/// The convex pieces of a solid that matter inside `region`.
void ForEachPiece(const Solid& solid, const Bounds& region, FunctionRef<void(const Solid&)> visit) {
    if (solid.shape->isConcave()) {
        const Bounds local = ToLocal(region, solid.pose);
        TriangleVisitor visitor(solid.pose, visit);
        static_cast<const btConcaveShape*>(solid.shape)
            ->processAllTriangles(&visitor, ToBullet(local.min), ToBullet(local.max));
        return;
    }
    if (solid.shape->getShapeType() != BOX_SHAPE_PROXYTYPE) {
        // The distance search takes convex shapes alone; one that is neither kind is passed over.
        if (solid.shape->isConvex()) visit(solid);
        return;
    }

    // The distance search loses centimetres on a box the size of a city, so it gets only the part nearby.
    constexpr float kKeptAround = 1.0f;
    const Vec3 halfSize = HalfSize(solid);
    const Bounds local = ToLocal(region, solid.pose);
    if (!local.Overlaps({-halfSize, halfSize})) return;
    // The metre kept around the region holds the cut faces away from the probe, so that it meets
    // only real ones. For a half size of 500 and a region from 10 to 12, the part runs from 9 to
    // 13.
    const Bounds part{glm::max(local.min - kKeptAround, -halfSize), glm::min(local.max + kKeptAround, halfSize)};
    const btBoxShape box = MakeBox(part.Size() * 0.5f);
    // The part is centred at 11 in that example, so the pose shifts by as much along the box's own
    // axis.
    visit({&box, solid.pose * ToBullet(part.Center(), Quat())});
}

Separation SeparateConvex(const Solid& probe, const Solid& piece) {
    btVoronoiSimplexSolver simplex;
    // Takes over where the shapes overlap, and makes the distance negative by the depth.
    btGjkEpaPenetrationDepthSolver depthSolver;
    btGjkPairDetector detector(static_cast<const btConvexShape*>(probe.shape),
                               static_cast<const btConvexShape*>(piece.shape), &simplex, &depthSolver);
    // About the probe, where floats are finest.
    const btVector3 origin = probe.pose.getOrigin();
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(probe.pose.getBasis());
    // At 5000 metres from the world's origin floats move in steps of about half a millimetre, as
    // coarse as kTouchTolerance. Only the point needs the origin added back afterwards.
    input.m_transformB = btTransform(piece.pose.getBasis(), piece.pose.getOrigin() - origin);
    btPointCollector result;
    detector.getClosestPoints(input, result, nullptr);

    // The search comes up empty only when the two just touch.
    if (!result.m_hasResult) return {0.0f, FromBullet(origin), Normalize(FromBullet(-input.m_transformB.getOrigin()))};
    return {result.m_distance, FromBullet(result.m_pointInWorld + origin), FromBullet(result.m_normalOnBInWorld)};
}

/// The gap between two convex shapes is a convex function of the distance travelled, so stepping to where its tangent
/// reaches zero never steps past the first touch.
std::optional<Impact> CastConvex(const Sweep& sweep, const Solid& piece) {
    Solid probe = sweep.probe;
    float travelled = 0.0f;
    for (int advance = 0; advance < kMaxAdvances; ++advance) {
        const Separation separation = SeparateConvex(probe, piece);
        // With a sinkDepth of 0.02, a probe that is 0.02 deep has a gap of 0 and only then counts
        // as touching.
        const float gap = separation.distance + sweep.sinkDepth;
        // Metres of gap lost for each metre travelled: 1 head on, 0.5 at 60 degrees from the
        // normal, negative when moving away.
        const float closing = -Dot(sweep.direction, separation.normal);
        if (gap <= kTouchTolerance) {
            // Contact before any movement depends on atStart. Hit reports it at distance 0;
            // HitIfDeepening only when the sweep goes further in; Ignore also drops overlaps, but
            // still reports a bare touch that it moves into.
            if (advance == 0 && sweep.atStart != AtStart::Hit) {
                if (closing < kLeastClosing || (sweep.atStart == AtStart::Ignore && gap < 0.0f)) return std::nullopt;
            }
            return Impact{travelled, separation.point, separation.normal};
        }
        // The gap is convex along the way, so once it has stopped shrinking it will not start
        // again.
        if (closing < kLeastClosing) return std::nullopt;
        // A gap of 1 closing at 0.5 allows a step of 2.
        travelled += gap / closing;
        if (travelled > sweep.length) return std::nullopt;
        // Set from the start each time, so that rounding does not pile up over the advances.
        probe.pose.setOrigin(sweep.probe.pose.getOrigin() + ToBullet(sweep.direction * travelled));
    }
    return std::nullopt;
}

std::optional<Impact> CastAtBox(const Ray& ray, float length, const Solid& box) {
    const Vec3 origin = FromBullet(box.pose.invXform(ToBullet(ray.origin)));
    // Multiplying from the left applies the transposed basis, which for a rotation is its inverse.
    const Vec3 direction = FromBullet(ToBullet(ray.direction) * box.pose.getBasis());
    const Vec3 halfSize = HalfSize(box);

    float enter = -kInfinity;
    float leave = length;
    int enterAxis = 0;
    for (int axis = 0; axis < 3; ++axis) {
        // Running parallel to this pair of faces, the ray either stays between them throughout or
        // misses.
        if (direction[axis] == 0.0f) {
            if (std::abs(origin[axis]) > halfSize[axis]) return std::nullopt;
            continue;
        }
        const float farFace = Sign(direction[axis]) * halfSize[axis];
        // From -3 towards +1 at a half size of 1, the near face is 2 away and the far one 4.
        const float toNearFace = (-farFace - origin[axis]) / direction[axis];
        leave = std::min(leave, (farFace - origin[axis]) / direction[axis]);
        if (toNearFace > enter) {
            enter = toNearFace;
            enterAxis = axis;
        }
    }
    // The ray is inside the box only from the last near face to the first far one. A negative
    // `enter` means that it starts inside or has the box behind it, and both are misses.
    if (enter < 0.0f || enter > leave) return std::nullopt;
    const Vec3 normal = FromBullet(box.pose.getBasis().getColumn(enterAxis)) * -Sign(direction[enterAxis]);
    return Impact{enter, ray.At(enter), normal};
}

class NearestTriangle final : public btTriangleRaycastCallback {
public:
    using btTriangleRaycastCallback::btTriangleRaycastCallback;

    btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int /*part*/, int /*index*/) override {
        normal = hitNormal;
        // The base takes this as its new limit and passes over triangles beyond it, so the last
        // normal stored belongs to the nearest.
        return fraction;
    }

    std::optional<btVector3> normal;
};

std::optional<Impact> CastAtMesh(const Ray& ray, float length, const Solid& mesh) {
    const btVector3 from = mesh.pose.invXform(ToBullet(ray.origin));
    const btVector3 to = mesh.pose.invXform(ToBullet(ray.At(length)));
    NearestTriangle nearest(from, to);
    // The call changes nothing, but is not marked so.
    auto* const shape = const_cast<btBvhTriangleMeshShape*>(static_cast<const btBvhTriangleMeshShape*>(mesh.shape));
    shape->performRaycast(&nearest, from, to);
    if (!nearest.normal) return std::nullopt;
    // The fraction is of the whole segment, so `length` has to be finite.
    const float distance = nearest.m_hitFraction * length;
    return Impact{distance, ray.At(distance), FromBullet(mesh.pose.getBasis() * *nearest.normal)};
}

}  // namespace

Bounds Swept(const Bounds& bounds, const Vec3& motion) {
    // A motion of (2, -3, 0) moves only the upper x bound and the lower y bound.
    return {bounds.min + glm::min(motion, 0.0f), bounds.max + glm::max(motion, 0.0f)};
}

btBoxShape MakeBox(const Vec3& halfSize) {
    constexpr float kThinnest = 1e-3f;
    // A flat box still gets some thickness for the distance search to work with.
    btBoxShape box(ToBullet(glm::max(halfSize, kThinnest)));
    // Changes how far the edges are rounded, not the outer size. A margin that is already smaller,
    // as on a thin box, stays.
    box.setMargin(std::min(box.getMargin(), kEdgeRadius));
    return box;
}

Bounds Solid::WorldBounds() const {
    btVector3 min;
    btVector3 max;
    shape->getAabb(pose, min, max);
    return {FromBullet(min), FromBullet(max)};
}

std::optional<Separation> Separate(const Solid& probe, const Solid& obstacle, float reach) {
    std::optional<Separation> nearest;
    ForEachPiece(obstacle, Grown(probe.WorldBounds(), reach), [&](const Solid& piece) {
        const Separation separation = SeparateConvex(probe, piece);
        // A gap of exactly `reach` counts, so with the default of 0 a bare touch does.
        if (separation.distance <= (nearest ? nearest->distance : reach)) nearest = separation;
    });
    return nearest;
}

std::optional<Impact> Cast(const Sweep& sweep, const Solid& obstacle) {
    // A gap within the tolerance is already a hit, so pieces that far outside the path matter too.
    const Bounds region = Grown(Swept(sweep.probe.WorldBounds(), sweep.direction * sweep.length), kTouchTolerance);
    std::optional<Impact> first;
    ForEachPiece(obstacle, region, [&](const Solid& piece) {
        const std::optional<Impact> impact = CastConvex(sweep, piece);
        if (impact && (!first || impact->distance < first->distance)) first = impact;
    });
    return first;
}

std::optional<Impact> Cast(const Ray& ray, float length, const Solid& obstacle) {
    if (obstacle.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) return CastAtBox(ray, length, obstacle);
    if (obstacle.shape->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE) return CastAtMesh(ray, length, obstacle);

    const btSphereShape tip(0.0f);
    return Cast(Sweep{{&tip, ToBullet(ray.origin, Quat())}, ray.direction, length}, obstacle);
}

Vec3 ClosestPoint(const Solid& solid, const Vec3& point) {
    if (solid.shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
        const Vec3 local = FromBullet(solid.pose.invXform(ToBullet(point)));
        const Vec3 clamped = glm::clamp(local, -HalfSize(solid), HalfSize(solid));
        // Inside, the point is returned untouched, without the rounding of a trip through local
        // space.
        return clamped == local ? point : FromBullet(solid.pose * ToBullet(clamped));
    }

    const Bounds bounds = solid.WorldBounds();
    const btSphereShape tip(0.0f);
    // Further than any part of the solid can be from the point, so the search covers all of it.
    const float reach = Distance(point, bounds.Center()) + Length(bounds.Size());
    const std::optional<Separation> separation = Separate({&tip, ToBullet(point, Quat())}, solid, reach);
    return separation && separation->distance > 0.0f ? separation->point : point;
}

}  // namespace physics
