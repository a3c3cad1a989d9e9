/*
 * Builds the meshes of the street props and hands them out by kind. The first call of PropModelOf
 * makes all the models at once: MakeModels runs each recipe's draw function on a fresh MeshBuilder
 * and adds the collision box, the viewing distance and, for lamps, a second mesh with the light
 * out. The draw functions set colour, glow and material slot as fields of the builder, and these
 * stay in force for the shapes that follow, so the order of the statements matters. All models
 * share one list of two materials.
 */
#include "art/props/props.hpp"

#include "engine/core/per_run.hpp"
#include "engine/render/mesh_builder.hpp"

namespace art {
namespace {

using namespace box_faces;

// The place of the halo material in the list that MakeModels fills; the two must agree.
constexpr int kHaloSlot = 1;
constexpr Color kIron = Color::Hex(0x2B3440);
constexpr Color kSafetyOrange = Color::Hex(0xFF6A1F);
constexpr Color kTimber = Color::Hex(0xB9814C);
constexpr Color kDeadGlass = Color::Hex(0x6E6A64);

/// A round body in rings of colour: `colors[i]` runs from `profile[i]` to the next point.
void Banded(MeshBuilder& mesh, const MeshBuilder::Outline& profile, const std::vector<Color>& colors, int sides) {
    // Needs one more point than there are colours, as the last ring reads `profile[i + 1]`. Each
    // ring is a lathe of its own, so colours change sharply at the points instead of blending.
    for (size_t i = 0; i < colors.size(); ++i) {
        mesh.color = colors[i];
        mesh.Lathe({profile[i], profile[i + 1]}, sides, 80.0f);
    }
}

// Leaves the builder on the halo's slot and data, so it has to be the last shape of a model.
void Halo(MeshBuilder& mesh, const Vec3& bulb, const Color& light, float radius) {
    mesh.slot = kHaloSlot;
    mesh.color = light;
    mesh.data = {0.0f, 1.0f, 0.0f, 0.0f};
    mesh.Billboard(bulb, radius);
}

void Cone(MeshBuilder& mesh) {
    // The same field that Glass() sets for a lamp; a little of it keeps the cone bright in the
    // dark.
    mesh.data.y = 0.25f;
    mesh.color = kSafetyOrange.Scaled(0.8f);
    mesh.Box({0, 0.025f, 0}, {0.44f, 0.05f, 0.44f}, kAll);
    Banded(mesh, {{0.17f, 0.05f}, {0.115f, 0.33f}, {0.08f, 0.5f}, {0.02f, 0.75f}},
           {kSafetyOrange, kWhite, kSafetyOrange}, 7);
}

void Bin(MeshBuilder& mesh) {
    const Color green = Color::Hex(0x2C6B5E);
    // Starting at radius 0 closes the bottom. The dark ring from 0.74 to 0.88 reads as the opening
    // under the lid.
    Banded(mesh, {{0, 0}, {0.24f, 0}, {0.3f, 0.74f}, {0.3f, 0.88f}, {0.33f, 0.88f}, {0, 1.04f}},
           {kIron, green, Color::Hex(0x14181E), green, green}, 7);
}

void Bench(MeshBuilder& mesh) {
    mesh.color = kTimber;
    mesh.Box({0, 0.44f, 0.03f}, {1.9f, 0.06f, 0.48f});
    for (const float height : {0.62f, 0.8f}) mesh.Box({0, height, -0.24f}, {1.9f, 0.13f, 0.05f});
    mesh.color = kIron;
    for (const float x : {-0.75f, 0.75f}) {
        // The legs end at 0.41, right at the seat's underside, so they need no top face.
        mesh.Box({x, 0.205f, 0}, {0.07f, 0.41f, 0.46f}, kWalls);
        mesh.Box({x, 0.43f, -0.29f}, {0.07f, 0.86f, 0.06f}, kWalls);
    }
}

void Hydrant(MeshBuilder& mesh) {
    const Color red = Color::Hex(0xD8382F);
    Banded(mesh, {{0.17f, 0}, {0.12f, 0.12f}, {0.12f, 0.6f}, {0.17f, 0.62f}, {0, 0.82f}}, {red, red, kWhite, red}, 6);
    mesh.color = Color::Hex(0xD9DDE2);
    // One box through the body makes both outlets: it is 0.42 wide, so about 0.09 sticks out on
    // either side.
    mesh.Box({0, 0.46f, 0}, {0.42f, 0.11f, 0.11f});
}

void Fence(MeshBuilder& mesh) {
    constexpr int kStripes = 5;
    constexpr int kMiddleStripe = kStripes / 2;
    constexpr float kStripeWidth = 0.4f;
    mesh.data.y = 0.2f;
    for (int i = 0; i < kStripes; ++i) {
        mesh.color = i % 2 == 0 ? kSafetyOrange : kWhite;
        // Centres run from -0.8 to 0.8, so the boards span -1 to 1 and end at the posts.
        const float x = kStripeWidth * static_cast<float>(i - kMiddleStripe);
        for (const float height : {0.5f, 0.92f}) mesh.Box({x, height, 0}, {kStripeWidth, 0.22f, 0.04f}, kBack | kFront);
    }
    // Without this the posts and feet would glow like the boards.
    mesh.data.y = 0.0f;
    mesh.color = Color::Hex(0xC9CED6);
    for (const float x : {-1.0f, 1.0f}) {
        mesh.Box({x, 0.55f, 0}, {0.07f, 1.1f, 0.07f}, kNoBottom);
        mesh.Box({x, 0.03f, 0}, {0.1f, 0.06f, 0.55f}, kNoBottom);
    }
}

void Barrel(MeshBuilder& mesh) {
    const Color blue = Color::Hex(0x2B6CB0);
    Banded(mesh, {{0, 0}, {0.32f, 0}, {0.32f, 0.33f}, {0.32f, 0.62f}, {0.32f, 0.95f}, {0, 0.95f}},
           {kIron, blue, Color::Hex(0xE9E4D8), blue, blue.Scaled(0.8f)}, 8);
}

void Crate(MeshBuilder& mesh) {
    mesh.color = Color::Hex(0xCFA268);
    mesh.Box({0, 0.45f, 0}, Vec3(0.88f));
    mesh.color = kTimber.Scaled(0.85f);
    // 4 cm wider than the crate, so the battens stand out by 2 cm on each side.
    for (const float height : {0.07f, 0.83f}) mesh.Box({0, height, 0}, {0.92f, 0.14f, 0.92f}, kWalls);
}

/// A lamp's glass: glowing by night and haloed when `lit`, else a dead grey.
void Glass(MeshBuilder& mesh, bool lit, const Color& light, float glow) {
    // Adds no shape: it sets the colour and glow for the glass that the caller draws next.
    mesh.color = lit ? light : kDeadGlass;
    mesh.data.y = lit ? glow : 0.0f;
}

void StreetLampShape(MeshBuilder& mesh, bool lit) {
    mesh.color = Color::Hex(0x46525F);
    mesh.Lathe({{0.15f, 0}, {0.09f, 1.2f}, {0.06f, 6.7f}}, 5, 80.0f);
    mesh.Beam({0, 6.66f, 0}, {0, 7.3f, 0.7f}, Vec2(0.1f), false);
    mesh.Beam({0, 7.28f, 0.66f}, {0, 7.44f, 1.9f}, Vec2(0.09f), false);
    // Housing, glass and halo are all placed from the bulb, so they move with it. The arm above is
    // not: it ends at z = 1.9, just inside a housing that starts at 1.8.
    mesh.Box(kStreetLampBulb + kUp * 0.14f, {0.36f, 0.1f, 1.0f});
    Glass(mesh, lit, kStreetLampLight, 8.0f);
    // The top is left out because it lies against the housing.
    mesh.Box(kStreetLampBulb + kUp * 0.04f, {0.28f, 0.1f, 0.8f}, kWalls | kBottom);
    if (lit) Halo(mesh, kStreetLampBulb, kStreetLampLight, 2.4f);
}

void LanternShape(MeshBuilder& mesh, bool lit) {
    mesh.color = kIron;
    mesh.Lathe({{0.17f, 0}, {0.13f, 0.8f}, {0.06f, 1.0f}, {0.045f, 3.95f}, {0.15f, 4.08f}}, 5, 80.0f);
    mesh.Lathe({{0, 4.6f}, {0.38f, 4.6f}, {0, 4.98f}}, 4);
    Glass(mesh, lit, Color::Hex(0xFFDCA0), 6.0f);
    // Widens from the top of the post at 4.08 to the rim of the roof at 4.6, with the bulb in
    // between at 4.35.
    mesh.Lathe({{0.15f, 4.08f}, {0.29f, 4.6f}}, 4);
    if (lit) Halo(mesh, kLanternBulb, kLanternLight, 2.0f);
}

// A recipe holds plain function pointers that take just the builder, so the lit and dark shapes
// need a function each.
void StreetLamp(MeshBuilder& mesh) { StreetLampShape(mesh, true); }
void DarkStreetLamp(MeshBuilder& mesh) { StreetLampShape(mesh, false); }
void Lantern(MeshBuilder& mesh) { LanternShape(mesh, true); }
void DarkLantern(MeshBuilder& mesh) { LanternShape(mesh, false); }

std::vector<PropModel> MakeModels() {
    // A new PropKind needs a row in the table below, at the same place. With a row too few, the
    // last entry would have a null `draw`, which the loop calls without a check.
    struct Recipe {
        void (*draw)(MeshBuilder&);
        Vec3 solidSize;
        float visibleDistance = 75.0f;
        void (*drawDark)(MeshBuilder&) = nullptr;
    };
    // In the order of PropKind.
    constexpr Recipe kRecipes[kPropKinds] = {
        {Cone, {0.4f, 0.75f, 0.4f}},
        {Bin, {0.56f, 1.0f, 0.56f}},
        {Bench, {1.9f, 0.86f, 0.6f}},
        {Hydrant, {0.34f, 0.8f, 0.34f}},
        {Fence, {2.05f, 1.1f, 0.4f}},
        {Barrel, {0.6f, 0.95f, 0.6f}},
        {Crate, {0.9f, 0.9f, 0.9f}},
        {StreetLamp, {0.26f, 7.0f, 0.26f}, kLampVisibleDistance, DarkStreetLamp},
        {Lantern, {0.28f, 4.8f, 0.28f}, kLampVisibleDistance, DarkLantern},
    };
    const std::vector materials{Material::Matte(), Material::Halo()};
    std::vector<PropModel> models;
    for (const Recipe& recipe : kRecipes) {
        MeshBuilder mesh;
        recipe.draw(mesh);
        // Raised by half its height so that it stands on the ground: a crate 0.9 high is centred
        // at 0.45. For a street lamp the box is as thin as the post, so a car can't hit the arm.
        const Bounds solid = Bounds::Around(kUp * recipe.solidSize.y / 2.0f, recipe.solidSize);
        // Stays empty for props without a `drawDark`.
        MeshPtr dark;
        if (recipe.drawDark != nullptr) {
            MeshBuilder out;
            recipe.drawDark(out);
            dark = out.Build();
        }
        models.push_back({mesh.Build(), materials, solid, recipe.visibleDistance, dark});
    }
    return models;
}

}  // namespace

const PropModel& PropModelOf(PropKind kind) {
    static PerRun<std::vector<PropModel>> models;
    // An empty list means that nothing has been made yet in this run. It is filled just once, so
    // references handed out earlier stay valid while the run lasts.
    if (models->empty()) *models = MakeModels();
    return (*models)[static_cast<size_t>(kind)];
}

}  // namespace art
