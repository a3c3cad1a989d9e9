#pragma once

#include "kits/spline/spline.hpp"

/// The base of a component that does something along a spline in every frame.
class SplineUser : public Component {
public:
    enum class Pass { Frame, Late, Physics };

    /// When unset, the one on the same object or above it is taken at creation.
    Ref<Spline> spline;
    Pass pass = Pass::Late;
    Vec3 sampleOffset;  ///< Metres right, up and forward of each sample.

protected:
    void OnCreate() override;
    /// Once in the chosen pass, while there is a spline.
    virtual void Run() = 0;

    SplineSample Evaluate(double percent) const;

private:
    void PhysicsUpdate() final { RunIn(Pass::Physics); }
    void Update() final { RunIn(Pass::Frame); }
    void LateUpdate() final { RunIn(Pass::Late); }
    void RunIn(Pass current);
};
