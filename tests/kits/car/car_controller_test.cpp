/*
 * Drives simulated cars and checks how they move, shift, brake and crash. A test gets its car from
 * TakeCar, which makes it the player's so that held keys drive it, or from Park, where a Bot or
 * nobody drives it. Keys stay down after AccelerateTo and Hold return, so a step can rely on the
 * throttle that an earlier one left held. Speeds are in km/h.
 */
#include "engine/physics/physics.hpp"
#include "kits/car/car_exhaust.hpp"
#include "kits/car/car_rig.hpp"
#include "kits/car/car_settings.hpp"
#include "kits/car/vehicle_registry.hpp"

namespace {

using CarControllerTest = CarRig;

/// Runs a function in each frame step, as a component of the game would.
class Meddler final : public Component {
public:
    std::function<void()> meddle;

private:
    void Update() override { meddle(); }
};

/// Writes a car's inputs in each physics step, on tyres of stiffness 5.
class Bot final : public Component {
public:
    DriverInputs wanted;

private:
    void PhysicsUpdate() override {
        CarController& car = *Get<CarController>();
        car.externalController = true;
        // Both pedals are lifted while the car changes gear or cuts its gas; steering and
        // handbrake pass through regardless.
        car.throttleInput = car.changingGear || car.cutGas ? 0.0f : wanted.throttleInput;
        car.brakeInput = car.changingGear || car.cutGas ? 0.0f : wanted.brakeInput;
        car.steerInput = wanted.steerInput;
        car.handbrakeInput = wanted.handbrakeInput;
        for (const Ref<CarWheel>& wheel : car.allWheelColliders) {
            wheel->forwardFrictionCurve.stiffness = 5.0f;
            wheel->sidewaysFrictionCurve.stiffness = 5.0f;
        }
    }
};

TEST_F(CarControllerTest, DrivesBrakesBacksUpAndDrivesOn) {
    TakeCar();
    EXPECT_NEAR(Position().y, Chassis::kRootHeight, 0.005f);
    AccelerateTo(70.0f);
    EXPECT_GE(car->currentGear, 1);
    EXPECT_NEAR(car->RearLeftWheelCollider->wheelRPM2Speed, car->SpeedLocalVector.z, 3.0f);
    EXPECT_EQ(car->RearLeftWheelCollider->totalSlip, 0.0f);

    Hold({"S"});
    ASSERT_TRUE(RunUntil([&] { return car->direction == -1; }));
    Run(5.0f);
    EXPECT_NEAR(car->SpeedLocalVector.z, -car->handling.reverseSpeed, 1.0f);
    // In reverse, S works as the throttle, so throttleInput reads 1 though W is up.
    EXPECT_EQ(car->throttleInput, 1.0f);

    Hold({"W"}, 0.3f);
    EXPECT_TRUE(car->IsBraking());
    Run(2.5f);
    EXPECT_GT(car->SpeedLocalVector.z, 10.0f);

    Hold({"W", "D", "Left Shift"}, 0.2f);
    EXPECT_GT(car->boostInput, 0.8f);
    Hold({}, 0.3f);
    for (const float input :
         {car->throttleInput, car->brakeInput, car->steerInput, car->boostInput, car->handbrakeInput}) {
        EXPECT_EQ(input, 0.0f);
    }
}

TEST_F(CarControllerTest, NothingThatHoldsTheCarLosesToFullThrottle) {
    // The lambdas read the member car when they run, so each acts on the car that its round has
    // just taken. A handbrake input far above 1 must hold too.
    const std::pair<const char*, std::function<void()>> holds[] = {
        {"brake", [&] { car->brakeInput = 1.0f; }},
        {"handbrake", [&] { car->handbrakeInput = 1'000'000.0f; }},
        {"move", [&] { car->move = false; }},
        {"canControl", [&] { car->canControl = false; }},
        {"engine", [&] { car->StopEngine(); }},
        {"not the player's", [&] { VehicleRegistry::Get().activePlayerVehicle = nullptr; }},
    };
    for (const auto& [name, hold] : holds) {
        TakeCar({.maxEngineTorque = 3000.0f});
        // Repeated in each frame, so input read from the keys can't replace it for long. The Step
        // then lets it take effect before W goes down.
        car->Owner().Add<Meddler>().meddle = hold;
        Step();
        Hold({"W", "Left Shift"}, 2.0f);
        EXPECT_LT(Length(Flatten(Position())), 0.005f) << name;
    }
}

TEST_F(CarControllerTest, ABrakeOfFortyHoldsUntilTheCarHasStopped) {
    TakeCar();
    AccelerateTo(80.0f);
    // W is still down from AccelerateTo. The brake is written just once, yet it has to outlast the
    // held throttle until the car has stopped; then the car must pull away again.
    car->throttleInput = 0.0f;
    car->brakeInput = 40.0f;
    EXPECT_TRUE(RunUntil([&] { return car->speed < 1.0f; }, 2.5f));
    Run(1.0f);
    EXPECT_GT(car->SpeedLocalVector.z, 5.0f);
}

TEST_F(CarControllerTest, BoostPullsHarderAndNeedsNitro) {
    std::vector<float> speeds;
    for (const float nitro : {0.0f, 100.0f}) {
        TakeCar();
        car->NoS = nitro;
        AccelerateTo(80.0f);
        Hold({"W", "Left Shift"}, 2.0f);
        speeds.push_back(car->speed - 80.0f);
    }
    EXPECT_GT(speeds[1], speeds[0] * 1.5f);
}

TEST_F(CarControllerTest, TyresSpinWithoutTractionControlAndGripLessOnSand) {
    TakeCar({.maxEngineTorque = 3000.0f, .handling = {.maxAcceleration = 20.0f}});
    car->tractionControl = false;
    car->wheelTypeChoise = WheelDrive::Rear;
    Hold({"W"}, 0.8f);
    // Rear drive without traction control: the driven wheel must spin while the front one rolls
    // with almost no slip.
    EXPECT_GT(car->RearLeftWheelCollider->wheelCollider.groundHit.value().forwardSlip, 0.75f);
    EXPECT_NEAR(car->FrontLeftWheelCollider->wheelCollider.groundHit.value().forwardSlip, 0.0f, 0.02f);

    road->Owner().Add<GroundSurface>(CarSettings::kSand);
    TakeCar();
    AccelerateTo(60.0f);
    Hold({"S"}, 1.6f);
    EXPECT_EQ(car->FrontLeftWheelCollider->groundIndex, CarSettings::kSand);
    EXPECT_GT(car->SpeedLocalVector.z, 10.0f);
}

TEST_F(CarControllerTest, KerbsAreDrivenOverWithoutAContact) {
    class Counter final : public Component {
    public:
        int hits = 0;
        void OnCollisionEnter(const Collision&) override { ++hits; }
    };
    for (const float speed : {5.0f, 50.0f, 140.0f}) {
        TakeCar({.maxspeed = speed});
        auto& counter = car->Owner().Add<Counter>();
        AccelerateTo(speed * 0.97f);
        // The box is centred on road level, so of its 0.3 m just 0.15 m stands up as a kerb. Its
        // yaw of 20 degrees makes the wheels meet it one after another.
        BoxCollider& pavement = Block(Flatten(Position()) + kForward * 10.0f, {200, 0.3f, 6}, FromYaw(20));
        // Time to cover 20 m plus a second: at 50 km/h, 20 / 50 * 3.6 + 1 = 2.44 s, enough to
        // leave the kerb behind.
        Watch(20.0f / speed * kKmhPerMetreASecond + 1.0f, [&] { ASSERT_GT(car->GetTransform().Up().y, 0.99f); });
        EXPECT_GT(Position().z, pavement.GetTransform().Position().z + 8.0f);
        EXPECT_LT(Angle(car->GetTransform().Forward(), kForward), 2.0f);
        EXPECT_EQ(counter.hits, 0);
        Destroy(pavement.Owner());
    }
}

TEST_F(CarControllerTest, ScrapesAlongAWallOfManyBlocksWithoutCatchingOnASeam) {
    // The blocks touch end to end, each 10 m long, with their near face at x = 5 - 2 = 3. In 4 s
    // at 90 km/h the car passes about ten seams.
    for (int i = 0; i < 40; ++i) Block({5, 2, 10.0f * i}, {4, 4, 10});
    TakeCar();
    AccelerateTo(90.0f);
    Hold({"W", "D"});
    Watch(4.0f, [&] { ASSERT_GT(car->speed, 75.0f); });
    EXPECT_NEAR(Position().x, 2.1f, 0.15f);

    Hold({"W", "A"}, 1.0f);
    EXPECT_LT(Position().x, 0.5f);
}

TEST_F(CarControllerTest, AParkedCarIsShovedByACrashAndAnOverturnedOneRightsItself) {
    // Set 0.6 m off the player's line, so the crash is off centre. TakeCar's half second lets this
    // car fall asleep.
    CarController& parked = Park({}, {0.6f, 0, 150});
    TakeCar();
    ASSERT_TRUE(parked.rigid->IsSleeping());
    AccelerateTo(100.0f);
    ASSERT_TRUE(RunUntil([&] { return parked.speed > 30.0f; }));
    Hold({"Space"});
    Watch(8.0f, [&] { ASSERT_LT(std::max(Position().y, parked.GetTransform().Position().y), 1.0f); });
    EXPECT_EQ(parked.speed, 0.0f);

    // Dropped almost on its roof, away from the other car, so nothing but the car itself can turn
    // it upright.
    car->GetTransform().SetPose({50, 1.5f, 0}, FromEuler(0, 0, 170));
    Run(6.0f);
    EXPECT_GT(car->GetTransform().Up().y, 0.99f);
}

TEST_F(CarControllerTest, ABotCornersAtTwoGWithoutRollingOrSpinning) {
    car = Park({.size = {2.0f, 2.1f, 5.0f}, .centerOfMassHeight = 0.66f, .maxEngineTorque = 3000.0f});
    auto& bot = car->Owner().Add<Bot>();
    car->maxspeed = 35.0f;
    bot.wanted.throttleInput = 1.0f;
    Run(8.0f);
    EXPECT_NEAR(car->speed, 35.0f, 0.3f);
    EXPECT_LT(car->engineRPM, car->maxEngineRPM * 0.6f);

    car->maxspeed = 220.0f;
    Run(12.0f);
    EXPECT_NEAR(car->speed, 220.0f, 1.0f);

    car->maxspeed = 100.0f;
    Run(6.0f);
    bot.wanted.steerInput = 1.0f;
    Watch(3.0f, [&] { ASSERT_TRUE(car->GetTransform().Up().y > 0.98f && !car->driftingNow); });
    // Yaw rate in radians times speed in m/s is the sideways acceleration. At 100 km/h, 2 g needs
    // 2 * 9.81 / 27.8 = 0.71 rad/s, about 40 degrees a second.
    EXPECT_NEAR(YawRate() * kDegToRad * car->speed / kKmhPerMetreASecond / 9.81f, 2.0f, 0.25f);
}

TEST_F(CarControllerTest, ABotBacksUpAndFindsFirstGearByBraking) {
    car = Park({});
    auto& bot = car->Owner().Add<Bot>();
    Run(0.5f);
    car->canGoReverseNow = true;
    car->ChangeGear(-1);
    bot.wanted.throttleInput = 1.0f;
    Run(1.0f);
    car->rigid->SetVelocity(car->rigid->Velocity() - kForward * 4.0f);
    Step(2);
    EXPECT_LT(car->SpeedLocalVector.z, -20.0f);

    car->canGoReverseNow = false;
    // The brake alone must first slow the car, which is still in direction -1 after 0.2 s, and
    // then bring it to direction 1.
    bot.wanted = {.brakeInput = 1.0f};
    Run(0.2f);
    EXPECT_EQ(car->direction, -1);
    Run(1.0f);
    EXPECT_EQ(car->direction, 1);
}

TEST_F(CarControllerTest, TheEngineStartsOnceAfterAMomentAndCrashesAreSilentAtFirst) {
    car = Park({});
    car->StopEngine();
    int starts = 0;
    const Subscription hearingStartEngineAction = car->OnStartEngineAction.Subscribe([&] { ++starts; });
    car->StartEngine();
    car->StartEngine();
    EXPECT_FALSE(car->engineRunning);
    Run(1.9f);
    car->StartEngine();
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(car->engineRPM, car->minEngineRPM, 1.0f);
    EXPECT_FALSE(car->startTheCrushingSound);
    // The two runs put the checks at 1.9 s and 2.1 s after the car was made, either side of the
    // moment when crash sounds are let through.
    Run(0.2f);
    EXPECT_TRUE(car->startTheCrushingSound);
}

TEST_F(CarControllerTest, TheExhaustFlamesUnderBoostAndOnAHardLift) {
    TakeCar();
    CarExhaust& exhaust = CarExhaust::AddTo(car->Owner().AddChild("Pipe"));
    std::string heard;
    const Subscription hearingBoostSound = exhaust.OnBoostSound.Subscribe([&] { heard += "boost "; });
    const Subscription hearingFlameSound = exhaust.OnFlameSound.Subscribe([&] { heard += "flame "; });
    const Subscription hearingPopSound = exhaust.OnPopSound.Subscribe([&] { heard += "pop "; });
    Hold({"W", "Left Shift"}, 2.0f);
    EXPECT_TRUE(exhaust.boostFlame->IsActive());
    Hold({"W"});
    // Waits until the boost has faded while the engine still pulls hard at high revs, so that the
    // release that follows is a hard lift.
    ASSERT_TRUE(
        RunUntil([&] { return car->boostInput == 0.0f && car->engineLoad > 0.9f && car->engineRPM > 5500.0f; }));
    Hold({}, 1.0f);
    EXPECT_THAT(heard, testing::StartsWith("boost flame pop "));
    EXPECT_FALSE(exhaust.IsFlaming());
}

}  // namespace
