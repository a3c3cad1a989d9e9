#pragma once

#include "engine/physics/physics.hpp"
#include "game/core/layers.hpp"

class ParticleSystem;

/// Notices when its car scrapes along another at speed, and throws sparks from that side.
class CarSideSidesCollision final : public Component {
public:
    /// Sparks, whose rate swells and fades, and their glow, which is simply on or off.
    struct SparkPair {
        Ref<ParticleSystem> spark;
        Ref<ParticleSystem> light;
    };

    struct Side {
        Ref<Transform> origin;          ///< Of the sweep.
        Ref<Transform> particleHolder;  ///< Moved to the contact.
        List<SparkPair> sparks;         ///< May be empty.
    };

    /// In every frame of a scrape, once for each side.
    static inline Event<> OnSideCollisionHapend;

    LayerMask cars{layers::kVehicle};
    Side rightSide;
    Side leftSide;
    Vec3 boxSize{0.05f, 0.3f, 1.5f};  ///< Half the size of the swept box.
    float castDistance = 0.15f;       ///< Metres.
    Ref<BoxCollider> effectCollider;  ///< The car's body.

private:
    void Start() override;
    void Update() override;

    void Sweep(const Side& side, const Vec3& outwards);
    static void EnableSpark(const SparkPair& pair);
    static void DisableSPark(const SparkPair& pair);

    Ref<RigidBody> m_rigidBody;
    List<RaycastHit> hits;
};
