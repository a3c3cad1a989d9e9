/*
 * Runs the game's car models, base and upgraded, through measured drives and checks acceleration,
 * braking, turning, drifting and standing on slopes. Take builds a car from its JSON files and
 * fits the HeatingWheel tyres and the PathBender aid, which alter grip and path while the car
 * moves. The tests then hold keys, sample the car frame by frame through Watch and log the
 * figures. Handling tests use the starter model, while EveryCar tests run once for each model.
 */
#include "engine/assets/serialise.hpp"
#include "kits/car/car_rig.hpp"

#include <fstream>
#include <sstream>

namespace {

/// The harshest tyre that the kit is given: it loses up to three quarters of its stiffness as it slips and heats, and
/// four fifths of the rest under the handbrake.
class HeatingWheel final : public CarWheel {
    // Heat sets a target, the temperature moves towards it, and both stiffnesses follow from the
    // temperature. The base call comes last, so it runs with the new stiffness.
    void Frictions() override {
        const CarController& car = *carController;
        const WheelHit hit = wheelCollider.groundHit.value_or(WheelHit());
        const float sideways = std::abs(hit.sidewaysSlip);
        // A freely rolling wheel matches the car's speed and gives a heat of 1; slip adds to that.
        // The floor of 1 km/h keeps the division finite at rest. With a sideways slip of 0.25 at
        // top speed, heat is 1 + 10 * 0.125 = 2.25.
        const float heat = Square(wheelRPM2Speed / std::max(std::abs(car.SpeedLocalVector.z), 1.0f)) +
                           10.0f * (std::pow(sideways, 1.5f) * car.speed / car.maxspeed + std::abs(hit.forwardSlip));
        // Without braking, a heat of 2.25 gives a target of 1.25, and free rolling gives 0, which
        // is raised to 1. Full braking also leaves the target at 1.
        const float target = Clamp(heat * (1.0f - car.brakeInput) - 1.0f, 1.0f, 10.0f);
        float& temperature = TireTemperature;
        const float heating = 5.0f * Time::Delta() + 0.1f * sideways * temperature;
        temperature =
            MoveTowards(temperature, target, target > temperature ? heating : 2.5f * Time::Delta() * temperature);

        // At rest the divisor is capped at 2, at 25 km/h at 1.5 and from 50 km/h at 1, so heat
        // takes forward grip away at low speed alone.
        forwardFrictionCurve.stiffness = 1.0f / std::min(temperature, 2.0f - Clamp01(car.speed / 50.0f));
        sidewaysFrictionCurve.stiffness = std::max(1.0f / temperature, 0.25f);
        // Applied after the floor of 0.25, so a hot tyre under the handbrake can drop to 0.25 *
        // 0.2 = 0.05.
        if (canHandbrake && car.handbrakeInput > 0.75f) sidewaysFrictionCurve.stiffness *= 0.2f;
        CarWheel::Frictions();
    }
};

/// Bends a drifting car's path in every frame, as a game's own aid may.
class PathBender final : public Component {
    void Update() override {
        const CarController& car = *Get<CarController>();
        if (!car.driftingNow) return;
        const Vec3 velocity = car.rigid->Velocity();
        // The pull points along the nose and away from the steered side: at full right steering it
        // aims 45 degrees to the left of the nose.
        const Vec3 pull = GetTransform().Forward() - GetTransform().Right() * car.steerInput;
        amount = Lerp(amount, Lerp(0.01f, 0.03f, car.speed / 100.0f), Time::Delta());
        // Rescaled to the old length, so the direction turns and the speed stays.
        car.rigid->SetVelocity(Normalize(Normalize(velocity) + pull * amount) * Length(velocity));
    }

    float amount = 0.0f;
};

struct Model {
    std::string name;
    bool upgraded = false;

    std::string Label() const { return upgraded ? name + "_upgraded" : name; }
};

void PrintTo(const Model& model, std::ostream* out) { *out << model.Label(); }

std::vector<Model> AllModels() {
    std::vector<Model> models;
    for (const char* name :
         {"skerry", "halyard", "spindrift", "ironwake", "breakwater", "stevedore", "kittiwake", "stormglass"}) {
        models.insert(models.end(), {{name, false}, {name, true}});
    }
    return models;
}

/// The game's real cars. QUAYSTRIDE_LOG shows the measured figures.
class Handling : public CarRig {
protected:
    /// With the stats of its upgrade table, and the game's kind of tyres and aids.
    void Take(const Model& model = {"skerry"}) {
        // The chassis file supplies the tuning; top speed and torque are then replaced by the base
        // or the upgraded figures.
        auto tuning = FromJson<CarTuning>(ReadContent("chassis/" + model.name));
        const Json stats = Json::Parse(ReadContent("cars/" + model.name + "/upgrades"));
        tuning.maxspeed = static_cast<float>(stats[model.upgraded ? "carMaxSpeed" : "carBaseSpeed"].AsNumber());
        tuning.maxEngineTorque = static_cast<float>(stats[model.upgraded ? "carMaxPower" : "carBasePower"].AsNumber());
        // The return type is spelled out because the lambda would otherwise deduce a value, not a
        // reference.
        TakeCar(tuning, {.addWheel = [](SceneObject& object) -> CarWheel& { return object.Add<HeatingWheel>(); }});
        car->Owner().Add<PathBender>();
    }

    float BrakingDistance() {
        const Vec3 start = Position();
        // S would go on to reverse the car after the stop, so the measurement ends below 0.5 km/h.
        Hold({"S"});
        EXPECT_TRUE(RunUntil([&] { return car->speed < 0.5f; }));
        return Distance(start, Position());
    }

    /// Flicks the handbrake and keeps the throttle and the steering.
    void BeginSlide(const char* side) {
        Hold({"W", side, "Space"}, 0.35f);
        Hold({"W", side}, 0.25f);
    }

private:
    std::string ReadContent(const std::string& path) const {
        std::stringstream text;
        text << std::ifstream(contentFolder + "/" + path + ".json").rdbuf();
        return text.str();
    }
};

class EveryCar : public Handling, public testing::WithParamInterface<Model> {};
INSTANTIATE_TEST_SUITE_P(Handling, EveryCar, testing::ValuesIn(AllModels()),
                         [](const auto& info) { return info.param.Label(); });

TEST_F(Handling, TheStarterAcceleratesAndBrakesAlikeAtAnyFrameRate) {
    std::vector<Vec2> results;
    for (const float rate : {60.0f, 30.0f, 120.0f}) {
        frameRate = rate;
        Take();
        const float time = AccelerateTo(100.0f);
        // Braking starts from the speed that AccelerateTo has just reached. The round at 60
        // frames/s comes first and is the reference for the other two.
        results.emplace_back(time, BrakingDistance());
        Log::Info("{} frames/s: 0-100 in {:.2f} s, 100-0 in {:.1f} m", rate, time, results.back().y);
        EXPECT_NEAR(time, 7.5f, 1.5f);
        EXPECT_LT(results.back().y, 40.0f);
        EXPECT_NEAR(time, results[0].x, 0.1f);
        EXPECT_NEAR(results.back().y, results[0].y, 1.2f);
    }
}

TEST_F(Handling, TheStarterTurnsInATightCircle) {
    Take();
    Hold({"D"}, 0.5f);
    Bounds swept;
    // Kept near 6 km/h, the car covers about 42 m in 25 s, more than the 36 m round an 11.5 m
    // circle, so the bounds enclose a full turn.
    Watch(25.0f, [&] {
        car->speed < 6.0f ? Hold({"D", "W"}) : Hold({"D"});
        swept.Include(car->bodyCollider->WorldBounds());
        EXPECT_FALSE(car->driftingNow);
    });
    Log::Info("turning circle from wall to wall {:.2f} m", swept.Size().x);
    EXPECT_NEAR(swept.Size().x, swept.Size().z, 0.1f);
    EXPECT_LT(swept.Size().x, 11.5f);
}

TEST_F(Handling, ACarHeldOnASlopeDoesNotCreep) {
    for (const Vec3& tilt : {Vec3(10, 0, 0), Vec3(-10, 0, 0), Vec3(0, 0, 10)}) {
        // Hold has no key by the second name, so that round runs with everything released.
        for (const char* key : {"Space", "no key"}) {
            const Quat slope = FromEuler(tilt);
            road->size = {200, 2, 200};
            road->Refresh();
            // Moves the slab one metre along its own down axis, so its tilted top still passes
            // through the origin, where the car is put.
            road->GetTransform().SetPose(slope * -kUp, slope);
            Take();
            Hold({key}, 1.0f);
            const Vec3 start = Position();
            Run(10.0f);
            Log::Info("crept {:.4f} m holding {}", Distance(start, Position()), key);
            EXPECT_LT(Distance(start, Position()), 0.01f);
            EXPECT_LT(Length(Flatten(start)), 0.2f);
            EXPECT_EQ(car->speed, 0.0f);
        }
    }
}

TEST_P(EveryCar, IsExactAtWalkingPace) {
    Take(GetParam());
    const Vec3 start = Position();
    Hold({"W"}, 0.15f);
    Hold({}, 2.0f);
    const float nudge = Distance(start, Position());
    EXPECT_GT(nudge, 0.02f);
    EXPECT_LT(nudge, 0.3f);
    EXPECT_EQ(car->speed, 0.0f);

    // Backing at full lock, it turns by just what its geometry says, from frame to frame.
    car->handling.reverseSpeed = 3.0f;
    Hold({"S", "D"}, 4.0f);
    const float yawRate = YawRate();
    float jitter = 0.0f;
    Watch(3.0f, [&] { jitter = std::max(jitter, std::abs(YawRate() - yawRate)); });
    Log::Info("{}: a tap moves it {:.2f} m; backing at {:.1f} km/h it turns {:.1f} +- {:.3f} degrees/s",
              GetParam().Label(), nudge, car->speed, yawRate, jitter);
    EXPECT_EQ(car->direction, -1);
    EXPECT_NEAR(car->speed, 3.0f, 0.6f);
    // Backing with right lock swings the nose to the left, hence the negative yaw rate.
    EXPECT_LT(yawRate, -8.0f);
    EXPECT_LT(jitter, 0.2f);
}

TEST_P(EveryCar, ReachesItsTopSpeedHoldsItsLineAndIsStoppedByAWall) {
    Take(GetParam());
    const float sprint = AccelerateTo(100.0f);
    // AccelerateTo returns just the time of its own call, so the sprint is added.
    const float toTop = sprint + AccelerateTo(car->maxspeed * 0.97f);
    float fastest = 0.0f;
    Watch(4.0f, [&] { fastest = std::max(fastest, car->speed); });
    const float settled = car->speed;
    EXPECT_EQ(car->currentGear, 5);
    EXPECT_LT(Angle(Flatten(Position()), kForward), 0.3f);
    // Straight running gives the lowest target, which the tyre must have cooled back to exactly.
    EXPECT_EQ(car->RearLeftWheelCollider->TireTemperature, 1.0f);
    Hold({"W", "Left Shift"});
    Watch(2.0f, [&] { fastest = std::max(fastest, car->speed); });
    EXPECT_LE(fastest, car->maxspeed * 1.002f);

    // A lane change, with the aids at the weakest that the highway sets.
    car->counterSteeringFactor = 0.0f;
    car->steerHelperLinearVelStrength = 0.0f;
    car->steerHelperAngularVelStrength = 0.05f;
    car->steerAngleCurve = Curve({{0.0f, 50.0f}, {1.0f, 25.0f}});
    const float lane = Position().x;
    float skid = 0.0f;
    for (const char* key : {"D", "A", "no key", "no key", "no key"}) {
        Hold({"W", key});
        Watch(0.5f, [&] { skid = std::max(skid, std::abs(car->driftAngle)); });
    }
    Log::Info(
        "{}: 0-100 in {:.1f} s; {:.1f} of {} km/h, 97 % after {:.0f} s; a swerve of {:.1f} m skids {:.1f} degrees",
        GetParam().Label(), sprint, settled, car->maxspeed, toTop, Position().x - lane, skid);
    EXPECT_LT(skid, 7.0f);
    EXPECT_LT(std::abs(YawRate()), 0.5f);

    const float wall = Position().z + 60.0f;
    // At 180 km/h a car moves 0.83 m in 1/60 s, far more than the wall's 0.2 m, so a check of end
    // positions alone would let it through.
    Block({0, 2, wall}, {2000, 4, 0.2f});
    Watch(4.0f, [&] { ASSERT_LT(Position().z, wall - 1.0f); });
    EXPECT_GT(car->GetTransform().Up().y, 0.95f);
}

TEST_P(EveryCar, HoldsAHandbrakeSlideAndRecovers) {
    for (const float rate : {30.0f, 60.0f, 120.0f}) {
        frameRate = rate;
        Take(GetParam());
        AccelerateTo(60.0f);
        BeginSlide("D");
        float turned = 0.0f;
        Watch(3.0f, [&] {
            turned += YawRate() / frameRate;
            ASSERT_TRUE(car->driftingNow);
            // That is -60 to -16 degrees; a slide in a right turn counts as negative.
            ASSERT_NEAR(car->driftAngle, -38.0f, 22.0f);
        });
        const float speed = car->speed;
        const float angle = car->driftAngle;
        EXPECT_GT(speed, 40.0f);
        EXPECT_GT(turned, 80.0f);

        Hold({"W", "A"}, 0.3f);
        Hold({"W"});
        const float start = Time::Now();
        EXPECT_TRUE(RunUntil([&] { return !car->driftingNow; }, 1.0f));
        // The 0.3 s of countersteering passed before the clock started.
        const float recovery = 0.3f + Time::Now() - start;
        Watch(1.2f, [&] { ASSERT_FALSE(car->driftingNow); });
        EXPECT_LT(std::abs(YawRate()), 3.0f);
        Log::Info("{} at {}: slid at {:.0f} degrees through {:.0f}, ending at {:.0f} km/h; recovered in {:.2f} s",
                  GetParam().Label(), rate, angle, turned, speed, recovery);
    }
}

TEST_P(EveryCar, SpinsADonut) {
    Take(GetParam());
    AccelerateTo(25.0f);
    BeginSlide("A");
    float turned = 0.0f;
    Bounds ring;
    Watch(5.0f, [&] {
        // A left turn has a negative yaw rate, hence the minus. Dividing by the frame rate turns
        // degrees a second into degrees a frame.
        turned -= YawRate() / frameRate;
        ring.Include(Position());
        ASSERT_TRUE(car->driftingNow);
        ASSERT_GT(car->driftAngle, 0.0f);
    });
    Log::Info("{}: {:.0f} degrees in 5 s at {:.0f} km/h, {:.1f} m across, rear slip {:.2f}", GetParam().Label(), turned,
              car->speed, ring.Size().x, car->RearLeftWheelCollider->totalSlip);
    EXPECT_GT(turned, 360.0f);
    EXPECT_LT(ring.Size().x, 16.0f);

    Hold({});
    EXPECT_TRUE(RunUntil([&] { return !car->driftingNow; }, 1.5f));
}

TEST_P(EveryCar, CornersAndBrakesWithoutSkiddingAndIsNeverRolled) {
    float lean = 0.0f;
    float skid = 0.0f;
    const auto watch = [&] {
        lean = std::max(lean, Angle(car->GetTransform().Up(), kUp));
        skid = std::max(skid, std::abs(car->driftAngle));
    };
    std::string grip;
    for (const float speed : {10.0f, 50.0f, 100.0f, 155.0f}) {
        Take(GetParam());
        AccelerateTo(speed);
        Hold({"W", "D"});
        Watch(2.0f, watch);
        grip += fmt::format(" {:.2f}", YawRate() * kDegToRad * car->speed / kKmhPerMetreASecond / 9.81f);
        for (const char* key : {"A", "D", "A"}) {
            Hold({"W", key});
            Watch(0.7f, watch);
        }
        Hold({"S", "A"});
        Watch(car->speed / 45.0f, watch);
    }
    // Copied before the handbrake swerves below, which go on raising skid but are judged by lean
    // alone.
    const float gripSkid = skid;
    EXPECT_LT(gripSkid, 14.0f);

    Take(GetParam());
    AccelerateTo(150.0f);
    for (const char* key : {"A", "D", "A", "D"}) {
        Hold({"Space", key});
        Watch(0.9f, watch);
    }
    Log::Info("{}: corners at{} g, skids {:.1f} and leans {:.1f} degrees at most", GetParam().Label(), grip, gripSkid,
              lean);
    EXPECT_LT(lean, 8.0f);
}

}  // namespace
