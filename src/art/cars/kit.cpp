/*
 * Builds the exchangeable parts of a car, from bumpers to spoilers, and lists them in one table.
 * Each design is a function that draws the right half onto a Coachwork, by laying flat shapes over
 * the body or by lofting a small section along a path taken from its surface. Shapes laid on the
 * body use the coordinates of a view, whereas sections and fins are in metres. Some helpers dip
 * the brush themselves and others draw with whatever finish was dipped last, so the order of calls
 * within a design matters.
 */
#include "art/cars/parts.hpp"

namespace art::car {
namespace {

using Points = MeshBuilder::Points;

constexpr Finish kCarbon{Color::Hex(0x1C1D21), 0.7f, 0.0f, 0.03f};
constexpr Finish kRaceRed{Color::Hex(0xE8282C), 0.6f};
constexpr float kBarCrease = 50.0f;  ///< Degrees.

/// Runs a section of (outwards, up) metres round the bottom of the nose or the tail, as far as the wheel arch.
void DrawHem(MeshBuilder& mesh, const Coachwork& car, View end, const Finish& finish, const Outline& section) {
    std::vector<SkinPoint> path;
    // The stops crowd towards the corner, where the bumper bends most. The last one is added
    // below, at the wheel arch.
    for (const float across : {0.0f, 0.3f, 0.55f, 0.78f, 0.9f, 0.98f})
        path.push_back(car.body.On(end, {across, 0.02f}));
    const Outline arch = car.Arch(car.Axles()[end == View::Front ? 1 : 0]);
    // An arch runs from its forward end to its rear one. The nose therefore stops at the front of
    // the front arch, and the tail at the back of the rear arch.
    path.push_back(car.body.On(View::Profile, end == View::Front ? arch.front() : arch.back()));

    std::vector<Points> sections;
    for (const SkinPoint& stop : path) {
        // Only the level part of the normal counts, so the section stays upright on a sloping
        // bumper. Sideways reach is cut to 0.7: a lip of 0.1 metres at the nose sticks out 0.07
        // where the body faces the side.
        const Vec3 outwards = Normalize(Flatten(stop.normal)) * Vec3(0.7f, 1.0f, 1.0f);
        sections.emplace_back();
        for (const Vec2& point : section) sections.back().push_back(stop.position + outwards * point.x + kUp * point.y);
    }
    finish.Dip(mesh);
    mesh.Loft(sections, {.creaseAngle = kBarCrease});
}

/// An opening with a raised lip.
void DrawIntake(MeshBuilder& mesh, const Coachwork& car, View end, const Finish& finish, const Outline& outline) {
    // Only the finest level pays for the extra points of rounded corners.
    if (!car.IsFine()) return car.Apply(mesh, end, finish, outline);
    car.Apply(mesh, end, finish, Rounded(outline, {0.04f, 0.05f}));
}

/// A thin plate, with an outline of (z, y) around `place`.
void DrawFin(MeshBuilder& mesh, const Vec3& place, const Outline& outline, float thickness = 0.014f) {
    // Uses the finish dipped last, so the caller has to dip first. The plate stands upright along
    // the car, with half its thickness on either side of `place`; a crease angle of 0 keeps its
    // edges hard.
    std::vector<Points> sides(2);
    for (const Vec2& point : outline) {
        sides[0].push_back(place + Vec3(-thickness / 2.0f, point.y, point.x));
        sides[1].push_back(place + Vec3(thickness / 2.0f, point.y, point.x));
    }
    mesh.Loft(sides, {.creaseAngle = 0.0f});
}

void StockFront(MeshBuilder& mesh, const Coachwork& car) {
    // The outline starts at -0.2, beyond the centre plane, so the rounding of its corners stays
    // clear of the seam between the two halves. Other grilles and valances do the same.
    DrawIntake(mesh, car, View::Front, kSlats, {{-0.2f, 0.1f}, {-0.2f, 0.36f}, {0.48f, 0.36f}, {0.58f, 0.1f}});
    if (car.IsFar()) return;
    DrawIntake(mesh, car, View::Front, kPlastic, {{0.66f, 0.14f}, {0.62f, 0.36f}, {0.9f, 0.42f}, {0.9f, 0.14f}});
    const Finish& lip = car.style.Has(Extra::Cladding) ? kAlloy : kPlastic;
    if (!car.IsFine()) return;
    // Lies within the plastic corner drawn above, hence layer 1.
    car.Apply(mesh, View::Front, kHeadLamp, Rectangle({0.7f, 0.25f}, {0.85f, 0.28f}), 1);
    car.Apply(mesh, View::Front, lip, Rectangle({0.0f, -0.1f}, {0.92f, 0.06f}));
}

void StreetFront(MeshBuilder& mesh, const Coachwork& car) {
    DrawIntake(mesh, car, View::Front, kMesh, {{-0.2f, 0.16f}, {-0.2f, 0.42f}, {0.58f, 0.42f}, {0.5f, 0.16f}});
    car.Apply(mesh, View::Front, kGlossBlack, Oval({0.76f, 0.32f}, {0.1f, 0.14f}));
    // The smaller oval on layer 1 leaves a black ring of the lower one showing around the lamp.
    car.Apply(mesh, View::Front, kAmber, Oval({0.76f, 0.32f}, {0.07f, 0.1f}), 1);
    DrawHem(mesh, car, View::Front, kPaint, {{-0.03f, 0.07f}, {0.04f, 0.05f}, {0.08f, -0.045f}, {-0.03f, -0.045f}});
}

void SportFront(MeshBuilder& mesh, const Coachwork& car) {
    DrawIntake(mesh, car, View::Front, kMesh, {{-0.2f, 0.06f}, {-0.2f, 0.46f}, {0.36f, 0.46f}, {0.5f, 0.06f}});
    DrawIntake(mesh, car, View::Front, kMesh, {{0.58f, 0.06f}, {0.48f, 0.44f}, {0.94f, 0.54f}, {0.94f, 0.06f}});
    // A narrow upright lamp inside the outer intake, which is on layer 0.
    car.Apply(mesh, View::Front, kHeadLamp, Rectangle({0.87f, 0.14f}, {0.9f, 0.47f}), 1);
    DrawHem(mesh, car, View::Front, kGlossBlack, {{-0.05f, 0.02f}, {0.1f, -0.012f}, {0.1f, -0.03f}, {-0.05f, -0.03f}});
}

void RaceFront(MeshBuilder& mesh, const Coachwork& car) {
    DrawIntake(mesh, car, View::Front, kVoid, {{-0.2f, 0.02f}, {-0.2f, 0.48f}, {0.72f, 0.48f}, {0.84f, 0.02f}});
    car.Apply(mesh, View::Front, kBrightSlats, Rectangle({0.0f, 0.08f}, {0.46f, 0.42f}), 1);
    DrawHem(mesh, car, View::Front, kCarbon, {{-0.05f, 0.0f}, {0.17f, -0.035f}, {0.17f, -0.05f}, {-0.05f, -0.05f}});
    // Trims the edge of the carbon splitter: it starts at 0.165, inside the splitter's reach of
    // 0.17, and wraps the edge from above and below.
    DrawHem(mesh, car, View::Front, kRaceRed, {{0.165f, -0.03f}, {0.185f, -0.04f}, {0.165f, -0.054f}});

    const Vec3 stay = car.body.On(View::Front, {0.52f, 0.46f}).position;
    // The rod's foot is 0.14 ahead of the body, within the splitter's reach of 0.17, and must stay
    // so if the splitter is made shorter.
    const Vec3 foot = car.body.On(View::Front, {0.52f, 0.0f}).position + Vec3(0.0f, -0.03f, 0.14f);
    kChrome.Dip(mesh);
    mesh.Cylinder(stay, foot, 0.008f, 0.008f, 4, false);
    kCarbon.Dip(mesh);
    for (const float up : {0.24f, 0.42f}) {
        const Vec3 low = car.body.On(View::Front, {0.84f, up}).position;
        const Vec3 high = car.body.On(View::Front, {1.0f, up + 0.14f}).position;
        // The inner corner of the upper edge is moved 0.03 into the body, so that no gap opens
        // along the curved corner of the bumper.
        const Points blade{low, low + Vec3(0.1f, 0.0f, 0.04f), high + kRight * 0.09f, high - kRight * 0.03f};
        Points under = blade;
        // A copy 0.012 lower gives the blade its thickness when the two are lofted.
        for (Vec3& point : under) point.y -= 0.012f;
        mesh.Loft({under, blade}, {.creaseAngle = 0.0f});
    }
}

void DrawValance(MeshBuilder& mesh, const Coachwork& car, const Finish& finish, float height) {
    // `height` is in the coordinates of the rear view, not in metres. The lower edge at -0.1 lies
    // beyond the body's own, so the panel reaches all the way down.
    DrawIntake(mesh, car, View::Rear, finish, {{-0.2f, -0.1f}, {-0.2f, height}, {0.76f, height}, {0.94f, -0.1f}});
}

/// Fins under the tail, clear of the exhaust pipes.
void DrawDiffuser(MeshBuilder& mesh, const Coachwork& car, float size) {
    for (const float across : {0.0f, 0.18f, 0.36f, 0.8f}) {
        const auto isNear = [across](float pipe) { return std::abs(pipe - across) < 0.075f; };
        // Pipes and fins are compared by their place across the tail: a pipe at 0.4 removes the
        // fin at 0.36, only 0.04 away, and leaves the one at 0.18.
        if (std::ranges::any_of(car.style.pipes, isNear)) continue;
        // The length and height follow `size`, except for the 0.3 that each fin reaches forwards
        // under the floor. At 0.13 it extends 0.143 behind the tail.
        DrawFin(mesh, car.body.On(View::Rear, {across, 0.0f}).position,
                {{0.3f, -size * 0.5f}, {-size * 1.1f, -size * 0.8f}, {-size * 0.9f, size}, {0.02f, size}});
    }
}

void StockRear(MeshBuilder& mesh, const Coachwork& car) {
    DrawValance(mesh, car, kPlastic, 0.22f);
    if (car.IsFine()) car.Apply(mesh, View::Rear, kReflector, Rectangle({0.66f, 0.3f}, {0.9f, 0.335f}));
}

void StreetRear(MeshBuilder& mesh, const Coachwork& car) {
    DrawValance(mesh, car, kMesh, 0.26f);
    DrawIntake(mesh, car, View::Rear, kGlossBlack, {{0.88f, 0.2f}, {0.84f, 0.44f}, {0.94f, 0.48f}, {0.95f, 0.2f}});
    DrawHem(mesh, car, View::Rear, kPaint, {{-0.04f, 0.0f}, {0.07f, -0.005f}, {0.08f, -0.06f}, {-0.04f, -0.07f}});
}

void RaceRear(MeshBuilder& mesh, const Coachwork& car) {
    DrawValance(mesh, car, kCarbon, 0.3f);
    DrawIntake(mesh, car, View::Rear, kMesh, {{0.7f, 0.33f}, {0.62f, 0.45f}, {0.96f, 0.5f}, {0.96f, 0.22f}});
    // Touches the centre plane, so with its mirror image it forms a single lamp in the middle.
    car.Apply(mesh, View::Rear, kTailLamp, Rectangle({0.0f, 0.19f}, {0.07f, 0.27f}), 1);
    DrawHem(mesh, car, View::Rear, kRaceRed, {{0.0f, 0.0f}, {0.07f, -0.01f}, {0.07f, -0.025f}, {0.0f, -0.025f}});
    // DrawHem has left the red finish on the brush, and DrawDiffuser does not dip one.
    kCarbon.Dip(mesh);
    DrawDiffuser(mesh, car, 0.13f);
}

/// Runs a section of (metres beyond the arch, metres outwards) round both wheels.
void DrawArches(MeshBuilder& mesh, const Coachwork& car, const Finish& finish, const Outline& section) {
    finish.Dip(mesh);
    for (const float axle : car.Axles()) {
        const Outline edge = car.Arch(axle);
        // One section for each point along the arch. This relies on Arch giving the same number of
        // points for every margin, as `edge` and `ring` share the index.
        std::vector<Points> sections(edge.size());
        for (const Vec2& point : section) {
            const Outline ring = car.Arch(axle, point.x);
            for (size_t i = 0; i < ring.size(); ++i) {
                // What stands proud is measured from the arch's edge; what does not lies on the body.
                const bool isProud = point.y > 0.0f;
                // A section usually starts and ends with a negative height, which sinks its edges
                // into the body. A point such as (0.07, 0.035) sits 0.07 beyond the arch, and
                // 0.035 out from the flank at the arch's edge rather than from the flank beneath
                // it.
                const Vec3 onBody = car.Flank(isProud ? edge[i] : ring[i]);
                sections[i].emplace_back(onBody.x + point.y, isProud ? ring[i].y : onBody.y, ring[i].x);
            }
        }
        mesh.Loft(sections, {.creaseAngle = kBarCrease});
    }
}

void StockArches(MeshBuilder& mesh, const Coachwork& car) {
    if (car.IsFar()) return;
    const bool isClad = car.style.Has(Extra::Cladding);
    if (car.IsFine()) {
        // Cladding makes the strip wider, 0.06 in place of 0.022, and turns it from paint to
        // plastic. Its outer edge sinks into the body 0.03 further on.
        const float width = isClad ? 0.06f : 0.022f;
        DrawArches(mesh, car, isClad ? kPlastic : kPaint,
                   {{-0.004f, -0.02f}, {-0.004f, 0.016f}, {width, 0.014f}, {width + 0.03f, -0.003f}});
    }
}

void FlaredArches(MeshBuilder& mesh, const Coachwork& car) {
    // Stands out 0.065 at the wheel and runs down to the body over 0.14 metres.
    DrawArches(mesh, car, kPaint,
               {{-0.004f, -0.02f}, {-0.004f, 0.065f}, {0.025f, 0.065f}, {0.07f, 0.035f}, {0.14f, -0.006f}});
}

void BoltedArches(MeshBuilder& mesh, const Coachwork& car) {
    DrawArches(mesh, car, kCarbon,
               {{-0.004f, -0.02f}, {-0.004f, 0.105f}, {0.03f, 0.105f}, {0.085f, 0.02f}, {0.125f, -0.006f}});
    kChrome.Dip(mesh);
    for (const float axle : car.Axles()) {
        // The bolts sit 0.088 beyond the arch, on the low flange of the section above, which is
        // 0.02 high at 0.085. Starting at 0.015 sinks their feet in it, so a change to that
        // section has to be repeated here.
        const Outline edge = car.Arch(axle), ring = car.Arch(axle, 0.088f);
        // Leaves out both ends of the arch, at the sills. Adding to `i` instead of subtracting
        // from the size also keeps an empty ring from wrapping round.
        for (size_t i = 1; i + 1 < ring.size(); ++i) {
            const Vec3 bolt(car.Flank(edge[i]).x + 0.015f, ring[i].y, ring[i].x);
            mesh.Cylinder(bolt, bolt + kRight * 0.025f, 0.014f, 0.004f, 4, false);
        }
    }
}

/// The rear and the front end of the sill.
std::array<Vec3, 2> SillEnds(const Coachwork& car) {
    // The sill lies between the wheels, so it takes the forward end of the rear arch and the rear
    // end of the front one.
    return {car.Flank(car.Arch(car.Axles()[0]).front()), car.Flank(car.Arch(car.Axles()[1]).back())};
}

/// Runs a section of (outwards, up) metres along the sill.
void DrawSill(MeshBuilder& mesh, const Coachwork& car, const Finish& finish, const Outline& section) {
    std::vector<Points> sections;
    // Two sections make a straight bar from arch to arch; it does not follow any curve of the
    // flank between them.
    for (const Vec3& end : SillEnds(car)) {
        sections.emplace_back();
        for (const Vec2& point : section) sections.back().push_back(end + Vec3(point, 0.0f));
    }
    finish.Dip(mesh);
    mesh.Loft(sections, {.creaseAngle = 30.0f});
}

void StockSkirt(MeshBuilder& mesh, const Coachwork& car) {
    // Matches the wider arches of StockArches when the car has cladding.
    const float height = car.style.Has(Extra::Cladding) ? 0.17f : 0.08f;
    if (!car.IsFar()) car.Apply(mesh, View::Side, kPlastic, Rectangle({-0.6f, -0.1f}, {0.6f, height}));
}

void StreetSkirt(MeshBuilder& mesh, const Coachwork& car) {
    DrawSill(mesh, car, kPaint, {{-0.03f, 0.13f}, {0.045f, 0.07f}, {0.07f, -0.045f}, {-0.05f, -0.045f}});
}

void RaceSkirt(MeshBuilder& mesh, const Coachwork& car) {
    DrawSill(mesh, car, kCarbon, {{-0.03f, 0.12f}, {0.03f, 0.1f}, {0.04f, -0.01f}, {0.14f, -0.03f}, {-0.05f, -0.05f}});
    DrawSill(mesh, car, kRaceRed, {{0.13f, -0.022f}, {0.155f, -0.03f}, {0.13f, -0.046f}});
    // DrawSill dipped the red for the trim, so the fin needs the carbon again. It stands at 0.13,
    // inside the skirt's reach of 0.14, and slopes down towards the front.
    kCarbon.Dip(mesh);
    DrawFin(mesh, SillEnds(car)[0] + kRight * 0.13f, {{0.0f, -0.03f}, {0.0f, 0.16f}, {0.08f, 0.16f}, {0.32f, -0.03f}});
}

/// Whether the spoilers go on the roof, for want of a boot lid.
bool HasTailgate(const Coachwork& car) { return car.style.cabin.base.x < -0.93f || car.style.Has(Extra::LoadBed); }

/// A blade that grows out of the rear edge, reaching (back, up) metres.
void DrawLip(MeshBuilder& mesh, const Coachwork& car, const Finish& finish, Vec2 reach) {
    std::vector<Points> sections;
    for (const float across : {0.0f, 0.3f, 0.6f, 0.8f, 0.88f}) {
        const Vec3 root = SpoilerPlace(car, across);
        // The last section is half as long, which tapers the blade towards its end. A reach of
        // (0.17, 0.1) puts the tip 0.17 behind the root and 0.1 above it, but 0.085 and 0.05 at
        // 0.88 across.
        const Vec3 tip = Vec3(0.0f, reach.y, -reach.x) * (across > 0.85f ? 0.5f : 1.0f);
        // The section goes from the root over the top to the tip and back underneath. Its middle
        // point sags a little below the straight line, so the blade curves upwards, and both root
        // points lie below the surface.
        sections.push_back({root + Vec3(0.0f, -0.004f, 0.1f), root + tip * 0.5f - kUp * (reach.y * 0.12f), root + tip,
                            root + tip - kUp * 0.018f, root + Vec3(0.0f, -0.07f, -0.03f)});
    }
    finish.Dip(mesh);
    mesh.Loft(sections, {.creaseAngle = kBarCrease});
}

/// Half an aerofoil from the middle out to `tip`, the right end of its leading edge.
void DrawAerofoil(MeshBuilder& mesh, const Vec3& tip, float chord) {
    std::vector<Points> sections;
    for (const float share : {0.0f, 0.6f, 1.0f}) {
        // The leading edge sweeps back towards the middle: by 0.05 at the centre, 0.032 at a share
        // of 0.6 and nothing at the tip.
        const Vec3 lead(tip.x * share, tip.y, tip.z - 0.05f * (1.0f - Square(share)));
        sections.emplace_back();
        for (const Vec2 point :
             Outline{{0.0f, 0.0f}, {0.12f, 0.05f}, {0.6f, 0.1f}, {1.0f, 0.24f}, {0.6f, -0.01f}, {0.15f, -0.06f}}) {
            // The profile is given in chords, backwards and up. With a chord of 0.26 the trailing
            // edge is 0.26 behind the leading one and 0.062 above it.
            sections.back().push_back(lead + Vec3(0.0f, point.y, -point.x) * chord);
        }
    }
    // The first section lies on the centre plane, where the other half joins, so it stays open.
    mesh.Loft(sections, {.capStart = false, .creaseAngle = 70.0f});
}

void StockSpoiler(MeshBuilder& mesh, const Coachwork& car) {
    if (!car.IsFine()) return;
    // The condition covers both tests: black is left for a tailgate under a roof that is not
    // painted.
    const Finish& finish = car.style.cabin.top.painted || !HasTailgate(car) ? kPaint : kGlossBlack;
    DrawLip(mesh, car, finish, HasTailgate(car) ? Vec2(0.2f, -0.012f) : Vec2(0.11f, 0.012f));
}

void LipSpoiler(MeshBuilder& mesh, const Coachwork& car) {
    DrawLip(mesh, car, kGlossBlack, HasTailgate(car) ? Vec2(0.3f, 0.08f) : Vec2(0.17f, 0.1f));
}

void WingSpoiler(MeshBuilder& mesh, const Coachwork& car) {
    const float height = HasTailgate(car) ? 0.11f : 0.16f;
    const Vec3 foot = SpoilerPlace(car, 0.72f);
    kPaint.Dip(mesh);
    DrawFin(mesh, foot, {{0.2f, -0.03f}, {0.04f, height}, {-0.12f, height + 0.02f}, {-0.02f, -0.03f}}, 0.04f);
    // At its tip the blade spans from 0.08 ahead of the foot to 0.18 behind it, which covers the
    // top of the fin that carries it.
    DrawAerofoil(mesh, foot + Vec3(0.14f, height, 0.08f), 0.26f);
}

void RaceSpoiler(MeshBuilder& mesh, const Coachwork& car) {
    const float height = HasTailgate(car) ? 0.19f : 0.3f;
    const Vec3 foot = SpoilerPlace(car, 0.45f);
    // The width comes from the body's edge plus 0.08, while height and length are measured from
    // the foot, so the wing stays on its supports whatever the shape of the car.
    const Vec3 tip(SpoilerPlace(car, 1.0f).x + 0.08f, foot.y + height, foot.z + 0.04f);
    kAlloy.Dip(mesh);
    DrawFin(mesh, foot, {{0.17f, -0.02f}, {-0.04f, height}, {-0.14f, height}, {0.03f, -0.02f}});
    kCarbon.Dip(mesh);
    DrawAerofoil(mesh, tip, 0.34f);
    kPaint.Dip(mesh);
    // The end plate reaches from 0.04 ahead of the tip to 0.38 behind it, and so overlaps the
    // chord of 0.34 at both ends.
    DrawFin(mesh, tip, {{0.04f, -0.06f}, {0.02f, 0.04f}, {-0.38f, 0.13f}, {-0.36f, -0.08f}});
}

// A new design needs only a drawing function and a row here. Rows without a fourth value take that
// field's default.
constexpr KitDesign kDesigns[] = {
    {KitCategory::FrontBumper, "FrontBumper_Stock", StockFront},
    {KitCategory::FrontBumper, "FrontBumper_Street", StreetFront},
    {KitCategory::FrontBumper, "FrontBumper_Sport", SportFront},
    {KitCategory::FrontBumper, "FrontBumper_Race", RaceFront},
    {KitCategory::RearBumper, "RearBumper_Stock", StockRear},
    {KitCategory::RearBumper, "RearBumper_Street", StreetRear},
    {KitCategory::RearBumper, "RearBumper_Race", RaceRear},
    {KitCategory::WideBody, "WideBody_Stock", StockArches},
    {KitCategory::WideBody, "WideBody_Flared", FlaredArches, 0.05f},
    {KitCategory::WideBody, "WideBody_Bolted", BoltedArches, 0.09f},
    {KitCategory::SideSkirt, "SideSkirt_Stock", StockSkirt},
    {KitCategory::SideSkirt, "SideSkirt_Street", StreetSkirt},
    {KitCategory::SideSkirt, "SideSkirt_Race", RaceSkirt},
    {KitCategory::Spoiler, "Spoiler_Stock", StockSpoiler},
    {KitCategory::Spoiler, "Spoiler_Lip", LipSpoiler},
    {KitCategory::Spoiler, "Spoiler_Wing", WingSpoiler},
    {KitCategory::Spoiler, "Spoiler_Race", RaceSpoiler},
};

}  // namespace

// The table is static, so the span stays valid for the whole run.
std::span<const KitDesign> KitDesigns() { return kDesigns; }

// The common root of all spoilers, on the cabin's rear edge or on the boot. A cabin that ends at
// -0.95 puts them on the roof, one that ends at -0.8 on the boot, unless the car has a load bed.
// On the boot the place moves forward with the rounding of the tail: 0.1 gives 0.07 - 1 = -0.93.
Vec3 SpoilerPlace(const Coachwork& car, float across) {
    if (HasTailgate(car)) return car.cabin.On(View::Top, {across, -0.88f}).position;
    return car.body.On(View::Top, {across, car.style.body.rounding.z * 0.7f - 1.0f}).position;
}

}  // namespace art::car
