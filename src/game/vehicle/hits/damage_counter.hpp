#pragma once

#include "engine/scene/component.hpp"

/// Counts the hits that its car takes while the player sits in it, at most one a second, and takes lives for them.
class DamageCounter final : public Component {
public:
    static constexpr float kHitGap = 1.0f;  ///< Seconds.

    static inline Event<> onCarHits;
    static inline Event<> onCarOverHits;  ///< The last life is gone.

    int hitsToThisCars = 0;
    bool isThisCarDamaged = false;
    /// No hit counts while this runs down.
    bool startTimerBetweenHits = false;
    float timerBetweenHits = kHitGap;

    void OnCollisionEnter(const Collision& collision) override;

private:
    void Update() override;
    bool HasThePlayer() const;
};
