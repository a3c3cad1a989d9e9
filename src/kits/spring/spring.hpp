#pragma once

#include "engine/scene/component.hpp"

/// A damped spring of unit mass on three axes. It is solved exactly, so the size of the steps does not matter.
struct Spring3 {
    float damping = 26.0f;     ///< Per second; twice the root of the stiffness is critical.
    float stiffness = 169.0f;  ///< Per second squared.
    Vec3 value;
    Vec3 velocity;
    Vec3 end;  ///< Where it pulls towards.

    void Advance(float seconds);
};

/// The base of a component that moves something on a spring.
class SpringBehaviour : public Component {
public:
    float damping = Spring3().damping;
    float stiffness = Spring3().stiffness;

    virtual void SpringTo(const Vec3& target) = 0;
    /// Adds to the velocity.
    virtual void Nudge(const Vec3& amount) = 0;
};
