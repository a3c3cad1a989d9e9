#include "kits/car/tyre_solver_internal.hpp"

// A slip curve used as a force is unstable at low speed, however short the step. So each tyre asks for the impulse that
// would cancel its slip, and the curve only limits that impulse.

namespace {

constexpr float kLongestSubStep = 0.0051f;  ///< Seconds.
/// Metres a second. Slips are ratios to the speed but never to less than this, and below it tyres have their peak grip.
constexpr float kCrawlSpeed = 2.0f;
constexpr float kCurveSpeed = 5.0f;  ///< From here on the curves alone count.
/// Metres a second of slip that the aids always allow, since a sub-step's torque comes before the road answers it.
constexpr float kLeastAllowedSlip = 0.9f;

/// Forward, then sideways.
Vec2 SlipOf(float rimSpeed, Vec2 velocity) {
    const float forwardScale = std::max({std::abs(velocity.x), std::abs(rimSpeed), kCrawlSpeed});
    return {Clamp((rimSpeed - velocity.x) / forwardScale, -1.0f, 1.0f),
            velocity.y / std::max(Length(velocity), kCrawlSpeed)};
}

Vec2 GroundVelocity(const BodyMotion& body, const Tyre& tyre) {
    const Vec3 velocity = body.VelocityAt(tyre.arm);
    return {Dot(velocity, tyre.forward), Dot(velocity, tyre.right)};
}

float AllowedSlipSpeed(float slip, float roadSpeed) {
    return slip == kInfinity ? kInfinity : std::max(slip * std::abs(roadSpeed), kLeastAllowedSlip);
}

/// The share of its peak grip that a tyre has each way. The two share one budget, so a spinning or locked tyre has
/// little left for holding its line.
Vec2 GripShares(const WheelCollider& wheel, Vec2 slip) {
    const WheelFrictionCurve& forward = wheel.forwardFriction;
    const WheelFrictionCurve& sideways = wheel.sidewaysFriction;
    const Vec2 relative = glm::abs(slip) / Vec2(forward.extremumSlip, sideways.extremumSlip);
    const float total = Length(relative);
    return Normalize(relative) *
           Vec2(forward.Evaluate(total * forward.extremumSlip), sideways.Evaluate(total * sideways.extremumSlip));
}

/// What of a tyre stays the same through the sub-steps.
struct Contact {
    float rimMass = 0.0f;
    Vec2 bodyMass;
    Vec2 peakForce;
};

Contact Prepare(const BodyMotion& body, const Tyre& tyre) {
    const WheelCollider& wheel = *tyre.wheel;
    Contact contact{wheel.inertia / Square(wheel.radius)};
    if (!wheel.groundHit) return contact;
    contact.bodyMass = {body.MassAlong(tyre.forward, tyre.arm), body.MassAlong(tyre.right, tyre.arm)};
    contact.peakForce =
        Vec2(wheel.forwardFriction.GripScale(), wheel.sidewaysFriction.GripScale() * tyre.sidewaysGrip) *
        (wheel.grip * wheel.groundHit->force);
    return contact;
}

void Roll(BodyMotion& body, const Tyre& tyre, const Contact& contact, float seconds) {
    WheelCollider& wheel = *tyre.wheel;
    const Vec2 velocity = GroundVelocity(body, tyre);
    const float toRimSpeed = seconds / contact.rimMass;
    float rim = wheel.RimSpeed();

    const float driveSign = Sign(tyre.drive);
    const float driveRoom = AllowedSlipSpeed(tyre.driveSlip, velocity.x) - driveSign * (rim - velocity.x);
    rim += driveSign * Clamp(driveRoom, 0.0f, std::abs(tyre.drive) * toRimSpeed);

    // How much rim speed the brakes can take in this sub-step. They stop a wheel, and never turn it back.
    const float slowest = std::abs(velocity.x) - AllowedSlipSpeed(tyre.brakeSlip, velocity.x);
    const float brakeRoom = slowest > 0.0f ? std::max(std::abs(rim) - slowest, 0.0f) : kInfinity;
    const float braking = std::min(tyre.brake * toRimSpeed, brakeRoom) + tyre.lock * toRimSpeed;

    if (wheel.groundHit) {
        Vec2 impulse = -velocity * contact.bodyMass;
        const float rimIfHeld = rim - impulse.x / contact.rimMass;
        if (std::abs(rimIfHeld) > braking) {
            const float brakedRim = rim - Sign(rimIfHeld) * braking;
            impulse.x = (brakedRim - velocity.x) / (1.0f / contact.bodyMass.x + 1.0f / contact.rimMass);
        }

        const Vec2 peak = glm::max(contact.peakForce * seconds, 1e-6f);
        const Vec2 atCrawl = glm::abs(ClampLength(impulse / peak, 1.0f));
        const Vec2 atSpeed = GripShares(wheel, SlipOf(MoveTowards(rim, 0.0f, braking), velocity));
        const float fastest = std::max(Length(velocity), std::abs(rim));
        const Vec2 limit = peak * Lerp(atCrawl, atSpeed, InverseLerp(kCrawlSpeed, kCurveSpeed, fastest));
        impulse = glm::clamp(impulse, -limit, limit);

        body.Push(tyre.forward * impulse.x + tyre.right * impulse.y, tyre.arm);
        rim -= impulse.x / contact.rimMass;
    }
    wheel.SetRimSpeed(MoveTowards(rim, 0.0f, braking));
}

}  // namespace

void BodyMotion::Push(const Vec3& impulse, const Vec3& arm) {
    velocity += impulse / mass;
    spin += inverseInertia * Cross(arm, impulse);
}

float BodyMotion::MassAlong(const Vec3& direction, const Vec3& arm) const {
    const Vec3 lever = Cross(arm, direction);
    return 1.0f / (1.0f / mass + Dot(lever, inverseInertia * lever));
}

void SolveTyres(BodyMotion& body, std::span<const Tyre> tyres, const Vec3& gravity, float seconds) {
    constexpr size_t kMostTyres = 4;
    std::array<Contact, kMostTyres> contacts;
    for (size_t i = 0; i < tyres.size(); ++i) contacts.at(i) = Prepare(body, tyres[i]);

    const int subSteps = CeilToInt(seconds / kLongestSubStep);
    const float subStep = seconds / static_cast<float>(subSteps);
    for (int pass = 0; pass < subSteps; ++pass) {
        body.velocity += gravity * subStep;
        for (const Tyre& tyre : tyres) {
            if (const auto& hit = tyre.wheel->groundHit) body.Push(hit->normal * (hit->force * subStep), tyre.arm);
        }
        // Back and forth, so that neither side of the car always goes first.
        for (size_t turn = 0; turn < tyres.size(); ++turn) {
            const size_t i = pass % 2 == 0 ? turn : tyres.size() - 1 - turn;
            Roll(body, tyres[i], contacts[i], subStep);
        }
    }

    for (const Tyre& tyre : tyres) {
        if (std::optional<WheelHit>& hit = tyre.wheel->groundHit) {
            const Vec2 slip = SlipOf(tyre.wheel->RimSpeed(), GroundVelocity(body, tyre));
            hit->forwardSlip = slip.x;
            hit->sidewaysSlip = slip.y;
        }
    }
    body.velocity -= gravity * seconds;
}
