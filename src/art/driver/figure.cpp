/*
 * Builds a jointed figure in uniform as a tree of scene objects. BuildValet makes the hips, hangs
 * the chest on them and the head on the chest, and adds the limbs last because they need the hips
 * and the chest as parents. AddPart runs a part's draw function in a fresh builder and gives the
 * mesh to a new child object whose origin is the joint, so turning a joint carries along whatever
 * hangs from it. The body parts share one material, and their colours are in the vertices.
 */
#include "art/driver/figure.hpp"

#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"

namespace art {

namespace {

constexpr Color kJacket = Color::Hex(0xC9283C);
constexpr Color kFacing = Color::Hex(0x1B2438);
constexpr Color kTrousers = Color::Hex(0x28344F);
constexpr Color kBraid = Color::Hex(0xFFC247);
constexpr Color kLinen = Color::Hex(0xF6F3EC);
constexpr Color kLeather = Color::Hex(0x15161C);
constexpr Color kSkin = Color::Hex(0xDDA17A);
constexpr Color kLips = Color::Hex(0x8A4436);
constexpr Color kHair = Color::Hex(0x3A251B);

constexpr int kSides = 12;
constexpr float kRoundCrease = 70.0f;
/// A little light of his own after dark, so that the player never loses him between the lamps.
constexpr Vec4 kNightGlow{0.0f, 0.06f, 0.0f, 0.0f};

/// One level slice of a body part, with the colour from it to the next.
struct Slice {
    float height;
    float halfWidth;
    float halfDepth;
    Color color;
    // Moves the middle of the slice along z, towards the face.
    float forward = 0.0f;
};

// Joins the slices into one skin. There must be at least one, and they are listed from the bottom
// up, since the order of the rings decides which way the faces look.
void Stack(MeshBuilder& mesh, const std::vector<Slice>& slices) {
    std::vector<MeshBuilder::Points> rings;
    for (const Slice& slice : slices) {
        MeshBuilder::Points& ring = rings.emplace_back();
        for (int side = 0; side < kSides; ++side) {
            // Starts at the front, +z, and turns towards +x, so point 0 lies at halfDepth +
            // forward.
            const float angle = 2.0f * kPi * static_cast<float>(side) / kSides;
            ring.emplace_back(std::sin(angle) * slice.halfWidth, slice.height,
                              std::cos(angle) * slice.halfDepth + slice.forward);
        }
    }
    // Called before a quad is added, so a section takes the colour of the slice below it. The top
    // slice's colour begins no section.
    const auto paint = [&](int section, int /*point*/) {
        mesh.color = slices[section].color;
        return true;
    };
    mesh.color = slices.front().color;
    mesh.Loft(rings, {.creaseAngle = kRoundCrease, .beforeQuad = paint});
}

void Blob(MeshBuilder& mesh, const Color& color, const Vec3& center, const Vec3& radii) {
    const bool isSmall = std::max({radii.x, radii.y, radii.z}) < 0.04f;
    mesh.color = color;
    mesh.Ellipsoid(center, radii, isSmall ? 6 : kSides, isSmall ? 4 : 7);
}

void Strip(MeshBuilder& mesh, const Color& color, const MeshBuilder::Points& path, float radius) {
    mesh.color = color;
    mesh.Tube(path, radius, 4);
}

template <class Draw>
void BothSides(MeshBuilder& mesh, Draw draw) {
    // The second run has x flipped for as long as `mirrored` lives. It starts with whatever colour
    // the first run left, so a `draw` that uses several must set its first one itself.
    draw();
    const auto mirrored = mesh.MirroredX();
    draw();
}

void DrawHips(MeshBuilder& mesh) {
    Stack(mesh,
          {{-0.085f, 0.09f, 0.06f, kTrousers}, {-0.02f, 0.162f, 0.105f, kTrousers}, {0.13f, 0.14f, 0.095f, kTrousers}});
}

void DrawChest(MeshBuilder& mesh) {
    Stack(mesh, {{-0.045f, 0.176f, 0.123f, kBraid},
                 {-0.028f, 0.173f, 0.121f, kJacket},
                 {0.08f, 0.158f, 0.112f, kJacket},
                 {0.24f, 0.184f, 0.13f, kJacket, 0.004f},
                 {0.35f, 0.194f, 0.116f, kJacket},
                 {0.405f, 0.16f, 0.088f, kJacket, -0.005f},
                 {0.44f, 0.074f, 0.07f, kFacing},
                 {0.458f, 0.068f, 0.066f, kLinen},
                 {0.478f, 0.06f, 0.06f, kLinen}});

    BothSides(mesh, [&mesh] {
        // The shirt front and the lapel follow the chest down from the collar.
        const Vec3 throat{0.0f, 0.445f, 0.08f};
        const Vec3 collar{0.055f, 0.425f, 0.075f};
        // The jacket's front is at 0.116 at this height, so 0.124 keeps the shirt just clear of
        // it. Points at x = 0 are shared with the mirrored half, which closes the front without a
        // gap.
        const Vec3 breastbone{0.0f, 0.35f, 0.124f};
        const Vec3 breast{0.048f, 0.35f, 0.117f};
        const Vec3 notch{0.0f, 0.22f, 0.138f};
        const Vec3 lapelTip{0.1f, 0.355f, 0.104f};
        mesh.color = kLinen;
        mesh.Quad(breast, collar, throat, breastbone);
        mesh.Triangle(notch, breast, breastbone);
        mesh.color = kFacing;
        mesh.Triangle(notch, lapelTip, breast);
        mesh.Triangle(lapelTip, collar, breast);

        const Vec3 knot{0.0f, 0.425f, 0.1f};
        mesh.color = kLeather;
        // Widens outwards from 0.007 to 0.021, and makes a bow together with its mirror image.
        mesh.Cylinder(knot, knot + Vec3(0.046f, 0.0f, -0.006f), 0.007f, 0.021f, 5);
        for (const Vec3& button : {Vec3(0.045f, 0.19f, 0.117f), {0.042f, 0.115f, 0.108f}, {0.04f, 0.04f, 0.107f}}) {
            Blob(mesh, kBraid, button, Vec3(0.013f));
        }
        Strip(mesh, kBraid, {{0.085f, 0.434f, 0.0f}, {0.16f, 0.412f, 0.0f}, {0.215f, 0.41f, 0.0f}}, 0.018f);
        Blob(mesh, kBraid, {0.06f, 0.06f, -0.111f}, Vec3(0.013f));
    });

    // A name badge in front, and a half belt behind, where the player looks most.
    mesh.color = kBraid;
    // Outside BothSides, so there is just one, on his left, where x is negative.
    mesh.Beam({-0.085f, 0.28f, 0.111f}, {-0.135f, 0.28f, 0.09f}, {0.012f, 0.022f});
    mesh.color = kFacing;
    BothSides(mesh, [&mesh] { mesh.Beam({0.0f, 0.06f, -0.112f}, {0.08f, 0.06f, -0.097f}, {0.014f, 0.04f}); });
}

void DrawCap(MeshBuilder& mesh) {
    const auto tilted = mesh.At({0.0f, 0.215f, 0.0f}, FromEuler(-8.0f, 0.0f, 0.0f));
    Stack(mesh, {{0.0f, 0.116f, 0.127f, kFacing},
                 {0.024f, 0.117f, 0.128f, kBraid},
                 {0.038f, 0.118f, 0.129f, kJacket},
                 {0.082f, 0.143f, 0.155f, kJacket, 0.008f},
                 {0.1f, 0.125f, 0.137f, kJacket, 0.008f},
                 {0.112f, 0.001f, 0.001f, kJacket}});
    Blob(mesh, kBraid, {0.0f, 0.06f, 0.146f}, {0.021f, 0.021f, 0.01f});
    // Placed within the cap's tilt, so its 18 degrees count from the cap and it moves with it. The
    // peak reaches about 0.19 forward, well past the band's 0.127.
    const auto peak = mesh.At({0.0f, 0.002f, 0.098f}, FromEuler(18.0f, 0.0f, 0.0f));
    Blob(mesh, kLeather, {}, {0.1f, 0.01f, 0.095f});
}

void DrawHead(MeshBuilder& mesh) {
    Stack(mesh, {{-0.02f, 0.048f, 0.048f, kSkin}, {0.08f, 0.048f, 0.05f, kSkin}});
    Stack(mesh, {{0.022f, 0.03f, 0.03f, kSkin, 0.05f},
                 {0.045f, 0.068f, 0.074f, kSkin, 0.028f},
                 {0.095f, 0.096f, 0.104f, kSkin, 0.012f},
                 {0.16f, 0.105f, 0.113f, kSkin, 0.004f},
                 {0.24f, 0.1f, 0.11f, kSkin}});
    // One ball makes the hair. It is wider than the skull, 0.114 against 0.105, and set back: its
    // front ends at 0.077, behind the face at 0.117, while its back at -0.133 covers the skull's
    // -0.109.
    Blob(mesh, kHair, {0.0f, 0.175f, -0.028f}, {0.114f, 0.112f, 0.105f});
    Blob(mesh, kSkin, {0.0f, 0.128f, 0.116f}, {0.018f, 0.024f, 0.022f});
    Strip(mesh, kLips,
          {{-0.036f, 0.092f, 0.105f}, {-0.015f, 0.08f, 0.109f}, {0.015f, 0.08f, 0.109f}, {0.036f, 0.092f, 0.105f}},
          0.005f);
    BothSides(mesh, [&mesh] {
        Blob(mesh, kSkin, {0.108f, 0.14f, 0.008f}, {0.014f, 0.03f, 0.02f});
        Blob(mesh, kLeather, {0.042f, 0.158f, 0.103f}, {0.012f, 0.018f, 0.009f});
        Strip(mesh, kHair, {{0.022f, 0.191f, 0.11f}, {0.046f, 0.195f, 0.103f}, {0.066f, 0.188f, 0.089f}}, 0.006f);
    });
    DrawCap(mesh);
}

// Limbs are drawn for the right side.

void DrawUpperArm(MeshBuilder& mesh) {
    // The origin is the shoulder joint and the arm hangs down from it. The ball keeps the shoulder
    // filled whichever way the arm turns.
    Blob(mesh, kJacket, {0.0f, -0.005f, 0.0f}, {0.062f, 0.06f, 0.064f});
    Stack(mesh, {{-Figure::kUpperArm, 0.047f, 0.049f, kJacket}, {-0.01f, 0.06f, 0.062f, kJacket}});
}

void DrawForearm(MeshBuilder& mesh) {
    // The ball is as thick as the end of the upper sleeve, so the elbow shows no gap when it
    // bends.
    Blob(mesh, kJacket, {}, Vec3(0.049f));
    Stack(mesh, {{-0.225f, 0.041f, 0.042f, kFacing},
                 {-0.18f, 0.043f, 0.044f, kBraid},
                 {-0.163f, 0.043f, 0.044f, kJacket},
                 {0.0f, 0.047f, 0.049f, kJacket}});
    Blob(mesh, kLinen, {0.0f, -0.272f, 0.0f}, {0.034f, 0.062f, 0.047f});
    Blob(mesh, kLinen, {-0.012f, -0.262f, 0.042f}, {0.016f, 0.032f, 0.018f});
}

void DrawTrouserLeg(MeshBuilder& mesh, float length, float topRadius, float bottomRadius) {
    Blob(mesh, kTrousers, {}, Vec3(topRadius));
    Stack(mesh, {{-length, bottomRadius, bottomRadius, kTrousers}, {0.0f, topRadius, topRadius, kTrousers}});
    mesh.color = kBraid;
    mesh.Beam({topRadius, 0.0f, 0.0f}, {bottomRadius, -length, 0.0f}, Vec2(0.01f));
}

// Shared by the thigh's lower end, the shin's top and the ball between them. If these differed,
// the trousers would show a step at the knee.
constexpr float kKneeRadius = 0.064f;

void DrawThigh(MeshBuilder& mesh) { DrawTrouserLeg(mesh, Figure::kThigh, 0.084f, kKneeRadius); }

void DrawShin(MeshBuilder& mesh) { DrawTrouserLeg(mesh, Figure::kShin - 0.005f, kKneeRadius, 0.052f); }

void DrawShoe(MeshBuilder& mesh) {
    constexpr float kSole = -Figure::kAnkleHeight;
    constexpr float kMiddle = (Figure::kToe + Figure::kHeel) * 0.5f;
    // Together with kMiddle this runs the sole from 0.015 behind kHeel to 0.015 beyond kToe. The
    // origin is the ankle, so the sole lies kAnkleHeight below it.
    constexpr float kHalfLength = (Figure::kToe - Figure::kHeel) * 0.5f + 0.015f;
    Stack(mesh, {{kSole, 0.056f, kHalfLength, kLeather, kMiddle},
                 {kSole + 0.035f, 0.056f, kHalfLength - 0.004f, kLeather, kMiddle},
                 {kSole + 0.06f, 0.048f, 0.095f, kLeather, 0.028f},
                 {0.02f, 0.04f, 0.045f, kLeather}});
}

Transform& AddPart(Transform& parent, std::string name, const Vec3& joint, const MaterialPtr& material,
                   void (*draw)(MeshBuilder&), float side = 1.0f) {
    MeshBuilder mesh;
    // Set before drawing, since vertices take the builder's data as they are added.
    mesh.data = kNightGlow;
    if (side < 0.0f) {
        // The mesh is mirrored rather than the object scaled by -1. A negative scale would pass
        // down to the shin, foot and forearm, which are mirrored here already, and flip them back.
        const auto mirrored = mesh.MirroredX();
        draw(mesh);
    } else {
        draw(mesh);
    }
    SceneObject& part = parent.Owner().AddChild(std::move(name), {joint.x * side, joint.y, joint.z});
    return part.Add<MeshRenderer>(mesh.Build(), material).GetTransform();
}

Figure::Side AddLimbs(const Figure& figure, const std::string& name, float sign, const MaterialPtr& cloth) {
    Figure::Side side;
    side.sign = sign;
    // Made from the body outwards, because each part needs its parent first. Legs hang from the
    // hips and arms from the chest, so turning the chest leaves the legs alone.
    side.thigh = AddPart(*figure.hips, name + "Thigh", kRight * Figure::kHipWidth, cloth, DrawThigh, sign);
    side.shin = AddPart(*side.thigh, name + "Shin", -kUp * Figure::kThigh, cloth, DrawShin, sign);
    side.foot = AddPart(*side.shin, name + "Foot", -kUp * Figure::kShin, cloth, DrawShoe, sign);
    side.upperArm = AddPart(*figure.chest, name + "UpperArm", {0.2f, 0.355f, 0.0f}, cloth, DrawUpperArm, sign);
    side.forearm = AddPart(*side.upperArm, name + "Forearm", -kUp * Figure::kUpperArm, cloth, DrawForearm, sign);
    return side;
}

void AddContactShadow(SceneObject& root) {
    MeshBuilder mesh;
    // Raised a little, so that it does not flicker against ground at the root's height.
    mesh.Plane(kUp * 0.02f, Vec2(0.8f));
    // A child of the root and not of the hips, so it stays on the ground when the body moves above
    // it.
    root.AddChild("ContactShadow").Add<MeshRenderer>(mesh.Build(), Material::ContactShadow(0.35f));
}

}  // namespace

Figure BuildValet(SceneObject& root) {
    const MaterialPtr cloth = Material::Matte();
    Figure figure;
    figure.hips = AddPart(root.GetTransform(), "Hips", kUp * Figure::kLegHeight, cloth, DrawHips);
    // The jacket's hem is 0.09 - 0.045 = 0.045 above the hips' joint, while the trousers reach up
    // to 0.13. This overlap keeps the waist closed when he bends.
    figure.chest = AddPart(*figure.hips, "Chest", kUp * 0.09f, cloth, DrawChest);
    // Scaled by 1.1, the neck starts 0.022 below this joint, at 0.438, inside the collar, which
    // ends at 0.478.
    figure.head = AddPart(*figure.chest, "Head", kUp * 0.46f, cloth, DrawHead);
    // A little larger than life, to keep a face at the size of a phone.
    figure.head->SetLocalScale(Vec3(1.1f));
    figure.sides = {AddLimbs(figure, "Left", -1.0f, cloth), AddLimbs(figure, "Right", 1.0f, cloth)};
    AddContactShadow(root);
    return figure;
}

}  // namespace art
