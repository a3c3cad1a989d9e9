#pragma once

#include "engine/physics/collision.hpp"

/// Reports its car's hits on chosen kinds of things, for the highway's health.
class DamageIndicator final : public Component {
public:
    static inline Event<> OnCarGotHit;

    List<std::string> tagsCanDamagePlayer;
    float damageDelay = 1.0f;  ///< Seconds after a hit in which no other counts.

    void OnCollisionEnter(const Collision& collision) override {
        if (!tagsCanDamagePlayer.Contains(collision.object->tag) || Time::Now() < nextDamage) return;
        nextDamage = Time::Now() + damageDelay;
        OnCarGotHit.Raise();
    }

private:
    float nextDamage = 0.0f;
};
