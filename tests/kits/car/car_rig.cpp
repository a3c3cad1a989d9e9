/*
 * Puts a car on a flat road and drives it through injected key states. TakeCar swaps in a fresh
 * player's car, Hold sets which keys are down, and AccelerateTo and Watch then advance the frames
 * while a condition or a check runs.
 */
#include "kits/car/car_rig.hpp"

#include "engine/input/inject.hpp"
#include "kits/car/vehicle_registry.hpp"

// Two metres thick and centred at y = -1, so its top lies at y = 0.
CarRig::CarRig() : road(Block({0, -1, 0}, {40'000, 2, 40'000})) {}

BoxCollider& CarRig::Block(const Vec3& position, const Vec3& size, const Quat& rotation) {
    SceneObject& block = SceneObject::Create("Block");
    block.GetTransform().SetPose(position, rotation);
    return block.Add<BoxCollider>(size);
}

CarController& CarRig::Park(const CarTuning& tuning, const Vec3& place, const Quat& rotation,
                            const ChassisOptions& options) {
    SceneObject& root = SceneObject::Create("Car");
    root.GetTransform().SetPose(place + rotation * kUp * Chassis::kRootHeight, rotation);
    CarController& parked = BuildChassis(root, tuning, options).car;
    parked.StartEngineAtOnce();
    return parked;
}

void CarRig::TakeCar(const CarTuning& tuning, const ChassisOptions& options) {
    if (car) Destroy(car->Owner());
    // Keys go up and a frame passes before the new car exists, so it starts without the old input.
    Hold({});
    Step();
    car = Park(tuning, {}, road->GetTransform().Rotation(), options);
    VehicleRegistry::Get().RegisterPlayer(*car);
    Run(0.5f);
}

void CarRig::Hold(std::initializer_list<const char*> keys, float seconds) {
    for (const char* key : {"W", "A", "S", "D", "Space", "Left Shift"}) {
        inject::SetKey(key, std::ranges::any_of(keys, [key](std::string_view held) { return held == key; }));
    }
    if (seconds > 0.0f) Run(seconds);
}

float CarRig::AccelerateTo(float speed) {
    const float start = Time::Now();
    Hold({"W"});
    EXPECT_TRUE(RunUntil([&] { return car->speed >= speed; }, 90.0f)) << "stuck at " << car->speed << " km/h";
    return Time::Now() - start;
}

void CarRig::Watch(float seconds, FunctionRef<void()> watch) {
    // An ASSERT in a lambda leaves just the lambda, so the loop itself has to stop at a fatal
    // failure.
    for (int frame = RoundToInt(seconds * frameRate); frame > 0 && !HasFatalFailure(); --frame) {
        Step();
        watch();
    }
}
