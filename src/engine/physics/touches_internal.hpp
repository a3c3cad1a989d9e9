#pragma once

#include "engine/physics/state_internal.hpp"

/// Which colliders touch, from step to step; turns the changes into enter, stay and exit messages.
class TouchLog {
public:
    struct Contact {
        Vec3 point;
        Vec3 normal;            ///< Away from the second collider.
        Vec3 relativeVelocity;  ///< Of the second.
    };

    /// For this step; with no contact, a trigger's overlap. Of two for the same pair the first holds.
    void Add(const ColliderState& first, const ColliderState& second, std::optional<Contact> contact);
    /// Whether they touched in the step before.
    bool WereTouching(const ColliderState& a, const ColliderState& b) const;
    /// Ends the step: contacts first, then triggers, each in the order the colliders were enabled.
    void Deliver();

private:
    enum class Phase { Enter, Stay, Exit };

    struct Side {
        Ref<Collider> collider;
        const ColliderState* state = nullptr;
        uint64_t serial = 0;

        /// False once it has been disabled, even if it is enabled again.
        bool IsCurrent() const { return collider && state->serial == serial; }
    };

    struct Touch {
        Side first;  ///< The one with the lower serial.
        Side second;
        std::optional<Contact> contact;

        std::tuple<bool, uint64_t, uint64_t> Key() const { return {!contact, first.serial, second.serial}; }
    };

    static void Tell(const Touch& touch, Phase phase);
    static void TellOfContact(Collider& own, Collider& other, const Contact& contact, Phase phase);
    static void TellOfOverlap(Collider& own, Collider& other, Phase phase);

    std::vector<Touch> earlier;  ///< Sorted by key.
    std::vector<Touch> latest;
};
