#pragma once

#include "engine/physics/collider_index_internal.hpp"
#include "engine/physics/joint.hpp"
#include "engine/physics/touches_internal.hpp"

#include <unordered_map>

/// The run's one simulation. Components report their changes here, and Sync takes them in before a step or a query.
///
/// Only bodies are in the solver's list of objects, which it walks several times a step. Scenery is known to the
/// broad phase alone, and triggers only to the index.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    PhysicsWorld();
    ~PhysicsWorld();

    void Add(ColliderState& collider);
    void Remove(ColliderState& collider);
    void Queue(ColliderState& collider);

    void Add(BodyState& body);
    void Remove(BodyState& body);
    void NoteMove(BodyState& body);

    void Add(BallJoint& joint);
    void Remove(BallJoint& joint);

    void Sync();
    /// Also takes in that body's fields.
    void Sync(BodyState& body);
    /// Up to date.
    const ColliderIndex& Index();

    std::array<LayerMask, kLayerCount> layerMatrix;

private:
    class Solver;

    void Refresh(ColliderState& collider);
    BodyState* FindBodyAbove(const Transform& transform) const;
    void Attach(ColliderState& collider);
    void Detach(ColliderState& collider);
    void WakeBodiesNear(const Bounds& bounds);
    /// Out of the solver until the next Sync rebuilds it.
    void Withdraw(BodyState& body);
    void ShowBodies(float blend);

    void Step();
    void ConnectJoints();
    void Disconnect(BallJoint& joint);
    /// Between finding the contacts and solving them.
    void ReviewContacts(btPersistentManifold& manifold);
    void HoldBackFromTunnelling(BodyState& body);
    void FindTriggerOverlaps(const ColliderState& mover);

    std::unique_ptr<Solver> solver;
    ColliderIndex index;
    TouchLog touches;

    std::vector<Ref<Collider>> queue;
    std::vector<BodyState*> bodies;  ///< Parents before their children.
    std::unordered_map<const Transform*, BodyState*> bodyByTransform;
    std::vector<BallJoint*> joints;
    uint64_t lastSerial = 0;
    bool bodiesChanged = false;
    bool showing = false;
};
