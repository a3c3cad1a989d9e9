/*
 * Moves a kinematic capsule, one physics step at a time. Each step works on a local copy of the
 * feet: it is pushed out of solids, set on the ground, then swept by the velocity the controller
 * has just written, and only then given to the body. The ground is found before the sweep because
 * it shapes both the velocity and how walls block.
 */
#include "kits/character/character_motor.hpp"

namespace {

constexpr float kSkin = 0.02f;       ///< Metres that it keeps from what it touches, so that it shoves no body.
constexpr float kRestSpeed = 0.02f;  ///< Metres a second below which it stands.
constexpr int kMostPasses = 4;

}  // namespace

CharacterMotor& CharacterMotor::AddTo(SceneObject& root, float radius, float height) {
    auto& body = root.Add<RigidBody>();
    body.isKinematic = true;
    auto& capsule = root.Add<CapsuleCollider>(radius, height);
    capsule.center = kUp * (height * 0.5f);

    auto& motor = root.Add<CharacterMotor>();
    motor.body = body;
    motor.capsule = capsule;
    return motor;
}

Vec3 CharacterMotor::DirectionTangentToSurface(const Vec3& direction, const Vec3& normal) const {
    return Normalize(Cross(normal, Cross(direction, CharacterUp())));
}

void CharacterMotor::SetPosition(const Vec3& position) {
    GetTransform().SetPosition(position);
    // With the old ground forgotten, the next step snaps to a floor within reach instead of easing
    // there at `stepSpeed`. The velocity is kept.
    ground = {};
}

void CharacterMotor::OnDisable() {
    velocity = {};
    ground = {};
}

void CharacterMotor::PhysicsUpdate() {
    if (!controller) return;
    const float seconds = Time::Delta();
    Vec3 feet = GetTransform().Position();
    Quat rotation = GetTransform().Rotation();

    LeaveSolids(feet);
    FindGround(feet, seconds);
    controller->UpdateRotation(rotation, seconds);
    controller->UpdateVelocity(velocity, seconds);
    Slide(feet, seconds);
    body->MoveTo(feet, rotation);
    controller->AfterCharacterUpdate(seconds);
}

void CharacterMotor::LeaveSolids(Vec3& feet) {
    for (int pass = 0; pass < kMostPasses; ++pass) {
        if (physics::FindPenetrations(SweptShape(feet), penetrations, Solids()) == 0) return;
        feet += penetrations.First().normal * (penetrations.First().depth + kSkin);
    }
}

void CharacterMotor::FindGround(Vec3& feet, float seconds) {
    // Walking, it clings to ground that drops away by a step; falling, it has to arrive there.
    const bool wasStable = ground.isStable;
    const float above = stepHeight + capsule->radius;
    const float below = wasStable ? stepHeight : kSkin;
    const auto hit = physics::Raycast({feet + kUp * above, -kUp}, above + below, Solids());
    ground = hit ? Grounding{Angle(hit->normal, kUp) <= maxSlope, true, hit->normal} : Grounding{};
    if (!ground.isStable) return;

    // Steps are eased: at 2 m/s and 0.02 s a step, a 0.2 m kerb takes five steps. A landing snaps
    // at once.
    feet.y = wasStable ? MoveTowards(feet.y, hit->point.y, stepSpeed * seconds) : hit->point.y;
    velocity = AlongGround(velocity);
}

void CharacterMotor::Slide(Vec3& feet, float seconds) {
    if (ground.isStable) velocity = AlongGround(velocity);

    Vec3 move = velocity * seconds;
    std::optional<Vec3> lastWall;
    for (int pass = 0; pass < kMostPasses && move != Vec3(); ++pass) {
        const float length = Length(move);
        const auto hit = physics::CapsuleCast(SweptShape(feet), move, length + kSkin, Solids());
        if (!hit) {
            feet += move;
            break;
        }
        // With 0.1 m to go and a hit at 0.07 m, half is moved and 0.05 m is left to slide. A hit
        // inside the skin gives 0, not a move backwards.
        const float share = Clamp01((hit->distance - kSkin) / length);
        feet += move * share;
        move *= 1.0f - share;

        const Vec3 wall = BlockingNormal(hit->normal);
        move = ProjectOnPlane(move, wall);
        velocity = ProjectOnPlane(velocity, wall);
        if (lastWall && Dot(move, *lastWall) < 0.0f) {
            // Wedged between two faces, it can only go along their crease.
            const Vec3 crease = Cross(wall, *lastWall);
            move = Project(move, crease);
            velocity = Project(velocity, crease);
        }
        lastWall = wall;
    }

    // Tested only on stable ground, so that a fall straight down keeps its speed.
    if (ground.isStable && Length(Flatten(velocity)) < kRestSpeed) velocity = {};
}

Vec3 CharacterMotor::BlockingNormal(const Vec3& normal) const {
    // A flat floor or ceiling has no level part, so its own normal stands.
    const Vec3 level = Normalize(Flatten(normal));
    return ground.isStable && level != Vec3() ? level : normal;
}

Vec3 CharacterMotor::AlongGround(const Vec3& vector) const {
    const Vec3 level = Flatten(vector);
    // Keeps the level speed and adds the climb: 4 m/s along z on a normal of (0, 0.8, -0.6) rises
    // at 3 m/s. Callers check `isStable` first, which at the default `maxSlope` keeps `normal.y`
    // at about 0.5 or more.
    return level - kUp * (Dot(level, ground.normal) / ground.normal.y);
}

physics::Capsule CharacterMotor::SweptShape(const Vec3& feet) const {
    const float radius = capsule->radius;
    return {feet + kUp * (stepHeight + radius), feet + kUp * (capsule->height - radius), radius};
}
