#pragma once

#include "art/cars/car_style.hpp"
#include "engine/core/curve.hpp"
#include "engine/core/function_ref.hpp"

namespace art::car {

/// The measures of the chassis that a body has to fit, in metres.
struct CarFrame {
    Vec3 size;
    float bodyShift = 0.0f;  ///< Of the body's middle, ahead of the wheelbase's.
    float wheelbase = 0.0f;
    float track = 0.0f;
    float wheelRadius = 0.0f;
};

enum class Detail { Fine, Near, Far };

/// The bare surfaces of one car at one level of detail, and the means to fit things to them. All of it is the right
/// half, with the road at height 0 and the origin midway between the axles.
class Coachwork {
public:
    Coachwork(CarStyle style, const CarFrame& frame, Detail detail);
    Coachwork(const Coachwork&) = delete;
    Coachwork& operator=(const Coachwork&) = delete;

    bool IsFine() const { return detail == Detail::Fine; }
    bool IsFar() const { return detail == Detail::Far; }

    /// From -1..1 along the body to z.
    float Z(float along) const { return frame.bodyShift + along * frame.size.z / 2.0f; }
    /// The z of the rear and of the front axle.
    std::array<float, 2> Axles() const { return {-frame.wheelbase / 2.0f, frame.wheelbase / 2.0f}; }
    float ArchRadius() const { return frame.wheelRadius + 0.04f; }
    /// Round a wheel from sill to sill in (z, y), `margin` metres outside its arch.
    Outline Arch(float axle, float margin = 0.0f) const;
    /// The body's side at (z, y).
    Vec3 Flank(Vec2 place) const { return body.On(View::Profile, place).position; }
    /// A stencil as fine as this level deserves.
    Outline Softened(const Outline& outline, Vec2 reach = {0.04f, 0.05f}) const;
    /// Lays a shape over the body, clear of `layer` others below it.
    void Apply(MeshBuilder& mesh, View view, const Finish& finish, const Outline& outline, int layer = 0) const;
    /// Metres between such layers.
    float LayerGap() const;

    const CarStyle style;
    const CarFrame frame;
    const Detail detail;

private:
    /// The height of the body's lower edge.
    float Underside(float z) const;
    Vec3 BendBody(const Vec3& unit) const;
    Vec3 BendCabin(const Vec3& unit) const;

    const Curve deck;
    const Curve nose;
    const Curve tail;

public:
    const Hull body;
    const Hull cabin;
    Skin bodySkin;  ///< With the wheel arches cut out.
    Skin cabinSkin;
};

/// Draws the right half and its mirror image.
void DrawBothSides(MeshBuilder& mesh, FunctionRef<void(MeshBuilder&)> drawRightHalf);

}  // namespace art::car
