/*
 * Bends two rounded unit boxes into a car's body and cabin. The constructor makes curves from the
 * style, tessellates both hulls through BendBody and BendCabin, then removes hidden facets and
 * cuts the wheel arches. BendCabin stands on the surface that BendBody gives, so a change to the
 * body moves the cabin too. The other methods outline arches, adapt outlines to the level of
 * detail and lay finishes over the skin, while DrawBothSides mirrors right-hand geometry.
 */
#include "art/cars/coachwork.hpp"

namespace art::car {
namespace {

constexpr Vec3 kCabinRounding(0.22f, 0.24f, 0.14f);

Curve Through(const Line& line) {
    std::vector<Curve::Key> keys;
    for (const Vec2& point : line) keys.push_back({point.x, point.y});
    return Curve::Smooth(std::move(keys));
}

/// Metres that the side is drawn in at each height: tucked under, hollow above the sill, and creased at the shoulder.
float SideInset(float up) {
    static const Curve section = Through({{-0.1f, 0.08f},
                                          {0.14f, 0.03f},
                                          {0.3f, 0.042f},
                                          {0.62f, 0.022f},
                                          {0.68f, 0.016f},
                                          {0.76f, 0.028f},
                                          {1.1f, 0.09f}});
    return section.Evaluate(up);
}

float Bell(float offset, float width) { return std::exp(-Square(offset / width)); }

// Steps must be above zero. A reach of 0.6 in 3 steps gives -0.6, -0.2, 0.2 and 0.6.
std::vector<float> Evenly(float reach, int steps) {
    std::vector<float> lines;
    for (int i = 0; i <= steps; ++i) lines.push_back(Lerp(-reach, reach, static_cast<float>(i) / steps));
    return lines;
}

Hull::Lattice BodyLattice(Detail detail) {
    if (detail == Detail::Far) return {{0.0f}, {0.0f}, {0.4f}};
    if (detail == Detail::Near) return {{0.0f, 0.45f}, {0.0f, 0.38f}, Evenly(0.6f, 3)};
    return {{0.0f, 0.22f, 0.42f, 0.58f}, {0.0f, 0.14f, 0.36f, 0.48f, 0.62f, 0.72f}, Evenly(0.8f, 14), 2};
}

Hull::Lattice CabinLattice(Detail detail) {
    if (detail == Detail::Far) return {{0.0f}, {0.0f}, {}};
    if (detail == Detail::Near) return {{0.0f}, {0.0f}, {0.0f}};
    return {{0.0f, 0.4f}, {0.0f, 0.4f}, Evenly(0.5f, 3), 2};
}

}  // namespace

// Both hulls call back into this object while they are tessellated, so the curves must be ready by
// then.
Coachwork::Coachwork(CarStyle carStyle, const CarFrame& frame, Detail detail)
    : style(std::move(carStyle)),
      frame(frame),
      detail(detail),
      deck(Through(style.body.deck)),
      nose(Through(style.body.nose)),
      tail(Through(style.body.tail)),
      body(style.body.rounding, [this](const Vec3& unit) { return BendBody(unit); }),
      cabin(kCabinRounding, [this](const Vec3& unit) { return BendCabin(unit); }),
      bodySkin(body.Tessellate(BodyLattice(detail))),
      cabinSkin(cabin.Tessellate(CabinLattice(detail))) {
    const auto isUnderCabin = [this](const SkinPoint& point) {
        constexpr float kMargin = 0.1f;
        return point.unit.y > 0.999f && point.unit.x < style.cabin.width.x - 0.05f &&
               point.unit.z > style.cabin.base.x + kMargin && point.unit.z < style.cabin.base.y - kMargin;
    };
    // A facet goes only if all its corners are well under the cabin, so no hole shows around the
    // cabin's foot. For the Hatchback that is between -0.87 and 0.46 along.
    std::erase_if(bodySkin.facets, [&](const Skin::Facet& facet) { return std::ranges::all_of(facet, isUnderCabin); });
    if (IsFar()) return;
    for (const float axle : Axles()) {
        Outline opening = Arch(axle);
        // Drops the arch's feet to the road, so that the cut passes right through the lower edge.
        opening.front().y = opening.back().y = 0.0f;
        bodySkin.Cut(View::Profile, opening);
    }
}

float Coachwork::Underside(float z) const {
    constexpr float kTailRise = 0.08f;
    // The edges are given from front to rear, so the rise is 0 ahead of the rear arch and the full
    // 8 cm behind it.
    const float rise = kTailRise * SmoothStep(Axles()[0] + ArchRadius(), Axles()[0] - ArchRadius(), z);
    // The cap stays below the wheel's middle, where the half circle in Arch ends, so the arch's
    // feet still point down.
    return std::min(style.body.floor + rise, frame.wheelRadius - 0.02f);
}

Vec3 Coachwork::BendBody(const Vec3& unit) const {
    const BodyStyle& shape = style.body;
    const float across = std::abs(unit.x), up = unit.y, along = unit.z;
    const bool isFront = along > 0.0f;

    // Felt mostly near the side: half way across it is 0.17, so a sweep of 0.24 m sets the corner
    // back 4 cm there and all 24 cm at the edge.
    const float corner = 0.55f * Square(across) + 0.45f * Square(Square(across));
    const float setBack = (isFront ? nose : tail).Evaluate(up) + corner * shape.sweep[isFront ? 1 : 0];
    // The sign of along turns the set-back inwards at either end, and its square fades it to
    // nothing amidships.
    const float z = Z(along) - setBack * along * std::abs(along);

    // Measured from the bent z in metres, so the swellings stay over the wheels whatever the
    // set-back.
    const Vec2 overWheels(Bell(z - Axles()[0], 0.62f), Bell(z - Axles()[1], 0.58f));
    const float swelling = 0.035f * (overWheels.x + overWheels.y) * (1.0f - SmoothStep(0.6f, 1.05f, up));
    const float taper = 1.0f - 0.05f * Square(Square(along));
    const float halfWidth = (frame.size.x / 2.0f - 0.01f) * taper - SideInset(up) + swelling;

    const float crown = 0.045f * Square(across);
    const float wing = Dot(overWheels, shape.haunches) * SmoothStep(0.35f, 0.85f, across);
    const float bonnetRidge = 0.014f * (1.0f - SmoothStep(0.26f, 0.56f, across)) * SmoothStep(0.2f, 0.5f, along);
    const float top = deck.Evaluate(along) - crown + wing + bonnetRidge;
    return {unit.x * halfWidth, LerpUnclamped(Underside(z), top, up), z};
}

Vec3 Coachwork::BendCabin(const Vec3& unit) const {
    constexpr float kSunk = 0.04f;
    constexpr float kBow = 0.09f;  // Metres by which the screens curve back towards their sides.
    const CabinStyle& shape = style.cabin;
    const float share = unit.z * 0.5f + 0.5f;

    Vec3 foot = BendBody({unit.x * shape.width.x, 1.0f, LerpUnclamped(shape.base.x, shape.base.y, share)});
    // Sinks the foot into the body so that no gap opens along the seam.
    foot.y -= kSunk;
    const float drop = shape.roofDrop[unit.z > 0.0f ? 1 : 0] * Square(unit.z) + 0.04f * Square(unit.x);
    const Vec3 head(unit.x * shape.width.y * frame.size.x / 2.0f, frame.size.y - shape.headroom - drop,
                    Z(LerpUnclamped(shape.roof.x, shape.roof.y, share)));

    // Leaning in faster near the top makes the glass bulge.
    Vec3 point = LerpUnclamped(foot, head, unit.y * (0.8f + 0.2f * unit.y));
    // Height rises evenly: half way up, the point is at half height but only 0.45 of the way in.
    point.y = LerpUnclamped(foot.y, head.y, unit.y);
    // Draws the sides back at the front and forward at the rear, where the bow fades to nothing at
    // the foot.
    point.z -= kBow * Square(unit.x) * unit.z * (unit.z > 0.0f ? 1.0f : Square(unit.y));
    return point;
}

Outline Coachwork::Arch(float axle, float margin) const {
    const int steps = IsFine() ? 12 : (IsFar() ? 3 : 5);
    const float radius = ArchRadius() + margin;
    Outline outline{{axle + radius, Underside(axle + radius)}};
    for (int i = 0; i <= steps; ++i) {
        const float angle = kPi * i / steps;
        outline.push_back(Vec2(axle, frame.wheelRadius) + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
    outline.emplace_back(axle - radius, Underside(axle - radius));
    return outline;
}

Outline Coachwork::Softened(const Outline& outline, Vec2 reach) const {
    constexpr size_t kMostCorners = 6;
    if (outline.size() <= kMostCorners) return IsFine() ? Rounded(outline, reach) : outline;
    if (IsFine()) return outline;
    Outline halved;
    // Keeps every other point, so 16 become 8.
    for (size_t i = 0; i < outline.size(); i += 2) halved.push_back(outline[i]);
    return halved;
}

// Depth is resolved more coarsely further off, so layers need a wider gap there or they would
// flicker through one another.
float Coachwork::LayerGap() const { return IsFine() ? 0.003f : (IsFar() ? 0.02f : 0.005f); }

void Coachwork::Apply(MeshBuilder& mesh, View view, const Finish& finish, const Outline& outline, int layer) const {
    bodySkin.Within(view, outline).Draw(mesh, finish, LayerGap() * (layer + 1));
}

void DrawBothSides(MeshBuilder& mesh, FunctionRef<void(MeshBuilder&)> drawRightHalf) {
    // Drawn once into a builder of its own, so that the same half can be appended as it is and
    // then mirrored.
    MeshBuilder half;
    drawRightHalf(half);
    mesh.Append(half);
    const auto mirrored = mesh.MirroredX();
    mesh.Append(half);
}

}  // namespace art::car
