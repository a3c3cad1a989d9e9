#pragma once

#include "engine/core/curve.hpp"
#include "engine/physics/rigid_body.hpp"
#include "kits/car/car_tuning.hpp"
#include "kits/car/car_wheel.hpp"
#include "kits/car/driver_inputs.hpp"
#include "kits/sound/event_reference.hpp"

class BoxCollider;
class CarDynamics;
class PlayerDriver;
class WheelsFrictionsCurveController;

inline constexpr float kKmhPerMetreASecond = 3.6f;

enum class WheelDrive { Front, Rear, All };

/// A car, the player's or a bot's; BuildChassis makes one. Speeds are km/h.
///
/// The player's controls are read into its inputs once a frame, just before the frame steps, so what a component
/// writes over them holds for the physics steps that follow. Its forces are worked out after every PhysicsUpdate.
class CarController final : public Component {
public:
    Event<> OnStartEngineAction;  ///< StartEngine has begun to turn a stopped engine over.
    Event<> OnStopEngineAction;   ///< The car never raises this; it is there for whoever stages a stall.

    // Parts.
    Ref<RigidBody> rigid;
    Ref<BoxCollider> bodyCollider;
    Ref<CarWheel> FrontLeftWheelCollider;
    Ref<CarWheel> FrontRightWheelCollider;
    Ref<CarWheel> RearLeftWheelCollider;
    Ref<CarWheel> RearRightWheelCollider;
    List<Ref<CarWheel>> allWheelColliders;  ///< In the order above.
    Ref<Transform> velocityDirection;       ///< Turned the way the car is travelling.
    /// The game's holder of tyre curves, if the car has one; the holder enters itself here.
    Ref<WheelsFrictionsCurveController> wheelFrictionCurves;

    // Who drives. Only the registry's active player vehicle hears the player; any other stands on its handbrake.
    bool canControl = true;
    bool externalController = false;  ///< Its inputs are written by a bot, and the car leaves them alone.
    bool semiAutomaticGear = false;   ///< It stays in the gear that ChangeGear chose.
    bool canGoReverseNow = false;     ///< While false, a bot's car leaves reverse as soon as it has stopped.
    bool move = true;                 ///< While false the handbrake is held.
    bool canEnter = false;
    bool gotParked = false;

    // What the physics step obeys. Larger values count as 1; a brake above 1 stays on until the car has stopped.
    float throttleInput = 0.0f;  ///< Drives the way `direction` points.
    float brakeInput = 0.0f;
    float reverseInput = 0.0f;  ///< Mirrors the throttle while the player backs up.
    float steerInput = 0.0f;
    float handbrakeInput = 0.0f;
    float boostInput = 0.0f;
    DriverInputs inputs;  ///< The player's keys and buttons, ramped.

    // Tuning.
    float maxspeed = 160.0f;         ///< Reached on the flat and never passed, also with boost.
    float maxEngineTorque = 150.0f;  ///< Newton metres.
    float maxEngineTorqueAtRPM = 5000.0f;
    float minEngineRPM = 900.0f;
    float maxEngineRPM = 7000.0f;
    int totalGears = 6;  ///< Read by InitGears.
    WheelDrive wheelTypeChoise = WheelDrive::All;
    CarHandlingTuning handling;
    /// Degrees of lock over speed / maxspeed. The lock is also kept to what the tyres can use.
    Curve steerAngleCurve = Curve::Constant(38.0f);
    float counterSteeringFactor = 0.5f;          ///< 0..1: how far the front wheels turn into a skid by themselves.
    float steerHelperLinearVelStrength = 0.1f;   ///< 0..1: bends the path towards the nose.
    float steerHelperAngularVelStrength = 0.1f;  ///< 0..1: holds the turn rate to what the steering asks.
    bool tractionControl = true;
    bool overrideWheelAll = false;  ///< The wheel colliders keep their friction curves.
    bool useNOS = true;
    float NoS = 100.0f;  ///< Boost needs some; the car never drains it.

    // Crashes.
    sound::EventReference crashSound;
    sound::EventReference bumpSound;        ///< In its place, for a knock too light to break anything.
    bool startTheCrushingSound = false;     ///< Crashes are heard.
    float timerForTheCrushingSound = 2.0f;  ///< Seconds until they are.

    // What it is doing.
    bool engineRunning = false;
    float engineRPM = 0.0f;
    float engineLoad = 0.0f;  ///< 0..1: the share of its torque that the engine gives.
    int direction = 1;        ///< -1 in reverse.
    int currentGear = 0;      ///< 0 is first, and also stands for reverse.
    bool changingGear = false;
    bool cutGas = false;  ///< The rev limiter is in.
    float speed = 0.0f;   ///< Exactly 0 once it has come to rest.
    Vec3 SpeedLocalVector;
    float steerAngle = 0.0f;     ///< Degrees of the front wheels.
    float velocityAngle = 0.0f;  ///< Degrees from the nose to the way it travels.
    /// Degrees by which the rear axle slides; positive to the right, as in a left-hand drift.
    float driftAngle = 0.0f;
    bool driftingNow = false;
    bool isGrounded = false;

    CarController();
    ~CarController() override;

    /// Does nothing while it runs or is starting; otherwise it runs a moment later.
    void StartEngine();
    void StartEngineAtOnce();
    void StopEngine();

    /// Spreads `totalGears` up to `maxspeed`. It runs by itself when `maxspeed` outgrows the table.
    void InitGears();
    /// -1 is reverse. Asking for the gear that it is in does nothing.
    void ChangeGear(int gear);

    /// Teleports it, and leaves nothing of its motion in the body, the wheels or the gearbox.
    void PlaceAtRest(const Vec3& position, const Quat& rotation);

    /// For brake lamps.
    bool IsBraking() const { return brakeInput > 0.1f; }
    bool IsBoosting() const { return useNOS && NoS > 0.0f && boostInput > 0.0f && direction > 0; }

    void OnCollisionEnter(const Collision& collision) override;

private:
    friend class VehicleRegistry;

    void OnCreate() override;
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    void ReadInputs();
    void Simulate();

    std::unique_ptr<CarDynamics> dynamics;
    std::unique_ptr<PlayerDriver> driver;
    float nextCrashSoundTime = 0.0f;
};
