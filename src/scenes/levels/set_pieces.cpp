/*
 * Turns a level's layout into objects in the car park. MakeSetPieces gives a level without a
 * template one whose callback runs BuildSetPiece on the level's own layout. That adds the
 * LevelController and its start places, paints the lines of all bays into one mesh, and then adds
 * the live bays, parked cars, pillars and cones. The layout's places are offsets from the middle
 * of the car park, which World turns into points on the ground.
 */
#include "scenes/levels/set_pieces.hpp"

#include "art/city/plan/city_layout.hpp"
#include "art/props/props.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/layers.hpp"
#include "game/modes/levels/level_data.hpp"
#include "game/modes/parking/park_spot.hpp"
#include "kits/tween/transform_tweens.hpp"
#include "scenes/cars/car_model.hpp"
#include "scenes/levels/markers.hpp"

namespace {

constexpr Color kLinePaint = Color::Hex(0xF4F1E6);
constexpr Color kWaiting = Color::Hex(0xFFC23D);  ///< The bay to make for.
constexpr Color kGreen = Color::Hex(0x3DF58A);
constexpr float kLineWidth = 0.14f;
constexpr float kPaintHeight = 0.02f;
constexpr float kWallHeight = 0.45f;
constexpr float kTriggerHeight = 3.0f;

/// Width and length of a bay, in metres.
Vec2 BaySize(SetPieceSpot::Kind kind) {
    // Bay leaves the switch for the last return, which also serves a value that has no case.
    switch (kind) {
        case SetPieceSpot::Kind::Parallel: return {2.7f, 6.6f};
        case SetPieceSpot::Kind::Angled: return {3.0f, 5.6f};
        case SetPieceSpot::Kind::Bay: break;
    }
    return {3.0f, 5.4f};
}

// The middle is read from the current city at each call, so the city's layout must be in place
// before a set piece is built. With a middle of (100, 40), the offset (5, -3) gives (105, 37). The
// result becomes a child's place, so a root away from the origin would shift it a second time.
Vec3 World(Vec2 offset) {
    const Vec2 middle = CityLayout::Current().hotel.carPark.Center();
    return city::OnGround(middle + offset);
}

Quat Heading(float yaw) { return FromYaw(yaw); }

/// The painted outline: both sides and the far end, and for a parallel bay also the near end.
void PaintLines(MeshBuilder& paint, const SetPieceSpot& spot) {
    const Vec2 size = BaySize(spot.kind);
    // The scope holds the bay's place and turn for the shapes below, and must live to the end of
    // the function; they are then given from the bay's middle, with z towards its far end.
    const auto scope = paint.At(World(spot.at) + kUp * kPaintHeight, spot.yaw);
    const float x = size.x / 2.0f;
    const float z = size.y / 2.0f;
    paint.Plane({-x, 0.0f, 0.0f}, {kLineWidth, size.y});
    paint.Plane({x, 0.0f, 0.0f}, {kLineWidth, size.y});
    // The extra line width closes the corners: in a bay 3 metres wide the side lines reach out to
    // 1.57 on either side, and this one is 3.14 long.
    paint.Plane({0.0f, 0.0f, z}, {size.x + kLineWidth, kLineWidth});
    if (spot.kind == SetPieceSpot::Kind::Parallel) paint.Plane({0.0f, 0.0f, -z}, {size.x + kLineWidth, kLineWidth});
    if (!spot.facing) return;
    // An arrow painted in the bay, pointing the way to face.
    paint.Plane({0.0f, 0.0f, 0.2f}, {0.22f, 1.6f});
    // The shaft runs from z -0.6 to 1.0 and the head begins at 0.9, so they overlap and leave no
    // gap.
    paint.Triangle({0.0f, 0.0f, 1.6f}, {0.55f, 0.0f, 0.9f}, {-0.55f, 0.0f, 0.9f});
}

SceneObject& Glowing(SceneObject& parent, const char* name, MeshBuilder& mesh, const Color& color) {
    SceneObject& object = parent.AddChild(name);
    const MaterialPtr material = Material::Sprite(SpriteShape::Solid, BlendMode::Additive);
    material->color = color;
    object.Add<MeshRenderer>(mesh.Build(), material).castShadows = false;
    return object;
}

// The rings are born in the middle without speed and only drift upwards: 1.2 metres a second for
// 1.4 seconds is a rise of about 1.7 metres. At 2.5 a second, three or four show at a time. Each
// is as wide as the longer side of the bay.
ParticleSystem& AddRisingRings(SceneObject& parent, const Vec2& size, const Color& color) {
    auto& rings = parent.Add<ParticleSystem>();
    rings.SetMaterial(Material::Sprite(SpriteShape::Ring, BlendMode::Additive));
    rings.facing = ParticleSystem::Facing::Flat;
    rings.emissionRate = 2.5f;
    rings.radius = 0.0f;
    rings.startLifetime = 1.4f;
    rings.startSpeed = 0.0f;
    rings.startSize = std::max(size.x, size.y);
    rings.startColor = color;
    rings.velocityOverLifetime = kUp * 1.2f;
    rings.colorOverLifetime = ColorGradient::FadeInOut();
    return rings;
}

/// Chevrons that run along the bay the way the car must face.
ParticleSystem& AddArrows(SceneObject& spot, const Vec2& size) {
    SceneObject& object = spot.AddChild("Arrows", {0.0f, 0.08f, -size.y / 2.0f + 0.5f});
    auto& arrows = object.Add<ParticleSystem>();
    arrows.SetMaterial(Material::Sprite(SpriteShape::Chevron, BlendMode::Additive));
    arrows.facing = ParticleSystem::Facing::Flat;
    arrows.space = ParticleSystem::Space::Local;
    arrows.shape = ParticleSystem::Shape::Box;
    arrows.boxSize = {0.1f, 0.0f, 0.1f};
    arrows.coneAngle = 0.0f;
    arrows.emissionRate = 2.0f;
    arrows.startLifetime = 2.0f;
    // The speed follows the length, so the chevrons stay inside any bay. At 5.4 metres they start
    // at z -2.2, run at 2.25 metres a second for 2 seconds and fade out at 2.3, short of the far
    // end at 2.7.
    arrows.startSpeed = size.y / 2.4f;
    arrows.startSize = 1.2f;
    arrows.startColor = kWaiting;
    arrows.colorOverLifetime = ColorGradient::FadeInOut(0.3f);
    arrows.playOnEnable = false;
    return arrows;
}

ParticleSystem& AddSparkle(SceneObject& spot) {
    // The quarter turn points the cone upwards; unturned it would throw along the bay, as the
    // chevrons run.
    SceneObject& object = spot.AddChild("GoodParking", kUp * 0.5f, FromEuler({-90.0f, 0.0f, 0.0f}));
    auto& stars = object.Add<ParticleSystem>();
    stars.SetMaterial(Material::Sprite(SpriteShape::Dot, BlendMode::Additive));
    stars.playOnEnable = false;
    stars.looping = false;
    // Without a rate and without looping, one play is a single throw of 60 dots. The fastest, at 7
    // metres a second against a pull of 6, climb about 4 metres.
    stars.emissionRate = 0.0f;
    stars.burst = 60;
    stars.radius = 1.5f;
    stars.coneAngle = 35.0f;
    stars.startSpeed = {3.0f, 7.0f};
    stars.startLifetime = {0.8f, 1.4f};
    stars.startSize = {0.15f, 0.35f};
    stars.startColor = kGreen;
    stars.acceleration = -kUp * 6.0f;
    stars.colorOverLifetime = ColorGradient::FadeInOut(0.05f);
    return stars;
}

/// The live part of a bay: its trigger, its walls, its marker and its glow. Hidden until its car is driven.
void AddSpot(SceneObject& root, const SetPieceSpot& layout) {
    const Vec2 size = BaySize(layout.kind);
    SceneObject& object = root.AddChild("ParkSpot", World(layout.at), Heading(layout.yaw));
    object.SetLayer(layers::kZone);
    // Wider than the bay, so that the measure of the car decides, and never the edge of the trigger.
    const Vec3 reach{std::max(size.x, 2.0f * ParkSpot::kCaptureRadius) + 1.0f, kTriggerHeight,
                     std::max(size.y, 2.0f * ParkSpot::kCaptureRadius) + 1.0f};
    // The box is raised by half its height, so it stands on the ground and reaches up to 3 metres.
    object.Add<BoxCollider>(reach, kUp * (kTriggerHeight / 2.0f)).isTrigger = true;

    auto& spot = object.Add<ParkSpot>();
    spot.isItDependsOnDiraction = layout.facing;
    spot.goodParkingParticals = AddSparkle(object);
    // A bay that may be entered either way has no chevrons, and its arrowDirection stays unset.
    if (layout.facing) spot.arrowDirection = AddArrows(object, size);

    auto& look = object.Add<WallParkSpot>();
    look.beforeGettingParkedIn = Material::Sprite(SpriteShape::Solid, BlendMode::Additive);
    look.beforeGettingParkedIn->color = kWaiting.WithAlpha(0.55f);
    look.afterGettingParkedIn = Material::Sprite(SpriteShape::Solid, BlendMode::Additive);
    look.afterGettingParkedIn->color = kGreen.WithAlpha(0.8f);
    const float x = size.x / 2.0f;
    const float z = size.y / 2.0f;
    // Each entry is a wall's middle, then its length and height. The near end has no wall, so the
    // car can drive in; this holds for a parallel bay too, though a line is painted there.
    const std::array<std::pair<Vec3, Vec2>, 3> sides{{
        {{-x, kWallHeight / 2.0f, 0.0f}, {size.y, kWallHeight}},
        {{x, kWallHeight / 2.0f, 0.0f}, {size.y, kWallHeight}},
        {{0.0f, kWallHeight / 2.0f, z}, {size.x, kWallHeight}},
    }};
    for (const auto& [middle, extent] : sides) {
        MeshBuilder wall;
        // The exact comparison works because the side walls are given a literal zero for z and the
        // far wall half the bay's length. The sides are turned by 90 degrees to run along the bay.
        const bool alongZ = middle.z == 0.0f;
        wall.Panel({}, extent);
        SceneObject& side = object.AddChild("Wall", middle, FromYaw(alongZ ? 90.0f : 0.0f));
        side.Add<MeshRenderer>(wall.Build(), look.beforeGettingParkedIn).castShadows = false;
        look.walls.Add(side);
    }
    // The tip hangs 0.7 metres below the arrow's origin, so at rest it is about 2.5 metres above
    // the ground.
    look.pointer = AddFloatingArrow(object, kUp * 3.2f, kWaiting, 1.8f);

    MeshBuilder floor;
    // The floor is 0.3 metres smaller each way, which keeps the glow just inside the painted
    // lines: in a bay 3 metres wide it ends at 1.35, and the line begins at 1.43.
    floor.Plane(kUp * 0.03f, size - Vec2(0.3f));
    look.GlowZoneGreen = Glowing(object, "GlowZoneGreen", floor, kGreen.WithAlpha(0.35f));
    SceneObject& nova = object.AddChild("EnergyNovaGreen");
    AddRisingRings(nova, size, kGreen);
    look.EnergyNovaGreen = nova;
}

void AddParkedCar(SceneObject& root, const SetPiecePlace& place, int number) {
    static constexpr std::array kShapes{art::CarShape::Saloon, art::CarShape::Hatchback, art::CarShape::Suv,
                                        art::CarShape::Coupe};
    static constexpr std::array kPaints{Color::Hex(0x8C9AA8), Color::Hex(0x2E3A48), Color::Hex(0xB23B3B),
                                        Color::Hex(0xE8E4DA), Color::Hex(0x3F6E5A)};
    SceneObject& car = root.AddChild("ParkedCar", World(place.at), Heading(place.yaw));
    // The number alone picks the look, so a layout gives the same cars each time. Number 5 is a
    // Hatchback in the first paint; with four shapes and five paints a pair returns only after 20
    // cars. The number must not be negative.
    const CarModel model = AddCarModel(car, kShapes[number % kShapes.size()],
                                       {.detail = CarDetail::Traffic, .paint = kPaints[number % kPaints.size()]});
    car.Add<BoxCollider>(model.size, kUp * (model.size.y / 2.0f));
}

void AddPillar(SceneObject& root, Vec2 at) {
    constexpr float kRadius = 0.45f;
    constexpr float kHeight = 3.2f;
    SceneObject& pillar = root.AddChild("Pillar", World(at));
    MeshBuilder shape;
    shape.Cylinder({}, kUp * kHeight, kRadius, kRadius, 16);
    pillar.Add<MeshRenderer>(shape.Build(), Material::Matte(Color::Hex(0xC9C4B8)));
    // Hazard bands at the height of a bumper.
    SceneObject& stripes = pillar.AddChild("Bands");
    MeshBuilder stripe;
    for (const float height : {0.3f, 0.9f}) {
        // The bands run from 0.3 to 0.6 and from 0.9 to 1.2 metres, and stand out 0.02 from the
        // pillar, which would otherwise hide them.
        stripe.Cylinder(kUp * height, kUp * (height + 0.3f), kRadius + 0.02f, kRadius + 0.02f, 16, false);
    }
    stripes.Add<MeshRenderer>(stripe.Build(), Material::Matte(Color::Hex(0xF2B705)));
    // The capsule is centred on its object, so it gets a child at half the pillar's height.
    pillar.AddChild("Solid", kUp * (kHeight / 2.0f)).Add<CapsuleCollider>(kRadius, kHeight);
}

void AddCone(SceneObject& root, Vec2 at) {
    const art::PropModel& model = art::PropModelOf(PropKind::Cone);
    SceneObject& cone = root.AddChild("Cone", World(at));
    cone.SetLayer(layers::kDestructible);
    cone.Add<MeshRenderer>(model.mesh, model.materials).visibleDistance = model.visibleDistance;
    // The prop's box brings its own centre, so no half height is added as for a parked car.
    cone.Add<BoxCollider>(model.solid.Size(), model.solid.Center());
}

Transform& AddPlace(SceneObject& root, const char* name, const SetPiecePlace& place) {
    SceneObject& object = root.AddChild(name, World(place.at), Heading(place.yaw));
    return object.GetTransform();
}

}  // namespace

void BuildSetPiece(SceneObject& root, const SetPieceLayout& layout) {
    auto& controller = root.Add<LevelController>();
    controller.playerPos = AddPlace(root, "DriverStart", layout.driverStart);
    // The start places keep the order of the layout, so an index into one list fits the other.
    for (const SetPiecePlace& start : layout.carStarts) controller.carPositon.Add(AddPlace(root, "CarStart", start));

    MeshBuilder paint;
    // All bays must be in the builder before Build is called below, as they share one mesh.
    for (const SetPieceSpot& spot : layout.spots) PaintLines(paint, spot);
    SceneObject& lines = root.AddChild("Lines");
    lines.Add<MeshRenderer>(paint.Build(), Material::Matte(kLinePaint)).castShadows = false;

    for (const SetPieceSpot& spot : layout.spots) AddSpot(root, spot);
    for (int number = 0; number < layout.parkedCars.Count(); ++number) {
        AddParkedCar(root, layout.parkedCars[number], number);
    }
    for (const Vec2 at : layout.pillars) AddPillar(root, at);
    for (const Vec2 at : layout.cones) AddCone(root, at);
}

void MakeSetPieces(const LevelsContainerScriptableObject& levels) {
    for (int index = 0; index < levels.levelsTemplates.Count(); ++index) {
        LevelsScriptableObjects& level = *levels.levelsTemplates[index];
        // A level with a template of its own keeps it, and a second call changes nothing. The
        // container is const, but the levels it refers to are written to, and none of its entries
        // may be null.
        if (level.parkingTemplate) continue;
        // The numbers start at one, so index 0 becomes "SetPiece01". The callback holds a
        // reference to the level, which must outlive the template.
        level.parkingTemplate = Template(fmt::format("SetPiece{:02}", index + 1),
                                         [&level](SceneObject& root) { BuildSetPiece(root, level.setPiece); });
    }
}
