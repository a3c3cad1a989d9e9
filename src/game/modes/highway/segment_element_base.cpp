/*
 * Gives a highway segment its lanes, its measured box and its triggers. On creation each lane
 * gathers its cells and the segment its lanes. The end triggers work out which way the player's
 * car is going, and the segment passes that on together with itself; its own trigger announces
 * that the car is on it.
 */
#include "game/modes/highway/segment_element_base.hpp"

#include "engine/physics/collider.hpp"
#include "engine/render/renderer.hpp"
#include "game/core/tags.hpp"
#include "kits/car/car_controller.hpp"

namespace {

Bounds RenderBounds(const SceneObject& object) {
    const Ref<Renderer> renderer = object.Get<Renderer>();
    const Bounds bounds = renderer ? renderer->WorldBounds() : Bounds{};
    // An object without anything to draw counts as a point at the origin.
    return bounds.IsEmpty() ? Bounds{Vec3(0.0f), Vec3(0.0f)} : bounds;
}

/// A root that draws something wide enough gives its own box; any other gathers its children's around its position.
Bounds BoundsOf(const SceneObject& object) {
    Bounds bounds = RenderBounds(object);
    // Only the x size decides: a root with no renderer, or one flat in x, is measured through its
    // children.
    if (bounds.Size().x != 0.0f) return bounds;
    const Vec3 position = object.GetTransform().Position();
    bounds = {position, position};
    for (const Transform* child : object.GetTransform().Children()) {
        const SceneObject& part = child->Owner();
        // A child with a renderer is taken as it is and nothing below it is looked at; one without
        // is measured by recursion.
        bounds.Include(part.Get<Renderer>() ? RenderBounds(part) : BoundsOf(part));
    }
    return bounds;
}

}  // namespace

bool IsPlayerBody(const Collider& collider) {
    const SceneObject& object = collider.Owner();
    return object.tag == tags::kCar && object.name == tags::kPlayerColliderName;
}

void SegmentLaneBase::OnCreate() { wayPointCells = Owner().GetAllInChildren<WayPointCell>(); }

Ref<WayPointCell> SegmentLaneBase::FirstCell(bool isEnter) const {
    const Ref<WayPointCell>* cell =
        wayPointCells.Find([isEnter](const Ref<WayPointCell>& each) { return each->isEnter == isEnter; });
    return cell ? *cell : nullptr;
}

void SegmentCollider::OnTriggerEnter(Collider& other) {
    if (!IsPlayerBody(other)) return;
    // The controller is found on the collider's parent once and reused for later entries.
    if (!carController) {
        const Ref<SceneObject> parent = other.Owner().Parent();
        if (parent) carController = parent->Get<CarController>();
    }
    if (!carController) return;
    const float forwardZ = Normalize(carController->GetTransform().Forward()).z;
    // A direction below 1 counts as reversing and turns the test round: facing +z, a direction of
    // 1 gives false and -1 gives true, as the car then backs towards -z.
    isItFront = carController->direction >= 1 ? forwardZ <= 0.0f : forwardZ > 0.0f;
    OnEnter.Raise(isItFront);
}

void SegmentElementBase::OnCreate() {
    for (auto [parent, lanes] :
         {std::pair{leftLanesParent, &leftWayLanes}, std::pair{rightLanesParent, &rightWayLanes}}) {
        lanes->Clear();
        if (!parent) continue;
        for (const Ref<SegmentLaneBase>& lane : parent->Owner().GetAllInChildren<SegmentLaneBase>()) lanes->Add(lane);
    }
}

void SegmentElementBase::OnEnable() {
    for (const Ref<SegmentCollider>& end : segmentColliders) Listen(end->OnEnter, &SegmentElementBase::OnColliderEnter);
}

void SegmentElementBase::OnTriggerEnter(Collider& other) {
    if (IsPlayerBody(other)) OnEnterSegment.Raise(*this);
}

Bounds SegmentElementBase::GetBoundsOfMesh() const {
    // Without scenery the box has no size, so the segment adds no length to the chain.
    return parentOfEnv ? BoundsOf(*parentOfEnv) : Bounds{Vec3(0.0f), Vec3(0.0f)};
}

Ref<ILane> SegmentElementBase::LaneOf(const List<Ref<ILane>>& lanes, int id) {
    const Ref<ILane>* lane = lanes.Find([id](const Ref<ILane>& each) { return each->GetID() == id; });
    return lane ? *lane : nullptr;
}
