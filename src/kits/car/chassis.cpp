/*
 * Builds a car in code from its tuning. BuildChassis runs AddParts inside Build: the body comes
 * first, then the box collider on a child, then the controller, which is given both, and after it
 * the four wheels, which AddWheel links to the controller. Heights in the tuning count from the
 * road, while parts are placed from a root that stands kRootHeight above it, hence the
 * subtractions.
 */
#include "kits/car/chassis.hpp"

#include "engine/physics/physics.hpp"

namespace {

constexpr float kBumpTravel = 0.12f;  ///< Metres that the suspension can give from its rest.
/// Of the car's mass, as it is felt at one rim. The tyre solver needs wheels that are not too light for its step.
constexpr float kWheelMassShare = 0.015f;
constexpr float kBodyFriction = 0.12f;  ///< Low, so that a glancing hit slides along the wall.
constexpr float kBodyBounciness = 0.1f;

CarWheel& AddWheel(CarController& car, const CarTuning& tuning, const ChassisOptions& options, const char* name,
                   Vec2 corner) {
    const float quarterMass = tuning.mass / 4.0f;
    const float angularFrequency = 2.0f * kPi * tuning.springFrequency;
    // A quarter of the mass compresses its spring by gravity over the squared angular frequency,
    // whatever the mass: at 1.5 Hz and 9.81 m/s² by about 0.11 m. Adding this to the suspension's
    // distance leaves kBumpTravel of extension at rest.
    const float sag = Length(physics::kGravity) / Square(angularFrequency);
    const bool isRear = corner.y < 0.0f;

    // With a wheel radius of 0.34 the top is 0.04 below the root; the hub, 0.12 lower, is then
    // 0.34 above the road, so the tyre just touches it.
    const Vec3 top(corner.x * tuning.track / 2.0f, tuning.wheelRadius + kBumpTravel - Chassis::kRootHeight,
                   corner.y * tuning.wheelbase / 2.0f);
    SceneObject& object = car.Owner().AddChild(name, top);
    CarWheel& wheel = options.addWheel(object);
    wheel.carController = car;
    wheel.hub = object.AddChild("Hub", -kUp * kBumpTravel).GetTransform();
    wheel.canHandbrake = isRear;

    WheelCollider& collider = wheel.wheelCollider;
    collider.radius = tuning.wheelRadius;
    collider.suspensionDistance = kBumpTravel + sag;
    collider.extension = kBumpTravel;
    collider.springRate = quarterMass * Square(angularFrequency);
    collider.damperRate = 2.0f * tuning.dampingRatio * quarterMass * angularFrequency;
    collider.inertia = kWheelMassShare * tuning.mass * Square(tuning.wheelRadius);
    collider.grip = isRear ? tuning.grip * tuning.rearGripBias : tuning.grip;

    car.allWheelColliders.Add(wheel);
    return wheel;
}

Chassis AddParts(SceneObject& root, const CarTuning& tuning, const ChassisOptions& options) {
    auto& body = root.Add<RigidBody>();
    body.mass = tuning.mass;
    body.angularDrag = 0.3f;
    body.continuous = true;
    body.centerOfMass = kUp * (tuning.centerOfMassHeight - Chassis::kRootHeight);

    // Midway between the car's underside and its roof. A height of 1.4 with 0.2 of clearance gives
    // a box 1.2 tall, centred 0.8 above the road and 0.3 above the root.
    const float middleHeight = (tuning.size.y + tuning.groundClearance) / 2.0f - Chassis::kRootHeight;
    SceneObject& shell = root.AddChild(options.colliderName);
    shell.tag = options.colliderTag;
    auto& collider =
        shell.Add<BoxCollider>(tuning.size - kUp * tuning.groundClearance, Vec3(0.0f, middleHeight, tuning.bodyShift));
    collider.friction = kBodyFriction;
    collider.bounciness = kBodyBounciness;

    auto& car = root.Add<CarController>();
    car.rigid = body;
    car.bodyCollider = collider;
    car.velocityDirection = root.AddChild("VelocityDirection").GetTransform();
    car.handling = tuning.handling;
    car.maxspeed = tuning.maxspeed;
    car.maxEngineTorque = tuning.maxEngineTorque;
    car.maxEngineTorqueAtRPM = tuning.maxEngineTorqueAtRPM;
    car.minEngineRPM = tuning.minEngineRPM;
    car.maxEngineRPM = tuning.maxEngineRPM;
    car.steerAngleCurve = Curve::Constant(tuning.steerLock);
    car.FrontLeftWheelCollider = AddWheel(car, tuning, options, "FrontLeftWheel", {-1.0f, 1.0f});
    car.FrontRightWheelCollider = AddWheel(car, tuning, options, "FrontRightWheel", {1.0f, 1.0f});
    car.RearLeftWheelCollider = AddWheel(car, tuning, options, "RearLeftWheel", {-1.0f, -1.0f});
    car.RearRightWheelCollider = AddWheel(car, tuning, options, "RearRightWheel", {1.0f, -1.0f});

    return {car, collider, root.AddChild("Model", -kUp * Chassis::kRootHeight)};
}

}  // namespace

Chassis BuildChassis(SceneObject& root, const CarTuning& tuning, const ChassisOptions& options) {
    // Chassis holds references and so has no empty state; the optional lets the lambda fill it in.
    std::optional<Chassis> chassis;
    Build([&] { chassis.emplace(AddParts(root, tuning, options)); });
    return *chassis;
}
