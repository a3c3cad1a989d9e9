/*
 * Draws one right wheel at the level of detail the car asks for. DrawWheel first sets a placement
 * that turns the drawing upright, then builds either a turned tyre with modelled spokes, a plain
 * cylinder with a rim painted on in flat layers, or the same cylinder with a single disc. The
 * helpers share the convention that height 0 is the outer face and negative heights lie inside the
 * wheel.
 */
#include "art/cars/parts.hpp"

namespace art::car {
namespace {

// These draw the wheel lying on its back, with its outer face at height 0.

void DrawTyre(MeshBuilder& mesh, float radius, float rim, float width, int sides) {
    kRubber.Dip(mesh);
    // The profile runs from the back to the outer face and ends at the point where DrawFineRim
    // begins, so tyre and rim meet without a gap if both get the same number of sides.
    mesh.Lathe({{radius * 0.6f, -width},
                {radius, -width + 0.01f},
                {radius, -0.035f},
                {radius - 0.022f, -0.004f},
                {rim + 0.012f, 0.0f}},
               sides, 60.0f);
}

/// From the hub to the rim along z, dished, and ridged so that one flank catches the light.
void DrawSpoke(MeshBuilder& mesh, float rim, float width) {
    const auto section = [](float reach, float height, float half) {
        return MeshBuilder::Points{{-half, height - 0.03f, reach},
                                   {-half * 0.7f, height, reach},
                                   {half * 0.7f, height, reach},
                                   {half, height - 0.03f, reach}};
    };
    // The section is left open below, where the wheel hides it. At a width of 0.04, its half
    // narrows from 0.0248 at the hub to 0.0192 at the rim.
    mesh.Loft({section(0.03f, -0.026f, width * 0.62f), section(rim - 0.008f, -0.003f, width * 0.48f)},
              {.closed = false, .creaseAngle = 0.0f});
}

void DrawFineRim(MeshBuilder& mesh, const WheelStyle& style, float rim, int sides) {
    style.finish.Dip(mesh);
    mesh.Lathe({{rim + 0.012f, 0.0f}, {rim, 0.006f}, {rim - 0.014f, -0.012f}}, sides, 90.0f);
    kVoid.Dip(mesh);
    mesh.Lathe({{rim - 0.012f, -0.012f}, {0.0f, -0.16f}}, sides / 2);
    kGunmetal.Dip(mesh);
    // Just beneath the spokes, whose lowest edge is at -0.026 - 0.03 = -0.056.
    mesh.Disc(-kUp * 0.058f, rim * 0.68f, sides * 2 / 3);

    style.finish.Dip(mesh);
    for (int i = 0; i < style.spokes; ++i) {
        for (const float half : {-0.5f, 0.5f}) {
            // A fork splits each spoke in two: with five spokes and a fork of 20, the second pair
            // stands at 62 and 82 degrees. Without a fork both would coincide, so the loop stops
            // after one.
            const auto turned = mesh.At({}, 360.0f * i / style.spokes + style.fork * half);
            DrawSpoke(mesh, rim, style.spokeWidth);
            if (style.fork == 0.0f) break;
        }
    }
    mesh.Lathe({{0.068f, -0.03f}, {0.05f, -0.012f}, {0.0f, -0.012f}}, 10);
    kGlossBlack.Dip(mesh);
    mesh.Disc(-kUp * 0.009f, 0.03f, 8);
}

void DrawNearRim(MeshBuilder& mesh, const WheelStyle& style, float rim, int sides) {
    style.finish.Dip(mesh);
    // The layers are stacked at 0, 0.004 and 0.01, since faces in the same plane would flicker.
    mesh.Disc(kUp * 0.004f, rim + 0.012f, sides);
    // The gaps between the spokes are laid over a plain disc.
    kVoid.Dip(mesh);
    const int gaps = std::min(style.spokes, 6);
    const float half = rim * kPi / gaps * 0.56f;
    for (int i = 0; i < gaps; ++i) {
        const auto turned = mesh.At(kUp * 0.01f, 360.0f * i / gaps);
        mesh.Triangle({0.0f, 0.0f, rim * 0.25f}, {-half, 0.0f, rim * 0.82f}, {half, 0.0f, rim * 0.82f});
    }
}

}  // namespace

void DrawWheel(MeshBuilder& mesh, const Coachwork& car) {
    const WheelStyle& style = car.style.wheel;
    const float radius = car.frame.wheelRadius;
    const float rim = radius * style.rim;
    // Half of what the body is wider than the track: 1.8 against 1.5 moves the outer face out by
    // 0.15.
    const float flushWithBody = (car.frame.size.x - car.frame.track) / 2.0f;
    const auto upright = mesh.At(kRight * flushWithBody, FromToRotation(kUp, kRight));

    if (car.IsFine()) {
        constexpr int kSides = 24;
        DrawTyre(mesh, radius, rim, style.width, kSides);
        return DrawFineRim(mesh, style, rim, kSides);
    }
    const int sides = car.IsFar() ? 6 : 14;
    kRubber.Dip(mesh);
    mesh.Cylinder(-kUp * style.width, {}, radius, radius, sides, false);
    mesh.Disc({}, radius, sides);
    if (!car.IsFar()) return DrawNearRim(mesh, style, rim, sides);
    kGunmetal.Dip(mesh);
    // Lifted off the tyre's disc by a gap that the car supplies.
    mesh.Disc(kUp * car.LayerGap(), rim, sides);
}

}  // namespace art::car
