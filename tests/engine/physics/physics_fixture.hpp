/*
 * Gives the physics tests a recorder of contact callbacks and short builders for common objects.
 * The builders stack: At places an empty object, Block adds a box, and Zone, Crate and Floating
 * refine that. Objects are placed before their collider is added. What has no RigidBody counts as
 * scenery.
 */
#pragma once

#include "engine/physics/physics.hpp"
#include "support/engine_test.hpp"

/// Writes down what its object is told.
class TouchRecorder final : public Component {
public:
    std::vector<std::string> log;  ///< Enters and exits, each with the other collider's name.
    // Grows with the "hit" lines of the log alone, so hits[0] belongs to the first of them.
    std::vector<Collision> hits;
    // Stays are counted and kept out of the log, so that tests can match the log exactly.
    int stays = 0;

    void OnCollisionEnter(const Collision& collision) override {
        // The name is that of the object holding the collider, which may be a child of the body's
        // object. It is copied, so the log stays readable after that object is destroyed.
        log.push_back("hit " + collision.collider->Owner().name);
        hits.push_back(collision);
    }
    void OnCollisionExit(const Collision& collision) override {
        log.push_back("part " + collision.collider->Owner().name);
    }
    void OnTriggerEnter(Collider& other) override { log.push_back("enter " + other.Owner().name); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { log.push_back("exit " + other.Owner().name); }
};

/// One physics step to a frame.
class PhysicsTest : public EngineTest {
protected:
    // A step is 0.02 seconds. Tests that look at frames between steps set another rate themselves.
    PhysicsTest() { frameRate = 50.0f; }

    static SceneObject& At(std::string name, const Vec3& position) {
        SceneObject& object = SceneObject::Create(std::move(name));
        object.GetTransform().SetPosition(position);
        return object;
    }
    static BoxCollider& Block(std::string name, const Vec3& position, const Vec3& size = Vec3(1.0f)) {
        return At(std::move(name), position).Add<BoxCollider>(size);
    }
    static BoxCollider& Zone(std::string name, const Vec3& position, const Vec3& size) {
        BoxCollider& zone = Block(std::move(name), position, size);
        // Set after the collider was added, so the change must reach a collider that already
        // exists.
        zone.isTrigger = true;
        return zone;
    }
    /// Its top is at height 0.
    static BoxCollider& Ground() { return Block("Ground", {0.0f, -1.0f, 0.0f}, {4000.0f, 2.0f, 4000.0f}); }
    static RigidBody& Crate(std::string name, const Vec3& position, const Vec3& size = Vec3(1.0f)) {
        return Block(std::move(name), position, size).Owner().Add<RigidBody>();
    }
    static RigidBody& Floating(std::string name, const Vec3& position, const Vec3& velocity = {}) {
        RigidBody& body = Crate(std::move(name), position);
        // Without gravity the body keeps its course, so its position is simply velocity times time
        // until it hits something.
        body.useGravity = false;
        body.SetVelocity(velocity);
        return body;
    }
};
