/*
 * Builds the lights, shadows, trails, sparks, smoke and speed lines around the player's car. Small
 * helpers set up particle systems with shared defaults, and the public functions then override
 * what differs, so the helper has to be called before the changes. Each public function ends by
 * attaching a component and giving it the objects just made; that component decides when they
 * show. Most effects hang on the car's root or its body model, while the speed lines hang on the
 * camera.
 */
#include "scenes/cars/car_effects.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "game/vehicle/camera/nitro_camera_effect_particle.hpp"
#include "game/vehicle/effects/car_smoke_handler.hpp"
#include "game/vehicle/effects/head_lamps.hpp"
#include "game/vehicle/effects/small_effects.hpp"
#include "game/vehicle/hits/car_side_sides_collision.hpp"
#include "kits/car/chassis.hpp"
#include "kits/car/driving_camera.hpp"
#include "kits/car/impact_sparks.hpp"
#include "scenes/cars/car_model.hpp"

namespace {

// A half turn, so that streaks placed ahead of the camera fly towards it.
const Quat kBackwards = FromYaw(180.0f);

/// A system of glowing particles that move with their object.
ParticleSystem& AddGlow(SceneObject& object, const Color& color) {
    auto& glow = object.Add<ParticleSystem>();
    glow.SetMaterial(Material::Sprite(SpriteShape::Dot, BlendMode::Additive));
    glow.space = ParticleSystem::Space::Local;
    glow.startColor = color;
    glow.colorOverLifetime = ColorGradient::FadeInOut();
    return glow;
}

ParticleSystem& AddSparks(SceneObject& holder, const Color& color, float speed) {
    // Turned to the rear and tilted up by 22 degrees, so the sparks leave the car backwards and
    // then fall under gravity.
    ParticleSystem& sparks = AddGlow(holder.AddChild("Sparks", {}, FromEuler(-22.0f, 180.0f, 0.0f)), color);
    // Added light would turn white by day.
    sparks.SetMaterial(Material::Sprite(SpriteShape::Dot));
    // Silent until a component starts it and, with a rate of zero, until something also gives it
    // an amount to emit.
    sparks.playOnEnable = false;
    sparks.emissionRate = 0.0f;
    sparks.facing = ParticleSystem::Facing::Velocity;
    sparks.stretch = 0.06f;
    sparks.radius = 0.08f;
    sparks.coneAngle = 24.0f;
    sparks.startLifetime = {0.25f, 0.55f};
    // The given speed is the upper end: 10 yields sparks between 5 and 10.
    sparks.startSpeed = {speed * 0.5f, speed};
    sparks.startSize = {0.06f, 0.11f};
    sparks.colorOverLifetime = ColorGradient::Between(kWhite, Color::Hex(0xFF8060, 0.7f));
    sparks.acceleration = physics::kGravity;
    return sparks;
}

// The argument `outwards` is 1 for the right flank and -1 for the left. Half the collider's width
// times that sign gives the place, so a body 2 m wide has its flanks at x = 1 and x = -1. The
// result holds a point for the side, the holder of the effects, and two pairs of systems: the
// faster sparks with the spray, the slower and redder ones with the flash.
CarSideSidesCollision::Side AddSparkingSide(const Chassis& chassis, float outwards) {
    const BoxCollider& body = chassis.collider;
    SceneObject& root = chassis.car.Owner();
    const Vec3 flank(outwards * body.size.x / 2.0f, 0.0f, body.center.z);
    SceneObject& holder = root.AddChild("SparkHolder", flank);

    // The main sparks take a second to swell, so the lights carry the first touch.
    ParticleSystem& spray = AddSparks(holder, Color::Hex(0xFF9A48).Scaled(1.6f), 10.0f);
    // Given a fixed rate, unlike the main sparks, so it is at full strength as soon as it plays.
    spray.emissionRate = 170.0f;
    ParticleSystem& flash = AddGlow(holder.AddChild("Flash"), Color::Hex(0xFF9A3C).Scaled(1.5f));
    flash.playOnEnable = false;
    flash.emissionRate = 30.0f;
    flash.startLifetime = 0.09f;
    flash.startSize = {0.5f, 1.0f};

    return {root.AddChild("Side", flank).GetTransform(),
            holder.GetTransform(),
            {{AddSparks(holder, Color::Hex(0xFF7A28).Scaled(1.6f), 13.0f), spray},
             {AddSparks(holder, Color::Hex(0xFF4A14).Scaled(1.6f), 7.0f), flash}}};
}

}  // namespace

void AddImpactSparks(const Chassis& chassis) {
    SceneObject& root = chassis.car.Owner();
    ParticleSystem& sparks = AddSparks(root.AddChild("ImpactSparks"), Color::Hex(0xFF8A30).Scaled(1.7f), 9.0f);
    // Must follow AddSparks, which leaves the system in local space.
    sparks.space = ParticleSystem::Space::World;  // Left where they were struck, as the car comes off the wall.
    sparks.coneAngle = 70.0f;
    sparks.startLifetime = {0.3f, 0.8f};
    sparks.startSize = {0.07f, 0.14f};
    root.Add<ImpactSparks>().sparks = sparks;
}

namespace {

/// Its object starts hidden.
ParticleSystem& AddPlume(SceneObject& object) {
    // Switched off before the system is added, so that no puff escapes from a healthy car.
    object.SetActive(false);
    auto& plume = object.Add<ParticleSystem>();
    // In the world it would be strewn too thinly to be seen at highway speed.
    plume.space = ParticleSystem::Space::Local;
    plume.shape = ParticleSystem::Shape::Sphere;
    plume.radius = 0.35f;
    plume.startSpeed = {0.3f, 1.2f};
    plume.startRoll = {0.0f, 360.0f};
    plume.spin = {-60.0f, 60.0f};
    return plume;
}

ParticleSystem& AddStreaks(SceneObject& object, const Color& color, float width) {
    ParticleSystem& streaks = AddGlow(object, color);
    streaks.shape = ParticleSystem::Shape::Ring;
    streaks.facing = ParticleSystem::Facing::Velocity;
    streaks.stretch = 0.11f;
    // The ring leaves the middle of the view clear, and the cone angle of zero keeps the streaks
    // parallel.
    streaks.radius = 2.6f;
    streaks.coneAngle = 0.0f;
    streaks.startLifetime = {0.22f, 0.3f};
    // With the lifetimes above, a streak covers from 16 * 0.22 = 3.5 m to 24 * 0.3 = 7.2 m. As it
    // starts 6.5 m ahead of the lens, the longest just pass the camera and the others fade in
    // front of it.
    streaks.startSpeed = {16.0f, 24.0f};
    streaks.startSize = {width * 0.6f, width};
    streaks.colorOverLifetime = ColorGradient::FadeInOut(0.6f);
    return streaks;
}

/// A few bold streaks at the rate that the effect sets, over a steady shower of fine ones.
ParticleSystem& AddStreakShower(SceneObject& lens, const Color& color) {
    SceneObject& object = lens.AddChild("SpeedLines", kForward * 6.5f, kBackwards);
    // As a child of the bold system's object, the fine shower shares its place and half turn, and
    // is switched on and off with that object.
    AddStreaks(object.AddChild("Fine"), color.WithAlpha(0.55f), 0.04f).emissionRate = 70.0f;
    return AddStreaks(object, color, 0.09f);
}

}  // namespace

void AddHeadLamps(const Chassis& chassis, const CarModel& model) {
    // One beam stands for both lamps. It is higher than they are, since a grazing light would hardly show on the road.
    const Vec3 place(0.0f, 1.5f, model.headLamp.z - 0.3f);
    // Pitched 9 degrees down from 1.5 m, the middle of the beam meets a level road about 9.5 m
    // ahead (1.5 / tan 9).
    auto& beam = model.body.AddChild("Beam", place, FromEuler(9.0f, 0.0f, 0.0f)).Add<Light>();
    beam.type = Light::Type::Spot;
    beam.color = Color::Hex(0xFFF3DC);
    beam.intensity = 5.5f;
    beam.range = 42.0f;
    beam.spotAngle = 64.0f;

    auto& lamps = chassis.car.Owner().Add<HeadLamps>();
    lamps.car = chassis.car;
    lamps.beam = beam;
}

void AddDrivingShadow(const Chassis& chassis, const CarModel& model) {
    MeshBuilder patch;
    // Raised 2 cm so that it does not flicker against the road, and 1.2 m larger than the car both
    // ways, so the soft edge shows around it: 2 by 4.5 m becomes 3.2 by 5.7 m.
    patch.Plane(Vec3(0.0f, 0.02f, chassis.collider.center.z), Vec2(model.size.x, model.size.z) + 1.2f);
    SceneObject& decal = chassis.car.Owner().AddChild("ShadowDecal");
    decal.Add<MeshRenderer>(patch.Build(), Material::ContactShadow(0.25f));
    chassis.car.Owner().Add<ShadowController>().shadowDecal = decal.GetTransform();
}

void AddNitroTrails(const CarModel& model) {
    for (const float side : {-1.0f, 1.0f}) {
        // One lamp position serves both sides, since multiplying x by -1 mirrors it across the
        // car.
        SceneObject& lamp = model.body.AddChild("NitroTrail", model.tailLamp * Vec3(side, 1.0f, 1.0f));
        auto& trail = lamp.Add<TrailRenderer>();
        trail.SetMaterial(Material::Sprite(SpriteShape::Streak, BlendMode::Additive));
        trail.emitting = false;
        // A trail's length grows with speed: at 50 m/s this leaves 3.5 m of light.
        trail.lifetime = 0.07f;
        trail.width = 0.14f;
        trail.widthAlong = Curve::Linear({{0.0f, 1.0f}, {1.0f, 0.2f}});
        trail.colorAlong = ColorGradient::Between(Color::Hex(0xFF2A14).Scaled(1.8f), Color::Hex(0xFF1408, 0.0f));
        lamp.Add<NitroTrails>();
    }
}

// Only the box's length is set from the model; its other measures stay as the component has them.
void AddSideSparks(const Chassis& chassis, const CarModel& model) {
    auto& sides = chassis.car.Owner().Add<CarSideSidesCollision>();
    sides.effectCollider = chassis.collider;
    // Short of the bumpers, so that running into a car's back is no scrape.
    sides.boxSize.z = model.size.z * 0.42f;
    sides.rightSide = AddSparkingSide(chassis, 1.0f);
    sides.leftSide = AddSparkingSide(chassis, -1.0f);
}

void AddEngineSmoke(const Chassis& chassis, const CarModel& model) {
    // On the centre line, a little above the lamps and 0.8 m behind them.
    const Vec3 bonnet(0.0f, model.headLamp.y + 0.25f, model.headLamp.z - 0.8f);

    ParticleSystem& smoke = AddPlume(model.body.AddChild("EngineSmoke", bonnet));
    smoke.SetMaterial(Material::Sprite(SpriteShape::Puff));
    // Thick and slow enough to read as a failing engine from the chase camera, even at speed.
    smoke.emissionRate = 30.0f;
    smoke.startLifetime = {0.6f, 0.9f};
    smoke.startSize = {0.6f, 0.9f};
    smoke.startColor = Color::Hex(0x34363C, 0.58f);
    // The plume moves with the car, so it needs a backward drift of its own to look left behind:
    // up to 3 * 0.9 = 2.7 m.
    smoke.velocityOverLifetime = -kForward * 3.0f + kUp * 0.4f;
    smoke.sizeOverLifetime = Curve::Smooth({{0.0f, 0.7f}, {1.0f, 2.0f}});
    smoke.colorOverLifetime = ColorGradient::FadeInOut();

    ParticleSystem& fire = AddPlume(model.body.AddChild("EngineFire", bonnet));
    fire.SetMaterial(Material::Sprite(SpriteShape::Dot));
    // Fire and smoke start from the same spot, so the order draws the flames over the smoke.
    // SetMaterial has to come first, as it supplies the entry changed here.
    fire.materials[0]->order = 1;
    fire.emissionRate = 70.0f;
    fire.startLifetime = {0.3f, 0.55f};
    fire.startSize = {0.35f, 0.7f};
    fire.velocityOverLifetime = -kForward * 2.0f;
    fire.sizeOverLifetime = Curve::Smooth({{0.0f, 0.8f}, {0.3f, 1.0f}, {1.0f, 0.3f}});
    fire.colorOverLifetime =
        ColorGradient::Between(Color::Hex(0xFF9030).Scaled(1.6f), Color::Hex(0xFF3008, 0.15f).Scaled(1.3f));

    auto& handler = chassis.car.Owner().Add<CarSmokeHandler>();
    handler.smoke = smoke;
    handler.fireSmoke = fire;
}

// Both showers share a place and differ in colour; the component receives the bold system of each,
// whose rate is left for it to set.
void AddSpeedLines(const DrivingCamera& rig) {
    SceneObject& lens = rig.camera->Owner();
    auto& lines = lens.Add<NitroCameraEffectParticle>();
    lines._BlueparticleSystem = AddStreakShower(lens, Color::Hex(0x38C8FF));
    lines._WhiteparticleSystem = AddStreakShower(lens, kWhite);
}
