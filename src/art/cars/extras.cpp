/*
 * Draws what the car's style adds to its bare body: the extras it lists, and the plate, words and
 * beacons. The work is split by symmetry. DrawExtras makes the right half, so its boxes that touch
 * the centre plane leave out their left face, while DrawMarkings covers both sides itself, because
 * mirrored lettering would read backwards. Both take their places from the Coachwork's surfaces,
 * CargoBox and RoofPlace, which is how the beacons land on the light bar and the words on the sign
 * and the box.
 */
#include "art/cars/parts.hpp"

namespace art::car {
namespace {

// The whole sign, in metres. DrawTaxiGear halves its width, and DrawMarkings needs its height and
// depth to set the letters just off its faces.
constexpr Vec3 kTaxiSign(0.5f, 0.15f, 0.14f);
// For boxes that start at x = 0: their left face would lie inside the car, where the mirror image
// joins on.
constexpr int kOpenLeft = box_faces::kAll & ~box_faces::kLeft;

void DrawRoofRails(MeshBuilder& mesh, const Coachwork& car) {
    if (car.IsFar()) return;
    MeshBuilder::Points rail;
    // Each stop is a place along the roof and a height above it. The first and last lie 0.01 below
    // the surface, which buries the ends of the rail.
    for (const Vec2 stop : {Vec2(-0.85f, -0.01f), {-0.74f, 0.05f}, {0.0f, 0.05f}, {0.55f, 0.05f}, {0.7f, -0.01f}}) {
        rail.push_back(car.cabin.On(View::Top, {0.76f, stop.x}).position + kUp * stop.y);
    }
    kAlloy.Dip(mesh);
    mesh.Tube(rail, 0.02f, car.IsFine() ? 6 : 3, false);
}

void DrawStripes(MeshBuilder& mesh, const Coachwork& car) {
    if (car.IsFar()) return;
    const Vec2 band(0.06f, 0.28f);
    const CabinStyle& cabin = car.style.cabin;
    // Both stripes on the body run 0.03 in under the cabin, so no bare gap is left at its foot.
    car.Apply(mesh, View::Top, kGlossWhite, Rectangle({band.x, cabin.base.y - 0.03f}, {band.y, 0.997f}));
    car.Apply(mesh, View::Top, kGlossWhite, Rectangle({band.x, -0.997f}, {band.y, cabin.base.x + 0.03f}));
    // Positions across are shares of the width, so the band is rescaled for the cabin's own. With
    // a `width.y` of 0.75, 0.06 to 0.28 becomes 0.072 to 0.336.
    const Vec2 onRoof = band / cabin.width.y * 0.9f;
    // Apply reaches the body alone, so the roof's stripe is cut from the cabin's skin and lifted
    // by one layer here.
    car.cabinSkin.Within(View::Top, Rectangle({onRoof.x, -0.975f}, {onRoof.y, 0.975f}))
        .Draw(mesh, kGlossWhite, car.LayerGap());
}

void DrawBonnetScoop(MeshBuilder& mesh, const Coachwork& car) {
    if (car.IsFar()) return;
    const Vec3 back = car.body.On(View::Top, {0.0f, 0.38f}).position;
    const Vec3 mouth = car.body.On(View::Top, {0.0f, 0.68f}).position;
    // Each section begins and ends 0.02 below the bonnet, which hides the edges of the scoop. The
    // height grows from 0.005 at the back, too low to need a cap, to 0.075 at the mouth.
    const auto section = [](const Vec3& at, float height) {
        return MeshBuilder::Points{at - kUp * 0.02f, at + kUp * height, at + Vec3(0.2f, height, 0.0f),
                                   at + Vec3(0.26f, -0.02f, 0.0f)};
    };
    kGlossBlack.Dip(mesh);
    mesh.Loft({section(back, 0.005f), section(mouth, 0.075f)}, {.capStart = false});
}

void DrawSideIntake(MeshBuilder& mesh, const Coachwork& car) {
    const Outline intake{{-0.35f, 0.2f}, {-0.39f, 0.82f}, {-0.1f, 0.74f}, {-0.24f, 0.24f}};
    // Layer 1 keeps the intake in front of the police panel, which covers the same part of the
    // side on layer 0.
    car.Apply(mesh, View::Side, kGlossBlack, car.Softened(intake, {0.02f, 0.08f}), 1);
    if (car.IsFar()) return;
    car.Apply(mesh, View::Top, kPlastic, {{0.14f, 0.8f}, {0.36f, 0.84f}, {0.46f, 0.72f}, {0.2f, 0.74f}});
}

void DrawLouvres(MeshBuilder& mesh, const Coachwork& car) {
    if (!car.IsFine()) return;
    // Slats 0.06 tall start every 0.12, so the gaps between them are as tall as they are. The wall
    // and the face take the same lift of 0.016 and have to change together.
    for (const float up : {0.24f, 0.36f, 0.48f, 0.6f}) {
        const Skin slat = car.cabinSkin.Within(View::Rear, Rectangle({-0.5f, up}, {0.84f, up + 0.06f}));
        slat.DrawWall(mesh, kVoid, 0.016f);
        slat.Draw(mesh, kPaint, 0.016f);
    }
}

/// The hoop behind a pick-up's cab.
void DrawRollBar(MeshBuilder& mesh, const Coachwork& car) {
    if (car.IsFar()) return;
    // Places along the body are shares of half its length: the stay's foot, 0.3 further back, is
    // 0.72 metres away on a body 4.8 long.
    const float behindCab = car.style.cabin.base.x - 0.05f;
    const Vec3 foot = car.body.On(View::Top, {0.88f, behindCab}).position;
    const Vec3 stay = car.body.On(View::Top, {0.88f, behindCab - 0.3f}).position;
    const Vec3 corner(foot.x - 0.13f, car.frame.size.y - 0.16f, foot.z);
    const Vec3 top = corner + Vec3(-0.1f, 0.08f, 0.0f);
    const int sides = car.IsFine() ? 8 : 3;
    kGlossBlack.Dip(mesh);
    // The hoop ends on the centre plane, where its mirror image takes over, 0.08 below the height
    // of the car.
    mesh.Tube({foot, corner, top, {0.0f, top.y, top.z}}, 0.035f, sides, false);
    mesh.Tube({stay - kUp * 0.02f, corner}, 0.03f, sides, false);
}

// The right half only, so Center().x is a quarter of the car's width and not its middle. Drawing
// and lettering both start from these bounds, which keeps the words on the side of the box. The
// floor is sunk 0.05 below the first point of the deck.
Bounds CargoBox(const Coachwork& car) {
    const float floor = car.style.body.deck.front().y - 0.05f;
    return {{0.0f, floor, car.Z(-1.0f) + 0.03f},
            {car.frame.size.x / 2.0f, car.frame.size.y, car.Z(car.style.cabin.base.x) - 0.03f}};
}

void DrawCargoBox(MeshBuilder& mesh, const Coachwork& car) {
    const Bounds box = CargoBox(car);
    const Vec3 middle = box.Center(), size = box.Size();
    kGlossWhite.Dip(mesh);
    mesh.Box(middle, size, kOpenLeft);
    kPaint.Dip(mesh);
    mesh.Box({box.max.x, box.min.y + 0.3f, middle.z}, {0.03f, 0.3f, size.z}, box_faces::kRight);
    if (car.IsFar()) return;
    kGunmetal.Dip(mesh);
    for (const float z : {box.min.z, box.max.z}) mesh.Box({box.max.x - 0.02f, middle.y, z}, {0.08f, size.y, 0.08f});
    for (const float y : {box.min.y, box.max.y}) {
        mesh.Box({box.max.x - 0.02f, y, middle.z}, {0.08f, 0.07f, size.z});
        mesh.Box({middle.x, y, box.min.z}, {size.x, 0.07f, 0.08f}, kOpenLeft);
    }
    for (const float x : {0.0f, 0.22f}) mesh.Box({x, middle.y, box.min.z}, {0.03f, size.y, 0.04f}, box_faces::kBack);
}

void DrawPoliceGear(MeshBuilder& mesh, const Coachwork& car) {
    car.Apply(mesh, View::Side, kGlossWhite, {{-0.36f, 0.14f}, {-0.48f, 0.97f}, {0.38f, 0.97f}, {0.38f, 0.14f}});
    if (car.IsFar()) return;
    car.cabinSkin.Within(View::Top, Rectangle({0.0f, -0.9f}, {0.86f, 0.9f})).Draw(mesh, kGlossWhite, car.LayerGap());
    kPlastic.Dip(mesh);
    // The top of the bar is 0.035 above RoofPlace. DrawBeacons starts its lamps at 0.03, so that
    // they sit in the bar without a gap; move the two together.
    mesh.Box(RoofPlace(car) + Vec3(0.28f, 0.0f, 0.0f), {0.56f, 0.07f, 0.22f}, kOpenLeft);
    const Vec3 nose = car.body.On(View::Front, {0.32f, 0.5f}).position + kForward * 0.07f;
    mesh.Box(nose, {0.05f, 0.46f, 0.12f});
    for (const float rise : {-0.08f, 0.17f}) {
        // Centred at half of `nose.x` and as wide as `nose.x`, each cross bar runs from the centre
        // plane to the upright.
        mesh.Box({nose.x / 2.0f, nose.y + rise, nose.z + 0.02f}, {nose.x, 0.045f, 0.045f}, kOpenLeft);
    }
}

void DrawTaxiGear(MeshBuilder& mesh, const Coachwork& car) {
    kLitSign.Dip(mesh);
    const Vec3 half = kTaxiSign * Vec3(0.5f, 1.0f, 1.0f);
    // The offset is halved along with the box, so this half spans x from 0 to 0.25, and its bottom
    // is at 0.065 - 0.075 = -0.01, just inside the roof.
    mesh.Box(RoofPlace(car) + Vec3(half.x, half.y - 0.02f, 0.0f) / 2.0f, half, kOpenLeft);
    if (car.IsFar()) return;
    constexpr int kChequers = 14;
    constexpr Vec2 kChequer(0.05f, 0.09f);
    for (int i = 0; i < kChequers; ++i) {
        // Odd squares move up by one row, which makes the chequers. Number 3 starts at (-0.21,
        // 0.67), and the last ends at 0.34 along.
        const Vec2 corner = Vec2(-0.36f, 0.58f) + kChequer * Vec2(i, i % 2);
        car.Apply(mesh, View::Side, kGlossBlack, Rectangle(corner, corner + kChequer));
    }
}

/// The strokes of a capital on a grid of 3 by 3, numbered as on a keypad with 1 at the lower left.
std::string_view StrokesOf(char letter) {
    // A space lifts the pen: "1793 46" draws 1-7-9-3 and then the bar 4-6. Neighbouring keys must
    // differ, or the stroke between them has no direction. Letters not listed leave a gap as wide
    // as a letter.
    switch (letter) {
        case 'A': return "1793 46";
        case 'C': return "9713";
        case 'E': return "9713 45";
        case 'F': return "971 45";
        case 'G': return "971365";
        case 'H': return "17 39 46";
        case 'I': return "28";
        case 'L': return "713";
        case 'O': return "17931";
        case 'P': return "17964";
        case 'Q': return "317935";
        case 'R': return "17964 53";
        case 'T': return "79 28";
        case 'U': return "7139";
        case 'X': return "19 37";
        case 'Y': return "759 52";
        default: return "";
    }
}

/// Centred on the builder's origin and facing -z.
void Write(MeshBuilder& mesh, std::string_view text, float height) {
    const Vec2 cell(height * 0.3f, height * 0.5f);
    const float advance = height * 0.95f;
    float middle = -advance * (text.size() - 1) / 2.0f;
    for (const char letter : text) {
        const auto point = [&](char key) {
            // Key 9 is 8 steps from '1': 8 % 3 - 1 = 1 and 8 / 3 - 1 = 1, the upper right. Key 5
            // is the middle of the letter.
            return Vec3(Vec2(middle, 0.0f) + cell * Vec2((key - '1') % 3 - 1, (key - '1') / 3 - 1), 0.0f);
        };
        const std::string_view keys = StrokesOf(letter);
        for (size_t i = 1; i < keys.size(); ++i) {
            if (keys[i - 1] == ' ' || keys[i] == ' ') continue;
            const Vec3 from = point(keys[i - 1]), to = point(keys[i]);
            // Half the stroke's width. Strokes are lengthened by the same amount at both ends, so
            // that they fill the corners where they meet.
            const Vec3 along = Normalize(to - from) * (height * 0.095f);
            const Vec3 left(-along.y, along.x, 0.0f);
            mesh.Quad(from - along - left, from - along + left, to + along + left, to + along - left);
        }
        middle += advance;
    }
}

/// The same words on both sides, where `place` is on the right one.
void WriteOnSides(MeshBuilder& mesh, std::string_view text, const Vec3& place, float height) {
    for (const float side : {1.0f, -1.0f}) {
        // Turning the builder, instead of mirroring the points, keeps the words readable on the
        // left side. The placement lasts as long as `placed`, so the second pass starts afresh.
        const auto placed = mesh.At(place * Vec3(side, 1.0f, 1.0f), -90.0f * side);
        Write(mesh, text, height);
    }
}

void DrawNumberPlate(MeshBuilder& mesh, const Coachwork& car) {
    constexpr Vec2 kPlate(0.42f, 0.11f);
    const Vec3 place = car.body.On(View::Rear, {0.0f, car.style.plateHeight}).position;
    const auto placed = mesh.At(place - kForward * 0.022f);
    kPlastic.Dip(mesh);
    // The frame is 0.012 wider than the plate all round, and its back lies 0.004 ahead of the
    // plate, which therefore stands proud. The front face is left out because it is buried in the
    // body.
    mesh.Box(kForward * 0.034f, {kPlate + 0.024f, 0.06f}, box_faces::kAll & ~box_faces::kFront);
    kNumberPlate.Dip(mesh);
    mesh.Panel({}, kPlate);
    if (!car.IsFine()) return;
    kVoid.Dip(mesh);
    const auto raised = mesh.At(-kForward * car.LayerGap());
    Write(mesh, "QUAY", 0.062f);
}

void DrawBeacons(MeshBuilder& mesh, const Coachwork& car) {
    // Red goes on the left and blue on the right, each with a lamp number of its own, so they can
    // flash in turn. A mirrored half could not differ like this.
    for (const auto& [side, finish] : {std::pair(-1.0f, kRedBeacon), std::pair(1.0f, kBlueBeacon)}) {
        finish.Dip(mesh);
        mesh.Box(RoofPlace(car) + Vec3(0.3f * side, 0.075f, 0.0f), {0.5f, 0.09f, 0.2f}, box_faces::kNoBottom);
    }
}

}  // namespace

void DrawExtras(MeshBuilder& mesh, const Coachwork& car) {
    // An extra may have a second part in DrawMarkings, as Police, CargoBox and Taxi do.
    for (const Extra extra : car.style.extras) {
        switch (extra) {
            case Extra::RoofRails: DrawRoofRails(mesh, car); break;
            case Extra::Cladding: break;  // The stock kit wears it.
            case Extra::Stripes: DrawStripes(mesh, car); break;
            case Extra::BonnetScoop: DrawBonnetScoop(mesh, car); break;
            case Extra::SideIntake: DrawSideIntake(mesh, car); break;
            case Extra::Louvres: DrawLouvres(mesh, car); break;
            case Extra::LoadBed: DrawRollBar(mesh, car); break;
            case Extra::CargoBox: DrawCargoBox(mesh, car); break;
            case Extra::Police: DrawPoliceGear(mesh, car); break;
            case Extra::Taxi: DrawTaxiGear(mesh, car); break;
        }
    }
}

void DrawMarkings(MeshBuilder& mesh, const Coachwork& car) {
    // The beacons come before the test for distance, so they show at every level of detail.
    if (car.style.Has(Extra::Police)) DrawBeacons(mesh, car);
    if (car.IsFar()) return;
    DrawNumberPlate(mesh, car);
    if (car.style.Has(Extra::Police)) {
        kPaint.Dip(mesh);
        WriteOnSides(mesh, "POLICE", car.body.On(View::Side, {0.0f, 0.56f}).position + kRight * 0.028f, 0.17f);
    }
    if (car.style.Has(Extra::CargoBox)) {
        const Bounds box = CargoBox(car);
        kPaint.Dip(mesh);
        WriteOnSides(mesh, "FREIGHT", {box.max.x + 0.01f, box.Center().y + 0.15f, box.Center().z}, 0.46f);
    }
    // This return ends the function for all but taxis, so markings for other cars belong above it.
    if (!car.style.Has(Extra::Taxi)) return;
    kVoid.Dip(mesh);
    // Once for the back and once for the front. The inner placement is relative to the turned one,
    // so the same step towards -z leads out of either face.
    for (const float yaw : {0.0f, 180.0f}) {
        const auto turned = mesh.At(RoofPlace(car), yaw);
        const auto placed = mesh.At({0.0f, kTaxiSign.y / 2.0f, -kTaxiSign.z / 2.0f - car.LayerGap()});
        Write(mesh, "TAXI", 0.085f);
    }
}

}  // namespace art::car
