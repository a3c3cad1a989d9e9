#pragma once

#include "engine/physics/world_internal.hpp"

/// The library's parts, which have to exist before the world that is made of them.
struct SolverParts {
    /// Pairs need a side that can move.
    struct PairFilter final : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
            return !static_cast<const btCollisionObject*>(a->m_clientObject)->isStaticObject() ||
                   !static_cast<const btCollisionObject*>(b->m_clientObject)->isStaticObject();
        }
    };

    /// The pools only save allocations, and the default ones take longer to set up than a whole scene.
    static btDefaultCollisionConstructionInfo SmallPools() {
        constexpr int kPoolSize = 512;
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
        info.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
        return info;
    }

    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    PairFilter pairFilter;
    btDbvtBroadphase broadPhase;
    btSequentialImpulseConstraintSolver impulseSolver;
};

/// The library's world, with a stop between finding contacts and solving them.
class PhysicsWorld::Solver final : public SolverParts, public btDiscreteDynamicsWorld {
public:
    explicit Solver(PhysicsWorld& owner)
        : btDiscreteDynamicsWorld(&dispatcher, &broadPhase, &impulseSolver, &configuration), world(owner) {
        broadPhase.getOverlappingPairCache()->setOverlapFilterCallback(&pairFilter);
        // Overlaps of any depth are undone without adding speed, or whatever hits a wall would drift back off it.
        getSolverInfo().m_splitImpulsePenetrationThreshold = 0.0f;
    }

    void performDiscreteCollisionDetection() override {
        btDiscreteDynamicsWorld::performDiscreteCollisionDetection();
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            world.ReviewContacts(*dispatcher.getManifoldByIndexInternal(i));
        }
    }

private:
    PhysicsWorld& world;
};
