/*
 * Turns the colliders' fields into Bullet shapes and keeps those shapes placed in the world.
 * ColliderState caches a shape along with the scale and convexity it was made for; NeedsShape
 * tells when that is stale, MakeShape renews it, and Place then derives the pose and bounds. A
 * collider in the world only queues itself with PhysicsWorld when it changes, and readers go
 * through Placed to get a current state.
 */
#include "engine/physics/collider.hpp"

#include "engine/physics/world_internal.hpp"

using physics::ToBullet;

namespace {

std::unique_ptr<btCollisionShape> MakeHull(const std::vector<Vec3>& points, const Vec3& scale) {
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(physics::kEdgeRadius * 0.5f);
    // Passing false puts off the bounds, which would otherwise be worked out again for each point.
    for (const Vec3& point : points) hull->addPoint(ToBullet(point * scale), false);
    // With no points the hull is a single point at the collider's centre.
    if (points.empty()) hull->addPoint(ToBullet(Vec3()), false);
    hull->recalcLocalAabb();
    return hull;
}

/// Keeps alive the triangles that its base only points at.
class OwningMeshShape final : public btBvhTriangleMeshShape {
public:
    // The base is built before the member, so it takes the address while the parameter still owns
    // the mesh; the move does not change that address.
    explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> mesh)
        : btBvhTriangleMeshShape(mesh.get(), true), triangles(std::move(mesh)) {}

private:
    std::unique_ptr<btTriangleMesh> triangles;
};

/// Up to date, whether or not the collider is in the world.
const ColliderState& Placed(ColliderState& state) {
    if (state.serial != 0) {
        PhysicsWorld::Get().Sync();
        return state;
    }
    // Outside the world there is no body to call for a hull, so only being a trigger does.
    if (state.NeedsShape(state.component.isTrigger)) state.MakeShape(state.component.isTrigger);
    state.Place();
    return state;
}

}  // namespace

bool ColliderState::NeedsShape(bool mustBeConvex) const {
    if (!shape || fieldsChanged || shapeScale != component.GetTransform().Scale()) return true;
    // A mesh collider that becomes a trigger, say, has to swap its triangles for a hull.
    return mustBeConvex != shapeIsForcedConvex;
}

void ColliderState::MakeShape(bool mustBeConvex) {
    shapeScale = component.GetTransform().Scale();
    shapeIsForcedConvex = mustBeConvex;
    fieldsChanged = false;
    // This frees the former shape, which `solid` points at until Place runs, so Place has to
    // follow.
    shape = component.MakeShape(shapeScale, mustBeConvex);
}

void ColliderState::Place() {
    const Transform& transform = component.GetTransform();
    // The scale is already built into the shape, so the pose carries only position and rotation.
    solid = {shape.get(), ToBullet(transform.TransformPoint(component.center), transform.Rotation())};
    bounds = solid.WorldBounds();
}

bool ColliderState::GivesWayAt(float speed) const {
    // The default of infinity is beyond any finite speed. A body that is not dynamic counts as
    // immovable, like scenery.
    return speed >= component.giveWaySpeed && (body == nullptr || !body->IsDynamic());
}

Collider::Collider() : state(std::make_unique<ColliderState>(*this)) {}

// Defined here because the header only declares ColliderState, which the pointer must be able to
// delete.
Collider::~Collider() = default;

void Collider::Refresh() {
    // Outside the world nothing is queued, and the flag waits for the next Placed or step.
    state->fieldsChanged = true;
    OnTransformChanged();
}

void Collider::SetTrigger(bool value) {
    // No need to set fieldsChanged: NeedsShape compares the convexity itself.
    isTrigger = value;
    OnTransformChanged();
}

Ref<RigidBody> Collider::Body() const {
    if (state->serial == 0) return nullptr;
    const BodyState* const body = Placed(*state).body;
    return body != nullptr ? &body->component : nullptr;
}

SceneObject& Collider::BodyObject() const {
    const Ref<RigidBody> body = Body();
    return body ? body->Owner() : Owner();
}

Bounds Collider::WorldBounds() const { return Placed(*state).bounds; }

Vec3 Collider::ClosestPoint(const Vec3& point) const { return physics::ClosestPoint(Placed(*state).solid, point); }

void Collider::OnEnable() {
    WatchTransform();
    PhysicsWorld::Get().Add(*state);
}

void Collider::OnDisable() { PhysicsWorld::Get().Remove(*state); }

void Collider::OnTransformChanged() {
    if (state->serial != 0) PhysicsWorld::Get().Queue(*state);
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(const Vec3& scale, bool /*mustBeConvex*/) const {
    // A mirroring scale is negative, and extents must not be: size 1 at scale -2 gives a half size
    // of 1.
    return std::unique_ptr<btCollisionShape>(new btBoxShape(physics::MakeBox(glm::abs(size * scale) * 0.5f)));
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(const Vec3& scale, bool /*mustBeConvex*/) const {
    const Vec3 stretch = glm::abs(scale);
    // A sphere cannot stretch unevenly, so the largest scale wins: radius 0.5 at (1, 2, 1) becomes
    // 1.
    return std::make_unique<btSphereShape>(radius * std::max({stretch.x, stretch.y, stretch.z}));
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(const Vec3& scale, bool /*mustBeConvex*/) const {
    const Vec3 stretch = glm::abs(scale);
    const float scaledRadius = radius * std::max(stretch.x, stretch.z);
    // Bullet measures between the centres of the caps: height 2 with radius 0.5 gives 1. A capsule
    // wider than tall gives 0, a sphere.
    return std::make_unique<btCapsuleShape>(scaledRadius, std::max(height * stretch.y - 2.0f * scaledRadius, 0.0f));
}

std::unique_ptr<btCollisionShape> ConvexCollider::MakeShape(const Vec3& scale, bool /*mustBeConvex*/) const {
    return MakeHull(points, scale);
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(const Vec3& scale, bool mustBeConvex) const {
    if (mustBeConvex) return MakeHull(vertices, scale);

    const auto isOutside = [this](uint32_t index) { return index >= vertices.size(); };
    if (indices.size() < 3 || std::ranges::any_of(indices, isOutside)) {
        Log::Error("{}: its indices do not make triangles of its vertices", Describe());
        return MakeHull(vertices, scale);
    }
    const auto corner = [&](size_t index) { return ToBullet(vertices[indices[index]] * scale); };
    auto mesh = std::make_unique<btTriangleMesh>();
    // One or two indices left over at the end are dropped: 7 make two triangles.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        mesh->addTriangle(corner(first), corner(first + 1), corner(first + 2));
    }
    return std::make_unique<OwningMeshShape>(std::move(mesh));
}
