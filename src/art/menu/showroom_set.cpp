/*
 * Builds the pieces of the showroom that surround the car, and the light that falls on it. Each
 * piece is a mesh about the room's middle, returned with its materials. The floor works as a
 * mirror: its shader looks up each point in a picture taken by a second camera, and SetFloorMirror
 * hands it that picture and the camera's matrix. So the floor has to exist first, and its material
 * shows no proper reflection until that call. The radii of the room and the turntable are shared,
 * which keeps floor, ticks and walls aligned.
 */
#include "art/menu/showroom_set.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/mesh_builder.hpp"

namespace art {
namespace {

constexpr Color kTeal = Color::Hex(0x22D3C5);
constexpr Color kWarmLight = Color::Hex(0xFFD9A0);
constexpr Color kFrame = Color::Hex(0x0A1120);
// Floor and wall bands are cut into the same number of sides, 7.5 degrees each.
constexpr int kSides = 48;

// Metres.
constexpr float kTurntableRadius = 3.0f;
constexpr float kSillHeight = 0.3f;
constexpr float kCeilingHeight = 4.6f;

const char* const kFloorShader = R"(
uniform sampler2D _Mirror;
uniform vec4 _MirrorX;
uniform vec4 _MirrorY;
uniform vec4 _MirrorW;
uniform float _Turntable;
uniform vec4 _RingColor;
void surface(inout Surface s) {
    vec4 point = vec4(s.position, 1.0);
    vec2 uv = vec2(dot(_MirrorX, point), dot(_MirrorY, point)) / dot(_MirrorW, point) * 0.5 + 0.5;
    vec3 mirrored = toLinear(texture(_Mirror, uv).rgb);

    float radius = length(s.position.xz);
    float pastRim = radius - _Turntable;
    float pool = 1.0 / (1.0 + squared(squared(radius * 0.27)));
    float deck = band(radius, -1.0, _Turntable);
    float joints = stripes(radius * 0.5, 0.012) * (1.0 - deck);
    vec3 stone = vec3(0.003, 0.005, 0.012) + vec3(0.03, 0.042, 0.07) * pool * (0.6 + 0.9 * deck);
    float grazing = squared(squared(1.0 - s.view.y));
    s.albedo = (stone + mirrored * (0.08 + 0.3 * grazing)) * (1.0 - 0.5 * joints);
    s.emission = _RingColor.rgb * (1.5 * band(pastRim, 0.0, 0.045) + 0.1 / (1.0 + 40.0 * pastRim * pastRim));
    s.haze = 0.0;
}
)";

/// The point on the wall at that bearing from +z.
Vec3 OnWall(float degrees, float height, float inset = 0.0f) {
    // `inset` moves the point toward the middle, so bands with different insets lie in front of
    // one another instead of in the same place.
    return FromYaw(degrees) * kForward * (kShowroomRadius - inset) + kUp * height;
}

/// A strip of the wall all the way round, facing inward.
void AddBand(MeshBuilder& mesh, float bottom, float top, float inset, Color color) {
    constexpr float kStep = 360.0f / kSides;
    mesh.color = color;
    for (int side = 0; side < kSides; ++side) {
        const float left = static_cast<float>(side) * kStep;
        // The order of the corners is what makes the quad face the room; reversed, it would face
        // outward.
        mesh.Quad(OnWall(left, bottom, inset), OnWall(left, top, inset), OnWall(left + kStep, top, inset),
                  OnWall(left + kStep, bottom, inset));
    }
}

/// Long boxes overhead, a strip at shoulder height that draws the body's lines, and the dusk in the windows.
Vec3 RadianceAlong(const Vec3& direction) {
    const auto within = [](float value, float middle, float half, float softness) {
        // The edges are given in falling order, so the result is 1 up to `half` from the middle
        // and 0 from `half + softness` on. For the strip that means full light from 0.21 to 0.33
        // and none below 0.16 or above 0.38.
        return SmoothStep(half + softness, half, std::abs(value - middle));
    };
    const float up = direction.y;
    const Vec3 room = Lerp(Vec3(0.03f, 0.04f, 0.07f), Vec3(0.16f, 0.2f, 0.32f), SmoothStep(-0.2f, 0.5f, up));
    // Taking z without its sign makes two boxes, one on either side of the middle.
    const float overhead = SmoothStep(0.55f, 0.65f, up) * within(std::abs(direction.z), 0.3f, 0.16f, 0.06f);
    // The strip fades out toward +z, where the windows are, and the dusk fades in there.
    const float strip = within(up, 0.27f, 0.06f, 0.05f) * SmoothStep(0.5f, 0.1f, direction.z);
    const float dusk = within(up, 0.08f, 0.04f, 0.2f) * SmoothStep(0.0f, 0.8f, direction.z);
    const float ring = within(up, -0.3f, 0.02f, 0.12f);
    return room + Vec3(3.2f, 3.3f, 3.6f) * overhead + Vec3(1.7f, 1.8f, 2.1f) * strip + Vec3(1.3f, 0.5f, 0.3f) * dusk +
           ToLinear(kTeal) * 0.3f * ring;
}

}  // namespace

LightingLook ShowroomLight() {
    LightingLook look;
    look.sunRotation = FromEuler(48.0f, 25.0f, 0.0f);
    look.sunColor = Color::Hex(0xFFF4E6);
    look.sunIntensity = 1.5f;
    look.shadowStrength = 0.0f;

    Environment& air = look.environment;
    air.ambientAbove = Color::Hex(0xA4B0CE);
    air.ambientBelow = Color::Hex(0x3C5668);
    // Far beyond the room's 11 metres, so the fog leaves the car and the walls alone.
    air.fogStart = 1500.0f;
    air.fogEnd = 3000.0f;
    air.bloom = 0.7f;
    air.vignette = 0.4f;
    air.reflection = MakeReflection(RadianceAlong);
    return look;
}

SetPiece ShowroomFloor() {
    MeshBuilder mesh;
    // A little larger than the room, so that its straight sides still pass under the wall: even at
    // their middles they are about 11.08 metres out.
    mesh.Disc({}, kShowroomRadius + 0.1f, kSides);
    const MaterialPtr stone =
        Material::Create("ShowroomFloor", MakeShader({"ShowroomFloor", Shading::Unlit, kFloorShader}));
    stone->SetFloat("_Turntable", kTurntableRadius);
    stone->SetColor("_RingColor", kTeal);
    return {mesh.Build(), {stone}};
}

void SetFloorMirror(Material& floor, const Camera& mirror) {
    // glm stores matrices by column, so the transpose is needed to read rows by index. Row 2 would
    // give the depth, which the shader doesn't use.
    const Mat4 rows = glm::transpose(mirror.ProjectionMatrix() * mirror.ViewMatrix());
    floor.SetTexture("_Mirror", mirror.targetTexture);
    floor.SetVector("_MirrorX", rows[0]);
    floor.SetVector("_MirrorY", rows[1]);
    floor.SetVector("_MirrorW", rows[3]);
}

// A piece apart from the floor, so that it can be turned while the stone stays still.
SetPiece TurntableMarks() {
    constexpr int kTicks = 72;
    constexpr int kTicksToALongOne = 6;

    MeshBuilder mesh;
    for (int tick = 0; tick < kTicks; ++tick) {
        const bool isLong = tick % kTicksToALongOne == 0;
        const float length = isLong ? 0.24f : 0.1f;
        // `turned` isn't read again; it is held so that the turn applies to the plane added below.
        const auto turned = mesh.At({}, 360.0f * static_cast<float>(tick) / kTicks);
        mesh.color = isLong ? Color::Hex(0x9FB4D0) : Color::Hex(0x566A88);
        // Half the length is taken off so that long and short ticks all end at 2.9 metres: a long
        // one runs from 2.66, a short one from 2.8.
        mesh.Plane({0.0f, 0.002f, kTurntableRadius - 0.1f - length / 2.0f}, {0.025f, length});
    }
    const MaterialPtr paint = Material::Unlit();
    // The ticks lie just 2 mm above the floor, too close to rely on depth alone.
    paint->decalLayer = 1;
    return {mesh.Build(), {paint}};
}

SetPiece ShowroomWalls() {
    constexpr int kPiers = 12;
    constexpr int kPanesToABay = 2;

    MeshBuilder mesh;
    AddBand(mesh, 0.0f, kSillHeight, 0.1f, kFrame);
    // Its inset is 2 cm more than the frame's, which puts the line of light in front of it.
    AddBand(mesh, 0.04f, 0.07f, 0.12f, kTeal.Scaled(0.8f));
    AddBand(mesh, kCeilingHeight, 30.0f, 0.1f, kFrame);
    AddBand(mesh, kCeilingHeight + 0.2f, kCeilingHeight + 0.26f, 0.12f, kWarmLight);

    // Half a bay round, so that no pier stands behind the car.
    for (int post = 0; post < kPiers * kPanesToABay; ++post) {
        const float bearing = 360.0f * (static_cast<float>(post) + 0.5f) / (kPiers * kPanesToABay);
        const auto placed = mesh.At(OnWall(bearing, kCeilingHeight / 2.0f, 0.2f), bearing);
        // There are 24 posts, 15 degrees apart, and every third is a wide pier: eight of them, at
        // 22.5 degrees, 67.5 and so on.
        const bool isPier = post % 3 == 1;
        mesh.color = kFrame;
        mesh.Box({}, {isPier ? 0.55f : 0.07f, kCeilingHeight, 0.16f}, box_faces::kWalls);
        if (!isPier) continue;
        mesh.color = kWarmLight;
        // The post is turned to its bearing, so its -z side faces the room. The light lies 2 cm in
        // front of that face, which is at -0.08.
        mesh.Panel({0.0f, 0.0f, -0.1f}, {0.05f, kCeilingHeight - 1.0f});
    }
    return {mesh.Build(), {Material::Unlit()}};
}

}  // namespace art
