/*
 * Builds the dusk backdrop of the showroom as one mesh: upright flats behind a water plane, with
 * unlit shaders for the sky, the water and the tower windows. The builder's colour, slot and data
 * stay as set until changed, so they are set before the shapes that need them, and AddCrane relies
 * on AddDock for its slot. One Rng runs through both tower rows and then the dock, so an extra
 * draw in an early step reshapes all that follows.
 */
#include "art/menu/showroom_set.hpp"
#include "engine/core/random.hpp"
#include "engine/render/mesh_builder.hpp"

namespace art {
namespace {

// These are indices into the material list that HarbourView returns, so both must keep the same
// order.
enum Slot { kPlainSlot, kSkySlot, kWaterSlot, kTowerSlot };

// Metres from the showroom. The far shore is flat scenery, in rows that the air pales with distance.
constexpr float kDockDistance = 230.0f;
constexpr float kTownDistance = 260.0f;
constexpr float kHillsideDistance = 300.0f;
// kSkyShader divides by the same 340, written out there, so the two must change together.
constexpr float kSkyDistance = 340.0f;
constexpr float kHalfWidth = 520.0f;
constexpr float kWaterLevel = -0.02f;

constexpr Color kSteel = Color::Hex(0x151B38);

// Dividing by the distance turns metres into slopes as seen from the showroom. The sun at (0.235,
// 0.03) thus stands about 80 m right and 10 m up on the flat, with a radius of 0.021 * 340, about
// 7 m.
const char* const kSkyShader = R"(
void surface(inout Surface s) {
    vec2 p = s.position.xy / 340.0;
    vec2 fromSun = (p - vec2(0.235, 0.03)) * vec2(1.0, 1.9);
    float nearSun = 1.0 / (1.0 + 9.0 * dot(fromSun, fromSun));
    vec3 color = mix(vec3(0.2, 0.22, 0.47), vec3(0.04, 0.07, 0.17), saturate(p.y * 2.6));
    color = mix(color, vec3(0.98, 0.55, 0.36), (0.4 + 0.65 * nearSun) * squared(saturate(1.0 - p.y * 4.2)));
    float cloud = saturate(noise(p * vec2(5.0, 60.0) + vec2(uTime * 0.01, 0.0)) * 2.6 - 1.5);
    color += vec3(0.2, 0.08, 0.05) * cloud * nearSun;
    s.albedo = toLinear(color);
    s.emission = vec3(1.3, 0.85, 0.4) * band(length(p - vec2(0.235, 0.03)), -1.0, 0.021);
}
)";

// The glitter is centred on p.x 0.23 to lie under the sky's sun at 0.235, so the two belong
// together. It drops to half at 1/30 to either side, where 900 * squared(1/30) is 1.
const char* const kWaterShader = R"(
void surface(inout Surface s) {
    // In the picture's own terms, since ripples that far off would be finer than a pixel.
    float depth = s.position.z - uEye.z;
    vec2 p = vec2(s.position.x, uEye.y) / depth;
    float ripple = noise(p * vec2(70.0, 520.0) + vec2(0.0, uTime * 0.7));
    float underSun = 1.0 / (1.0 + 900.0 * squared(p.x - 0.23));
    vec3 color = mix(vec3(0.36, 0.27, 0.42), vec3(0.1, 0.14, 0.3), saturate(p.y * 14.0)) * (0.85 + 0.3 * ripple);
    s.albedo = toLinear(color + vec3(0.8, 0.52, 0.2) * underSun * saturate(ripple * 3.0 - 1.1));
}
)";

// A window cell is 1.5 by 1.8 m, which needs uv in metres. data.x shifts the hash so that towers
// light different cells, and data.y sets how strongly they glow. Cells with a luck of 0.66 or more
// are lit, those above 0.95 in teal.
const char* const kTowerShader = R"(
void surface(inout Surface s) {
    vec2 cell = s.uv / vec2(1.5, 1.8);
    float luck = hash(floor(cell) + s.data.x);
    float pane = stripes(cell.x, 0.5) * stripes(cell.y, 0.45) * step(0.66, luck);
    s.albedo = mix(s.albedo, luck > 0.95 ? vec3(0.1, 0.7, 0.6) : vec3(1.0, 0.62, 0.22), pane * s.data.y * luck);
}
)";

MaterialPtr Painted(const char* name, const char* snippet) {
    return Material::Create(name, MakeShader({name, Shading::Unlit, snippet}));
}

/// An upright rectangle that stands on `foot`, with its uv in metres.
void AddFlat(MeshBuilder& mesh, const Vec3& foot, Vec2 size) {
    const Vec3 half = kRight * (size.x / 2.0f);
    const Vec3 rise = kUp * size.y;
    mesh.Quad(foot - half, foot - half + rise, foot + half + rise, foot + half, {}, size);
}

/// A row of towers, tallest in the town's middle and low where the sun sets.
void AddTowers(MeshBuilder& mesh, Rng& rng, float distance, float tallest, Color stone, float lit) {
    for (float x = -kHalfWidth; x < kHalfWidth;) {
        // A whole number of the shader's 1.5 m cells, so no window is cut at the side.
        const float width = 1.5f * static_cast<float>(rng.Range(4, 9));
        const float bearing = x / distance;
        // Working in bearings keeps the low gap of both rows in the direction of the sun. From
        // 0.14 to 0.6 `town` is 0, so a tower of the 27 m row is at most 27 * 0.06 = 1.6 m there,
        // roof pieces aside.
        const float town = std::max(SmoothStep(0.14f, -0.2f, bearing), 0.7f * SmoothStep(0.6f, 0.85f, bearing));
        const float height = tallest * rng.Range(0.3f, 1.0f) * Lerp(0.06f, 1.0f, town);
        const Vec3 foot(x + width / 2.0f, 0.0f, distance + rng.Value());
        mesh.color = stone.Scaled(rng.Range(0.88f, 1.12f));
        mesh.data = {static_cast<float>(rng.Range(0, 200)), lit, 0.0f, 0.0f};
        mesh.slot = kTowerSlot;
        AddFlat(mesh, foot, {width, height});

        mesh.slot = kPlainSlot;
        if (rng.Chance(0.6f)) AddFlat(mesh, foot + kUp * height, {width * 0.55f, height * 0.05f});
        if (rng.Chance(0.25f)) AddFlat(mesh, foot + kUp * height, {0.3f, height * 0.22f});
        x += width + rng.Range(0.0f, 1.5f);
    }
}

/// A container crane, whose boom reaches to the left.
void AddCrane(MeshBuilder& mesh, float x, float scale) {
    constexpr float kBoom = 15.0f;
    constexpr Vec2 kApex{-1.5f, 23.0f};
    // The parts below are in the crane's own metres, so `placed` has to stay in scope until the
    // last of them is added.
    const auto placed = mesh.At({x, 0.0f, kDockDistance}, Quat(), Vec3(scale));
    const auto beam = [&mesh](Vec2 from, Vec2 to, float width) {
        mesh.Beam(Vec3(from, 0.0f), Vec3(to, 0.0f), Vec2(width), false);
    };

    mesh.color = kSteel;
    for (const float leg : {-3.2f, 3.2f}) {
        beam({leg, 0.0f}, {leg, kBoom}, 0.7f);
        beam({leg, kBoom}, kApex, 0.5f);
        beam({leg, 7.0f}, {0.0f, kBoom}, 0.35f);
    }
    beam({-3.2f, 7.0f}, {3.2f, 7.0f}, 0.6f);
    beam({-18.0f, kBoom}, {9.0f, kBoom}, 0.9f);
    for (const float stay : {-16.5f, -9.0f, 8.0f}) beam(kApex, {stay, kBoom}, 0.25f);
    AddFlat(mesh, {6.0f, kBoom, 0.0f}, {4.0f, 2.0f});
    mesh.color = Color::Hex(0xFF4D5E);
    // A metre nearer than the beams that meet at the apex, so the lamp does not share their plane.
    AddFlat(mesh, Vec3(kApex, -1.0f), Vec2(0.7f));
}

void AddDock(MeshBuilder& mesh, Rng& rng) {
    constexpr Vec2 kContainer{4.6f, 1.7f};
    constexpr std::array kPaints = {0x1C4A5CU, 0x5A3044U, 0x62482CU, 0x26325EU};
    constexpr float kShore = 74.0f;
    constexpr int kStacks = 28;

    mesh.slot = kPlainSlot;
    AddCrane(mesh, kShore + 12.0f, 1.0f);
    AddCrane(mesh, kShore + 42.0f, 0.85f);
    AddCrane(mesh, kShore + 78.0f, 1.0f);
    for (int stack = 0; stack < kStacks; ++stack) {
        // The draw is the top tier and the loop runs down to 0, so a draw of 2 stacks three
        // containers and a draw of 0 still leaves one.
        for (int tier = rng.Range(0, 3); tier >= 0; --tier) {
            mesh.color = Color::Hex(kPaints.at(rng.Range(0, static_cast<int>(kPaints.size()))));
            const Vec2 foot = Vec2(stack, tier) * (kContainer + 0.12f) + Vec2(kShore, 0.0f);
            AddFlat(mesh, Vec3(foot, kDockDistance - 2.0f), kContainer);
        }
    }
}

}  // namespace

SetPiece HarbourView() {
    MeshBuilder mesh;
    mesh.slot = kSkySlot;
    AddFlat(mesh, kForward * kSkyDistance, {4.0f * kHalfWidth, kSkyDistance});
    mesh.slot = kWaterSlot;
    mesh.Plane({0.0f, kWaterLevel, kSkyDistance / 2.0f}, {4.0f * kHalfWidth, kSkyDistance});

    Rng rng(11);
    AddTowers(mesh, rng, kHillsideDistance, 40.0f, Color::Hex(0x4A426E), 0.12f);
    AddTowers(mesh, rng, kTownDistance, 27.0f, Color::Hex(0x1F2649), 0.85f);
    AddDock(mesh, rng);
    return {mesh.Build(),
            {Material::Unlit(), Painted("DuskSky", kSkyShader), Painted("DuskWater", kWaterShader),
             Painted("DuskTowers", kTowerShader)}};
}

}  // namespace art
