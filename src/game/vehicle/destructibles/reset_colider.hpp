#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// A trigger that lifts whatever falls into it back onto the ground plane, where it was across.
class ResetColider final : public ComponentSingleton<ResetColider> {
public:
    static constexpr float kGroundHeight = 0.15f;  ///< Metres.

private:
    void OnTriggerEnter(Collider& other) override;
};
