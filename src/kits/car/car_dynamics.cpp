#include "engine/physics/physics.hpp"
#include "kits/car/car_dynamics_internal.hpp"
#include "kits/car/car_settings.hpp"

namespace {

constexpr size_t kFrontTyres = 2;
constexpr float kGravity = -physics::kGravity.y;

// Suspension.
constexpr float kSteepestGround = 0.5f;   ///< Cosine between its normal and the car's up.
constexpr float kBumpStopTravel = 0.03f;  ///< Metres.
constexpr float kBumpStopGain = 4.0f;
constexpr float kMostLoadInG = 5.0f;

// Steering and its aids.
constexpr float kSpareLock = 2.5f;          ///< Degrees beyond what the tyres can follow.
constexpr float kHarmlessSkid = 4.0f;       ///< Degrees.
constexpr float kSlideSteerLock = 6.0f;     ///< Degrees that the driver keeps in a slide.
constexpr float kMostCounterSteer = 42.0f;  ///< Degrees.
constexpr float kAidsFromSpeed = 12.0f;     ///< km/h: below this the tyres alone steer, exactly.
constexpr float kAidsFullSpeed = 35.0f;
constexpr float kYawAidRate = 50.0f;  ///< Per second, at a strength of 1.
/// The player's keys and buttons are on or off, so the turn that they ask for is followed more closely, and unwound
/// quickly for a moment after the steering is eased, so that the car stops turning as the key is let go.
constexpr float kKeysYawAidRate = 200.0f;
constexpr float kUnwindingYawAidRate = 400.0f;
constexpr float kUnwindingTime = 0.5f;  ///< Seconds.
constexpr float kPathAidRate = 5.0f;

// Drive and brakes.
constexpr float kBrakeOverThrottle = 2.5f;
constexpr float kFrontBrakeShare = 0.62f;
constexpr float kFrontBrakeSlip = 0.12f;
constexpr float kRearBrakeSlip = 0.07f;  ///< Less, to leave the rear its line.
constexpr float kDriveSlip = 0.1f;
constexpr float kSlideDriveSlip = 0.6f;
constexpr float kSlideFrontDriveShare = 0.3f;
constexpr float kSlideRearGrip = 0.7f;
constexpr float kHandbrakeInG = 2.5f;
constexpr float kEngineBraking = 1.1f;  ///< m/s² off the throttle.
constexpr float kHoldSpeed = 1.2f;      ///< km/h below which a car that is left alone holds itself.
constexpr float kHoldBraking = 5.0f;    ///< m/s².
constexpr float kOverspeedBraking = 7.0f;

// Drifting as the game scores it.
constexpr float kDriftBeginAngle = 14.0f;  ///< Degrees.
constexpr float kDriftEndAngle = 9.0f;
constexpr float kSpunAngle = 110.0f;
constexpr float kLeastDriftSpeed = 10.0f;   ///< km/h.
constexpr float kLeastHeadingSpeed = 0.3f;  ///< Metres a second.
constexpr float kQuietSlip = 0.12f;
constexpr float kFullScrubSpeed = 20.0f;  ///< km/h.

// Coming to rest.
constexpr float kStillSpeed = 0.02f;  ///< Metres and radians a second.
constexpr float kTimeToSleep = 0.2f;
constexpr float kOverturnedUp = 0.4f;
constexpr float kOverturnedSpeed = 8.0f;  ///< km/h.
constexpr float kRoofBraking = 6.0f;      ///< m/s².
constexpr float kTimeToRight = 2.0f;
constexpr float kRightingLift = 0.8f;  ///< Metres.

/// Degrees from the nose to a velocity in the car's own axes.
float HeadingOf(const Vec3& velocity) {
    return Length(Flatten(velocity)) > kLeastHeadingSpeed ? std::atan2(velocity.x, velocity.z) * kRadToDeg : 0.0f;
}

}  // namespace

void CarDynamics::Reset() {
    drivetrain.Reset();
    slide.Reset();
    timeStill = 0.0f;
    timeOverturned = 0.0f;
    lastSteer = 0.0f;
    timeSinceEased = kUnwindingTime;
    car.speed = 0.0f;
    car.SpeedLocalVector = {};
    car.driftingNow = false;
}

void CarDynamics::Step(float seconds) {
    RigidBody& rigid = *car.rigid;
    Measure();
    const bool hasStoppedBacking = RoadSpeed() * kKmhPerMetreASecond < kHoldSpeed && !car.canGoReverseNow;
    if (car.externalController && car.direction < 0 && hasStoppedBacking) car.ChangeGear(0);
    slide.Follow(seconds);
    const float push = drivetrain.Step(Throttle(), RoadSpeed(), DrivenRimSpeed(), SpeedLimit(), seconds);

    Tyres tyres;
    for (size_t i = 0; i < tyres.size(); ++i)
        tyres[i].wheel = &car.allWheelColliders[static_cast<int>(i)]->wheelCollider;
    Steer(tyres);
    if (push > 0.0f) rigid.WakeUp();
    if (rigid.IsSleeping()) return;

    for (const Ref<CarWheel>& wheel : car.allWheelColliders) {
        wheel->Frictions();
        FindGround(*wheel);
    }
    BodyMotion body = ReadBody();
    LoadSprings(body, tyres);
    DriveAndBrake(tyres, push);
    car.isGrounded = std::ranges::any_of(tyres, [](const Tyre& tyre) { return tyre.wheel->groundHit.has_value(); });

    const float steer = std::abs(car.steerInput);
    timeSinceEased = steer < std::exchange(lastSteer, steer) ? 0.0f : timeSinceEased + seconds;
    if (car.isGrounded) Stabilise(body, seconds);
    if (car.isGrounded && slide.IsSliding()) slide.Steady(body, car.GetTransform().Up(), seconds);
    Resist(body, seconds);
    SolveTyres(body, tyres, rigid.useGravity ? physics::kGravity : Vec3(), seconds);
    rigid.SetVelocity(body.velocity);
    rigid.SetAngularVelocity(body.spin);

    ReportWheels();
    Settle(seconds);
}

void CarDynamics::Measure() {
    const Transform& transform = car.GetTransform();
    const Vec3 velocity = transform.InverseTransformDirection(car.rigid->Velocity());
    car.SpeedLocalVector = velocity * kKmhPerMetreASecond;
    car.speed = Length(car.SpeedLocalVector);
    car.velocityAngle = HeadingOf(velocity);
    if (car.velocityDirection && car.speed > 0.0f) car.velocityDirection->SetLocalRotation(FromYaw(car.velocityAngle));

    // At the rear axle, which does not slip in a tight turn at walking pace as the middle of the car does.
    const float yawRate = Dot(car.rigid->AngularVelocity(), transform.Up());
    const float skid = HeadingOf(velocity - kRight * (yawRate * Wheelbase() / 2.0f));
    const bool isGoingForward = std::abs(skid) < kSpunAngle && car.speed > kLeastDriftSpeed;
    car.driftAngle = isGoingForward ? skid : 0.0f;
    car.driftingNow =
        car.isGrounded && std::abs(car.driftAngle) > (car.driftingNow ? kDriftEndAngle : kDriftBeginAngle);
}

BodyMotion CarDynamics::ReadBody() const {
    const RigidBody& rigid = *car.rigid;
    const glm::mat3 axes = glm::mat3_cast(car.GetTransform().Rotation());
    glm::mat3 scaled = axes;
    const Vec3 inertia = rigid.Inertia();
    for (int axis = 0; axis < 3; ++axis) scaled[axis] *= inertia[axis] > 0.0f ? 1.0f / inertia[axis] : 0.0f;
    return {rigid.Velocity(), rigid.AngularVelocity(), rigid.mass, scaled * glm::transpose(axes)};
}

void CarDynamics::FindGround(CarWheel& wheel) const {
    WheelCollider& collider = wheel.wheelCollider;
    const Vec3 up = car.GetTransform().Up();
    // From a radius above the top of the travel, so that a wheel that has been pressed into the road still finds it.
    const Ray ray{wheel.GetTransform().Position() + up * collider.radius, -up};
    const QueryFilter filter{physics::LayersCollidingWith(car.Owner().GetLayer()), Triggers::Ignore, nullptr, true};
    const auto hit = physics::Raycast(ray, collider.suspensionDistance + 2.0f * collider.radius, filter);

    wheel.previousExtension = collider.extension;
    if (!hit || Dot(hit->normal, up) < kSteepestGround) {
        collider.extension = collider.suspensionDistance;
        collider.groundHit.reset();
        return;
    }
    collider.extension = std::max(hit->distance - 2.0f * collider.radius, 0.0f);
    collider.groundHit = WheelHit{hit->collider, hit->point, hit->normal};
    if (std::exchange(wheel.lastGround, hit->collider) != hit->collider) {
        const Ref<GroundSurface> surface = hit->collider->Get<GroundSurface>();
        wheel.groundIndex = surface ? surface->groundIndex : CarSettings::kAsphalt;
    }
}

void CarDynamics::LoadSprings(const BodyMotion& body, Tyres& tyres) const {
    const Vec3 center = car.rigid->WorldCenterOfMass();
    const Vec3 up = car.GetTransform().Up();
    for (size_t i = 0; i < tyres.size(); ++i) {
        Tyre& tyre = tyres[i];
        WheelCollider& wheel = *tyre.wheel;
        tyre.forward = AngleAxis(wheel.steerAngle, up) * car.GetTransform().Forward();
        if (!wheel.groundHit) continue;

        WheelHit& hit = *wheel.groundHit;
        tyre.forward = Normalize(ProjectOnPlane(tyre.forward, hit.normal));
        tyre.right = Cross(hit.normal, tyre.forward);
        // Measured from the road and shortened for stickier tyres: neither leaning nor grip may lengthen the lever.
        const float lever = car.handling.rollLever / std::max(wheel.sidewaysFriction.GripScale(), 1.0f);
        tyre.arm = ProjectOnPlane(ProjectOnPlane(hit.point - center, up), hit.normal) - hit.normal * lever;

        const float squeeze = wheel.suspensionDistance - wheel.extension +
                              kBumpStopGain * std::max(kBumpStopTravel - wheel.extension, 0.0f) +
                              car.handling.antiRoll * (tyres[i ^ 1].wheel->extension - wheel.extension) / 2.0f;
        // The body's own speed, not the spring's, so that the edge of a kerb gives no kick.
        const float closing = -Dot(body.VelocityAt(tyre.arm), hit.normal);
        const float mostLoad = kMostLoadInG * kGravity * body.mass / static_cast<float>(tyres.size());
        hit.force = Clamp(wheel.springRate * squeeze + wheel.damperRate * closing, 0.0f, mostLoad);
    }
}

void CarDynamics::Steer(Tyres& tyres) {
    const float speed = std::max(car.speed / kKmhPerMetreASecond, 1.0f);
    const float usable = std::atan(Wheelbase() * CorneringLimit() / Square(speed)) * kRadToDeg + kSpareLock;
    const float lock =
        std::min(car.steerAngleCurve.Evaluate(Clamp01(car.speed / std::max(car.maxspeed, 1.0f))), usable);
    const float steer = Clamp(car.steerInput, -1.0f, 1.0f);

    const float skid = MoveTowards(car.driftAngle, 0.0f, kHarmlessSkid);
    const float gripping = steer * lock + skid * Clamp01(car.counterSteeringFactor);
    // In a slide the front wheels point the way that they travel, and so cost no speed.
    const float sliding = steer * kSlideSteerLock + 2.0f * car.velocityAngle - car.driftAngle;
    const float most = std::max(lock, kMostCounterSteer);
    car.steerAngle = Clamp(Lerp(gripping, sliding, slide.Depth()), -most, most);

    // Both wheels circle one centre, so neither scrubs in a tight turn.
    const float curvature = std::tan(car.steerAngle * kDegToRad) / Wheelbase();
    for (size_t i = 0; i < kFrontTyres; ++i) {
        const float offset = car.allWheelColliders[static_cast<int>(i)]->GetTransform().LocalPosition().x;
        const float bend = curvature * Lerp(1.0f, 0.0f, slide.Depth());
        tyres[i].wheel->steerAngle = std::atan2(Wheelbase() * curvature, 1.0f - offset * bend) * kRadToDeg;
    }
}

void CarDynamics::DriveAndBrake(Tyres& tyres, float push) const {
    const float mass = car.rigid->mass;
    const bool isLeftAlone = Throttle() == 0.0f || !car.engineRunning;
    const float drag = isLeftAlone ? (car.speed < kHoldSpeed ? kHoldBraking : kEngineBraking) : 0.0f;
    const float braking = mass * std::max(Clamp01(car.brakeInput) * car.handling.braking, drag);
    const float frontDrive = FrontDriveShare();

    for (size_t i = 0; i < tyres.size(); ++i) {
        Tyre& tyre = tyres[i];
        const bool isFront = i < kFrontTyres;
        tyre.drive = static_cast<float>(car.direction) * push * (isFront ? frontDrive : 1.0f - frontDrive) / 2.0f;
        tyre.brake = braking * (isFront ? kFrontBrakeShare : 1.0f - kFrontBrakeShare) / 2.0f;
        tyre.brakeSlip = isFront ? kFrontBrakeSlip : kRearBrakeSlip;
        if (car.tractionControl || !tyre.wheel->groundHit) {
            tyre.driveSlip = isFront ? kDriveSlip : Lerp(kDriveSlip, kSlideDriveSlip, slide.Depth());
        }
        if (!isFront) tyre.sidewaysGrip = Lerp(1.0f, kSlideRearGrip, slide.Depth());
        if (car.allWheelColliders[static_cast<int>(i)]->canHandbrake) {
            tyre.lock = Clamp01(car.handbrakeInput) * kHandbrakeInG * kGravity * mass / 2.0f;
        }
    }
}

void CarDynamics::Stabilise(BodyMotion& body, float seconds) const {
    if (slide.IsSliding()) return;
    const Vec3 up = car.GetTransform().Up();
    const float weight = InverseLerp(kAidsFromSpeed, kAidsFullSpeed, std::abs(car.SpeedLocalVector.z));
    const float speed = car.SpeedLocalVector.z / kKmhPerMetreASecond;

    const float mostYawRate = CorneringLimit() / std::max(std::abs(speed), 1.0f);
    const float steered = speed * std::tan(car.steerAngle * kDegToRad) / Wheelbase();
    const float wanted = Clamp(steered, -mostYawRate, mostYawRate);
    const float yawRate = Dot(body.spin, up);
    const float strength = Clamp01(car.steerHelperAngularVelStrength);
    if (car.externalController) {
        body.spin += up * ((wanted - yawRate) * weight * DampFactor(kYawAidRate * strength, seconds));
    } else {
        // A turn is unwound as far as straight, and built, or turned the other way from there, more gently and not
        // at all once the tail steps out, for the path to follow it.
        const bool isBuilding = wanted * yawRate >= 0.0f && std::abs(wanted) >= std::abs(yawRate);
        const float unwound = isBuilding ? yawRate : (wanted * yawRate > 0.0f ? wanted : 0.0f);
        const float unwinding = timeSinceEased < kUnwindingTime ? kUnwindingYawAidRate : kYawAidRate;
        const float grip = 1.0f - InverseLerp(kHarmlessSkid, 2.0f * kHarmlessSkid, std::abs(car.driftAngle));
        body.spin += up * (weight * ((unwound - yawRate) * DampFactor(unwinding * strength, seconds) +
                                     (wanted - unwound) * grip * DampFactor(kKeysYawAidRate * strength, seconds)));
    }

    const float turned = weight * DampFactor(kPathAidRate * Clamp01(car.steerHelperLinearVelStrength), seconds);
    body.velocity = AngleAxis(-car.driftAngle * turned, up) * body.velocity;
}

void CarDynamics::Resist(BodyMotion& body, float seconds) const {
    const float speed = Length(body.velocity);
    float lost = drivetrain.AirDrag(speed) / body.mass * seconds;
    if (car.isGrounded) {
        lost = std::max(lost, std::min(speed - car.maxspeed / kKmhPerMetreASecond, kOverspeedBraking * seconds));
    }
    // The body is slippery for the sake of walls, and would skate on its roof for ever.
    if (IsOverturned()) body.velocity -= ClampLength(Flatten(body.velocity), kRoofBraking * seconds);
    body.velocity -= Normalize(body.velocity) * std::min(lost, speed);
}

void CarDynamics::ReportWheels() {
    for (const Ref<CarWheel>& wheel : car.allWheelColliders) {
        const std::optional<WheelHit>& hit = wheel->wheelCollider.groundHit;
        wheel->wheelRPM2Speed = wheel->wheelCollider.RimSpeed() * kKmhPerMetreASecond;
        const float slip = hit ? Length(Vec2(hit->forwardSlip, hit->sidewaysSlip)) : 0.0f;
        const float pace = std::max(car.speed, std::abs(wheel->wheelRPM2Speed)) / kFullScrubSpeed;
        wheel->totalSlip = InverseLerp(kQuietSlip, 1.0f, slip) * Clamp01(pace);
    }
}

void CarDynamics::Settle(float seconds) {
    RigidBody& rigid = *car.rigid;
    Transform& transform = car.GetTransform();
    timeOverturned = IsOverturned() && car.speed < kOverturnedSpeed ? timeOverturned + seconds : 0.0f;
    if (IsOverturned()) rigid.WakeUp();
    if (timeOverturned > kTimeToRight) {
        transform.SetPose(transform.Position() + kUp * kRightingLift, FromYaw(YawOf(transform.Forward())));
        rigid.Stop();
    }

    // Asleep, a parked car cannot creep and costs next to nothing.
    const bool isStill = car.speed < kStillSpeed * kKmhPerMetreASecond && Length(rigid.AngularVelocity()) < kStillSpeed;
    timeStill = isStill && car.isGrounded && car.engineLoad == 0.0f ? timeStill + seconds : 0.0f;
    if (timeStill < kTimeToSleep) return;
    timeStill = 0.0f;
    rigid.Sleep();
    for (const Ref<CarWheel>& wheel : car.allWheelColliders) {
        wheel->wheelCollider.rpm = 0.0f;
        wheel->previousExtension = wheel->wheelCollider.extension;
    }
}

bool CarDynamics::IsOverturned() const { return car.GetTransform().Up().y < kOverturnedUp; }

float CarDynamics::Throttle() const {
    const float brakes = std::max(car.brakeInput, car.handbrakeInput);
    return Clamp01(car.throttleInput) * (1.0f - Clamp01(brakes * kBrakeOverThrottle));
}

float CarDynamics::RoadSpeed() const {
    const float speed = slide.IsSliding() ? car.speed : car.SpeedLocalVector.z * static_cast<float>(car.direction);
    return speed / kKmhPerMetreASecond;
}

float CarDynamics::DrivenRimSpeed() const {
    const float front = car.FrontLeftWheelCollider->wheelRPM2Speed + car.FrontRightWheelCollider->wheelRPM2Speed;
    const float rear = car.RearLeftWheelCollider->wheelRPM2Speed + car.RearRightWheelCollider->wheelRPM2Speed;
    const float rim = Lerp(rear, front, FrontDriveShare()) / 2.0f * static_cast<float>(car.direction);
    return std::max(rim / kKmhPerMetreASecond, RoadSpeed());
}

float CarDynamics::SpeedLimit() const {
    const float limit = car.direction > 0 ? car.maxspeed : std::min(car.maxspeed, car.handling.reverseSpeed);
    return std::min(limit / kKmhPerMetreASecond, slide.SpeedLimit());
}

float CarDynamics::FrontDriveShare() const {
    if (car.wheelTypeChoise != WheelDrive::All) return car.wheelTypeChoise == WheelDrive::Front ? 1.0f : 0.0f;
    return Lerp(car.handling.frontDriveShare, kSlideFrontDriveShare, slide.Depth());
}

float CarDynamics::Wheelbase() const {
    return car.FrontLeftWheelCollider->GetTransform().LocalPosition().z -
           car.RearLeftWheelCollider->GetTransform().LocalPosition().z;
}

float CarDynamics::CorneringLimit() const {
    const WheelCollider& wheel = car.FrontLeftWheelCollider->wheelCollider;
    return wheel.grip * wheel.sidewaysFriction.GripScale() * kGravity;
}
