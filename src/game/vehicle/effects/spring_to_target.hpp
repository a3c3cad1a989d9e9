#pragma once

#include "kits/spring/spring.hpp"

/// Runs a spring from its object's position towards a target. It moves nothing: the caller applies GetPosition.
class RCCSpringToTarget final : public SpringBehaviour {
public:
    Spring3 Spring;
    bool isSteUp = false;

    void SetUp() {
        Spring = {damping, stiffness, GetTransform().Position(), {}, GetTransform().Position()};
        isSteUp = true;
    }

    Vec3 GetPosition(const Vec3& target) {
        Spring.end = target;
        return Spring.value;
    }

    void CheckInspectorChanges() {
        Spring.damping = damping;
        Spring.stiffness = stiffness;
    }

    void SpringTo(const Vec3&) override {}
    void Nudge(const Vec3&) override {}

private:
    void Update() override {
        if (!isSteUp) return;
        CheckInspectorChanges();
        Spring.value = GetTransform().Position();
        Spring.Advance(Time::Delta());
    }
};
