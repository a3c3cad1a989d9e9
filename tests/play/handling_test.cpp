#include "art/city/plan/city_layout.hpp"
#include "engine/physics/collider.hpp"
#include "game/garage/cars/car_data.hpp"
#include "game/modes/highway/long_distance_mode.hpp"
#include "kits/car/chassis.hpp"
#include "play_support/driving_test.hpp"
#include "support/shipped_content.hpp"

#include <filesystem>

// The figures that the cars are held to, in the real game and by keys. QUAYSTRIDE_LOG=1 prints them.

namespace {

/// Every car that can be driven, so that a car added to the catalogue is put through its paces too.
const std::vector<std::string> kCars = ShippedList("cars/container", "gamePlayCarsCollection");

/// How the car answered one press of a steering key, from its line and heading as the key went down.
struct Answer {
    float speed = 0.0f;        ///< km/h at the release.
    float turned = 0.0f;       ///< Degrees of heading at the release.
    float turnedOn = 0.0f;     ///< Degrees more that it turned after the release.
    float lateYawRate = 0.0f;  ///< Degrees a second at most from 0.4 s after the release.
    float sideways = 0.0f;     ///< Metres off its line 1 s after the release.
};

struct LaneChange {
    float offset = 0.0f;     ///< Metres across, once it has stopped turning.
    float overshoot = 0.0f;  ///< Metres beyond that at most, then or in the second after.
    float heading = 0.0f;    ///< Degrees off its first heading, then.
    float seconds = 0.0f;    ///< From the first press until it has stopped turning.
};

/// Where the car is, across its line and by its heading, from a start.
class Line {
public:
    explicit Line(const Transform& car) : car(car), start(car.Position()), ahead(Normalize(Flatten(car.Forward()))) {}

    float Heading() const { return SignedAngle(ahead, Flatten(car.Forward())); }
    float Sideways() const { return Dot(car.Position() - start, Cross(kUp, ahead)); }

private:
    const Transform& car;
    Vec3 start;
    Vec3 ahead;
};

/// How the player steers: by keys, or by touching the on-screen arrows or wheel.
enum class Steering { Keys, Arrows, Wheel };

class Handling : public DrivingTest {
protected:
    void Start(float frameRate = 60.0f) {
        settings.frameRate = frameRate;
        StartDriving();
        GoToProvingGround();
    }

    float BrakingDistance() {
        const Vec3 start = Position();
        Hold({"S"});
        EXPECT_TRUE(game->RunUntil([] { return Car().speed < 0.5f; }));
        return Distance(start, Position());
    }

    /// Flicks the handbrake and keeps the throttle and the steering.
    void BeginSlide(const char* side) {
        Hold({"W", side, "Space"}, 0.35f);
        Hold({"W", side}, 0.25f);
    }

    /// Each trial starts at rest in the middle of the proving ground.
    void PutThroughItsPaces(const std::string& name, int partLevel) {
        Start();
        TakeCar(name, partLevel);
        Log::Info("{} with parts at level {}:", name, partLevel);
        for (const auto trial : {&Handling::HoldASlide, &Handling::SpinADonut, &Handling::TryToRollIt,
                                 &Handling::CreepAtWalkingPace, &Handling::RunFlatOutIntoAWall}) {
            GoToProvingGround();
            (this->*trial)();
        }
    }

    /// Chooses the arrows or the wheel on the pause screen, as a player does, for `Steer` to touch.
    void SteerBy(Steering way);
    /// Turns right ("D"), left ("A") or straight (nullptr), the way chosen: a key, a finger on an arrow, or a finger
    /// that turns the wheel to full lock and lifts off it. The pedals stay on the keys. Returns the seconds that it
    /// took, which a finger needs to turn the wheel.
    float Steer(const char* side);
    /// Steers one way for that long at that speed, holding the pedal throughout, then lets go and watches for 1.5 s,
    /// or less on a street that has no room for more.
    Answer Press(const char* key, float seconds, float speed, const char* pedal = "W", float watched = 1.5f);
    /// From lane to lane by keys, as a driver does it: in until about halfway, then against it until the nose points
    /// ahead again. Each try learns from the last when to turn back and when to let go.
    LaneChange ChangeLane(float width, float speed);

    /// As the highway sets the car up for the speed that it is going at.
    static void UseHighwayTuning();
    bool isOnHighway = false;  ///< The trials below set the car up as the highway does.

    /// Every figure of the steering that a car is held to, steered the way chosen.
    void PointIt(const std::string& name);

    Steering way = Steering::Keys;
    const char* steered = nullptr;  ///< The side that a finger holds.

    void CreepAtWalkingPace();
    void RunFlatOutIntoAWall();
    void HoldASlide();
    void SpinADonut();
    void TryToRollIt();
};

void Handling::UseHighwayTuning() {
    CarController& car = Car();
    car.steerAngleCurve = Curve({{0.0f, 50.0f}, {1.0f, 25.0f}});
    const float t = LongDistanceMode::SpeedFactor(car.speed, car.maxspeed);
    car.counterSteeringFactor = 1.0f - t;
    car.steerHelperLinearVelStrength = Lerp(0.1f, 0.0f, t);
    car.steerHelperAngularVelStrength = Lerp(0.1f, 0.05f, t);
}

void Handling::SteerBy(Steering chosen) {
    way = chosen;
    if (way == Steering::Keys) return;
    // A new player's first drive offers the choice over the controls; later it is on the pause screen.
    const char* choice = way == Steering::Arrows ? "ChooseArrows" : "ChooseWheel";
    const bool offered = game->ReadScreen().HasButton(choice);
    if (!offered) game->Tap("Pause");
    game->Tap(choice);
    if (!offered) game->Tap("Resume");
    game->Run(0.5f);
    EXPECT_FALSE(game->ReadScreen().HasButton(choice)) << "the choice is out of the way of the controls";
}

float Handling::Steer(const char* side) {
    using enum Driver::TouchPhase;
    constexpr int kFinger = 1;
    if (way == Steering::Keys) {
        game->SetKey("A", side && std::string_view(side) == "A");
        game->SetKey("D", side && std::string_view(side) == "D");
        return 0.0f;
    }
    const auto at = [&](std::string_view name) {
        const auto control =
            game->ReadScreen().buttons.Find([&](const Driver::Control& shown) { return shown.name == name; });
        EXPECT_TRUE(control) << name;
        return control ? control->position : Vec2();
    };
    // A finger on the wheel grips its rim at the top and, frame by frame, turns it past full lock: clockwise for the
    // right. From one lock to the other it sweeps on without lifting.
    constexpr float kRim = 85.0f;    ///< Pixels from the hub.
    constexpr float kSweep = 40.0f;  ///< Degrees a frame, a quick flick.
    const auto onRim = [&](float degrees) {
        return at("SteeringWheel") + kRim * Vec2(std::sin(degrees * kDegToRad), -std::cos(degrees * kDegToRad));
    };
    const auto lockOf = [](const char* held) {
        if (!held) return 0.0f;
        return std::string_view(held) == "D" ? 110.0f : -110.0f;
    };
    const auto arrow = [](std::string_view held) { return held == "D" ? "SteerRight" : "SteerLeft"; };
    const char* const was = std::exchange(steered, side);
    if (way == Steering::Arrows) {
        if (was) game->Touch(kFinger, Up, at(arrow(was)));
        if (side) game->Touch(kFinger, Down, at(arrow(side)));
        return 0.0f;
    }
    const float from = lockOf(was);
    if (!side) {
        game->Touch(kFinger, Up, onRim(from));
        return 0.0f;
    }
    // A screen reads a finger more often than the game draws, so it has begun to turn within the frame it lands in.
    if (!was) game->Touch(kFinger, Down, onRim(from));
    const float to = lockOf(side);
    const int moves = CeilToInt(std::abs(to - from) / kSweep);
    for (int move = 1; move <= moves; ++move) {
        if (move > 1 || was) game->Step();
        game->Touch(kFinger, Move, onRim(Lerp(from, to, static_cast<float>(move) / static_cast<float>(moves))));
    }
    return static_cast<float>(was ? moves : moves - 1) / settings.frameRate;
}

Answer Handling::Press(const char* key, float seconds, float speed, const char* pedal, float watched) {
    AccelerateTo(speed);
    if (isOnHighway) UseHighwayTuning();
    const Line line(Car().GetTransform());
    Hold({pedal});
    game->Run(seconds - Steer(key));
    Steer(nullptr);
    Answer answer{.speed = Car().speed, .turned = line.Heading()};
    float time = 0.0f;
    Watch(watched, [&] {
        time += 1.0f / settings.frameRate;
        if (time > 0.4f) answer.lateYawRate = std::max(answer.lateYawRate, std::abs(YawRate()));
        if (std::abs(time - 1.0f) < 0.5f / settings.frameRate) answer.sideways = line.Sideways();
    });
    answer.turnedOn = (line.Heading() - answer.turned) * (answer.turned < 0.0f ? -1.0f : 1.0f);
    return answer;
}

LaneChange Handling::ChangeLane(float width, float speed) {
    float halfway = width / 2.0f;
    float lead = 0.0f;  // Seconds of turning that the driver lets go before the nose is straight.
    LaneChange change;
    for (int attempt = 0; attempt < 3; ++attempt) {
        GoToProvingGround();
        AccelerateTo(speed);
        if (isOnHighway) UseHighwayTuning();
        const Line line(Car().GetTransform());
        float time = 0.0f;
        float furthest = 0.0f;
        const auto holdUntil = [&](const char* side, float least, FunctionRef<bool()> done) {
            Hold({"W"});
            const float begun = time;
            time += Steer(side);
            while (time < 10.0f && (time - begun < least || !done())) {
                game->Step();
                time += 1.0f / settings.frameRate;
                furthest = std::max(furthest, line.Sideways());
            }
        };
        holdUntil("D", 0.1f, [&] { return line.Sideways() >= halfway; });
        holdUntil("A", 0.1f, [&] { return line.Heading() + YawRate() * lead <= 0.0f; });
        const float yawRate = YawRate();
        holdUntil(nullptr, 0.0f, [&] { return std::abs(YawRate()) < 2.0f; });
        change = {.offset = line.Sideways(), .heading = line.Heading(), .seconds = time};
        Watch(1.0f, [&] { furthest = std::max(furthest, line.Sideways()); });
        change.overshoot = furthest - change.offset;
        halfway *= width / std::max(change.offset, 0.5f);
        lead += change.heading / std::min(yawRate, -1.0f);
    }
    return change;
}

void Handling::CreepAtWalkingPace() {
    const Vec3 start = Position();
    Hold({"W"}, 0.15f);
    Hold({}, 2.0f);
    const float nudge = Distance(start, Position());
    EXPECT_GT(nudge, 0.02f);
    EXPECT_LT(nudge, 0.3f);
    EXPECT_EQ(Car().speed, 0.0f);

    // Backing at full lock, it turns by just what its geometry says, from frame to frame.
    Car().handling.reverseSpeed = 3.0f;
    Hold({"S", "D"}, 4.0f);
    const float yawRate = YawRate();
    float jitter = 0.0f;
    Watch(3.0f, [&] { jitter = std::max(jitter, std::abs(YawRate() - yawRate)); });
    Log::Info("  a tap moves it {:.2f} m; backing at {:.1f} km/h it turns {:.1f} +- {:.3f} degrees/s", nudge,
              Car().speed, yawRate, jitter);
    EXPECT_EQ(Car().direction, -1);
    EXPECT_NEAR(Car().speed, 3.0f, 0.6f);
    EXPECT_LT(yawRate, -8.0f);
    EXPECT_LT(jitter, 0.2f);
}

void Handling::RunFlatOutIntoAWall() {
    const float sprint = AccelerateTo(100.0f);
    const float toTop = sprint + AccelerateTo(Car().maxspeed * 0.97f);
    float fastest = 0.0f;
    Watch(4.0f, [&] { fastest = std::max(fastest, Car().speed); });
    const float settled = Car().speed;
    EXPECT_NEAR(settled, Car().maxspeed, Car().maxspeed * 0.03f);
    EXPECT_EQ(Car().currentGear, 5);
    EXPECT_LT(Angle(Flatten(Position()), kForward), 0.3f);
    EXPECT_EQ(Car().RearLeftWheelCollider->TireTemperature, 1.0f);
    Hold({"W", "Left Shift"});
    Watch(2.0f, [&] { fastest = std::max(fastest, Car().speed); });
    EXPECT_LE(fastest, Car().maxspeed * 1.002f);

    // A lane change, with the aids at the weakest that the highway sets.
    Car().counterSteeringFactor = 0.0f;
    Car().steerHelperLinearVelStrength = 0.0f;
    Car().steerHelperAngularVelStrength = 0.05f;
    Car().steerAngleCurve = Curve({{0.0f, 50.0f}, {1.0f, 25.0f}});
    const float lane = Position().x;
    float skid = 0.0f;
    for (const char* key : {"D", "A", "no key", "no key", "no key"}) {
        Hold({"W", key});
        Watch(0.5f, [&] { skid = std::max(skid, std::abs(Car().driftAngle)); });
    }
    Log::Info("  0-100 in {:.1f} s; {:.1f} of {} km/h, 97 % after {:.0f} s; a swerve of {:.1f} m skids {:.1f} degrees",
              sprint, settled, Car().maxspeed, toTop, Position().x - lane, skid);
    EXPECT_LT(skid, 7.0f);
    EXPECT_LT(std::abs(YawRate()), 0.5f);

    const float wall = Position().z + 60.0f;
    Block({0, 2, wall}, {2000, 4, 0.2f});
    Watch(4.0f, [&] { ASSERT_LT(Position().z, wall - 1.0f); });
    EXPECT_GT(Car().GetTransform().Up().y, 0.95f);
}

void Handling::HoldASlide() {
    AccelerateTo(60.0f);
    BeginSlide("D");
    float turned = 0.0f;
    Watch(3.0f, [&] {
        turned += YawRate() / settings.frameRate;
        ASSERT_TRUE(Car().driftingNow);
        ASSERT_NEAR(Car().driftAngle, -38.0f, 22.0f);
    });
    const float speed = Car().speed;
    const float angle = Car().driftAngle;
    EXPECT_GT(speed, 40.0f);
    EXPECT_GT(turned, 80.0f);

    Hold({"W", "A"}, 0.3f);
    Hold({"W"});
    const float start = Time::Now();
    EXPECT_TRUE(game->RunUntil([&] { return !Car().driftingNow; }, 1.0f));
    const float recovery = 0.3f + Time::Now() - start;
    Watch(1.2f, [&] { ASSERT_FALSE(Car().driftingNow); });
    EXPECT_LT(std::abs(YawRate()), 3.0f);
    Log::Info("  slid at {:.0f} degrees through {:.0f}, ending at {:.0f} km/h; recovered in {:.2f} s", angle, turned,
              speed, recovery);
}

void Handling::SpinADonut() {
    AccelerateTo(25.0f);
    BeginSlide("A");
    float turned = 0.0f;
    Bounds ring;
    Watch(5.0f, [&] {
        turned -= YawRate() / settings.frameRate;
        ring.Include(Position());
        ASSERT_TRUE(Car().driftingNow);
        ASSERT_GT(Car().driftAngle, 0.0f);
    });
    Log::Info("  {:.0f} degrees in 5 s at {:.0f} km/h, {:.1f} m across, rear slip {:.2f}", turned, Car().speed,
              ring.Size().x, Car().RearLeftWheelCollider->totalSlip);
    EXPECT_GT(turned, 360.0f);
    EXPECT_LT(ring.Size().x, 16.0f);

    Hold({});
    EXPECT_TRUE(game->RunUntil([&] { return !Car().driftingNow; }, 1.5f));
}

void Handling::TryToRollIt() {
    float lean = 0.0f;
    float skid = 0.0f;
    const auto watch = [&] {
        lean = std::max(lean, Angle(Car().GetTransform().Up(), kUp));
        skid = std::max(skid, std::abs(Car().driftAngle));
    };
    std::string grip;
    for (const float speed : {10.0f, 50.0f, 100.0f, 155.0f}) {
        GoToProvingGround();
        AccelerateTo(speed);
        Hold({"W", "D"});
        Watch(2.0f, watch);
        grip += fmt::format(" {:.2f}", YawRate() * kDegToRad * Car().speed / kKmhPerMetreASecond / 9.81f);
        for (const char* key : {"A", "D", "A"}) {
            Hold({"W", key});
            Watch(0.7f, watch);
        }
        Hold({"S", "A"});
        Watch(Car().speed / 45.0f, watch);
    }
    const float gripSkid = skid;
    EXPECT_LT(gripSkid, 14.0f);

    GoToProvingGround();
    AccelerateTo(150.0f);
    for (const char* key : {"A", "D", "A", "D"}) {
        Hold({"Space", key});
        Watch(0.9f, watch);
    }
    Log::Info("  corners at{} g, skids {:.1f} and leans {:.1f} degrees at most", grip, gripSkid, lean);
    EXPECT_LT(lean, 8.0f);
}

class StockCar : public Handling, public testing::WithParamInterface<std::string> {};
class LongUpgradedCar : public StockCar {};

TEST_P(StockCar, IsExactStableAndDrifts) { PutThroughItsPaces(GetParam(), 0); }
TEST_P(LongUpgradedCar, IsExactStableAndDrifts) { PutThroughItsPaces(GetParam(), kMaxPartLevel); }

/// A car's name as a test's, which takes letters and digits alone.
const auto kCarName = [](const auto& info) {
    std::string name = info.param;
    std::ranges::replace_if(
        name, [](char letter) { return std::isalnum(static_cast<unsigned char>(letter)) == 0; }, '_');
    return name;
};
INSTANTIATE_TEST_SUITE_P(Handling, StockCar, testing::ValuesIn(kCars), kCarName);
INSTANTIATE_TEST_SUITE_P(LongHandling, LongUpgradedCar, testing::ValuesIn(kCars), kCarName);

// Each figure is checked on the city's tuning and on the highway's, which weakens the aids as the car speeds up.
void Handling::PointIt(const std::string& name) {
    const char* by = way == Steering::Keys ? "keys" : way == Steering::Arrows ? "arrows" : "wheel";
    // Lining up a bay: the taps of a driver who rolls in off the throttle.
    for (const float speed : {5.0f, 10.0f}) {
        GoToProvingGround();
        const Answer tap = Press("D", 0.2f, speed, "no key");
        Log::Info("  a tap at {:.0f} turns it {:.1f} degrees", speed, tap.turned + tap.turnedOn);
        EXPECT_GE(tap.turned + tap.turnedOn, 2.0f) << speed;
        EXPECT_LE(tap.turned + tap.turnedOn, 6.0f) << speed;
    }
    for (const bool highway : {false, true}) {
        isOnHighway = highway;
        Log::Info("{} by the {}, on the {}'s tuning:", name, by, highway ? "highway" : "city");
        for (const float speed : {30.0f, 60.0f, 120.0f}) {
            GoToProvingGround();
            const Answer answer = Press("D", 0.5f, speed);
            Log::Info("  D for 0.5 s at {:.0f}: {:.1f} degrees, then {:.1f} more; {:.1f} degrees/s after 0.4 s", speed,
                      answer.turned, answer.turnedOn, answer.lateYawRate);
            EXPECT_GT(answer.turned, 3.0f) << speed;
            EXPECT_LE(answer.turnedOn, answer.turned * 0.2f) << speed;
            EXPECT_LT(answer.lateYawRate, 2.0f) << speed;
        }
        GoToProvingGround();
        const Answer tap = Press("D", 0.2f, 120.0f);
        const LaneChange change = ChangeLane(4.0f, 100.0f);
        Log::Info(
            "  a tap at 120 moves it {:.2f} m; 4 m across at 100 takes {:.2f} s to {:.2f} m and {:.1f} degrees, "
            "{:.2f} m beyond",
            tap.sideways, change.seconds, change.offset, change.heading, change.overshoot);
        EXPECT_GE(tap.sideways, 0.3f);
        EXPECT_LE(tap.sideways, 1.2f);
        EXPECT_LT(change.seconds, 2.0f);
        EXPECT_LT(change.overshoot, 0.4f);
        EXPECT_NEAR(change.offset, 4.0f, 0.4f);
        EXPECT_LT(std::abs(change.heading), 1.0f);
    }
}

TEST_P(StockCar, GoesWhereTheKeysPointIt) {
    Start();
    TakeCar(GetParam());
    PointIt(GetParam());
}

// The same by touch, for every car: an arrow is a key, and the wheel turned to full lock is one too, from the frame
// that it is touched until the frame that the finger lifts.
class TouchSteered : public Handling, public testing::WithParamInterface<std::tuple<std::string, Steering>> {};

TEST_P(TouchSteered, GoesWhereTheFingerPointsIt) {
    const auto& [name, steering] = GetParam();
    Start();
    TakeCar(name);
    SteerBy(steering);
    PointIt(name);
}

const auto kTouchName = [](const auto& info) {
    const auto& [name, steering] = info.param;
    return name + (steering == Steering::Arrows ? "ByTheArrows" : "ByTheWheel");
};
INSTANTIATE_TEST_SUITE_P(Handling, TouchSteered,
                         testing::Combine(testing::ValuesIn(kCars), testing::Values(Steering::Arrows, Steering::Wheel)),
                         kTouchName);

// The city's asphalt, kerbs and cambers are not the proving ground's: the same presses, on the seafront with the
// traffic sent away. A left turn from the kerbside lane leaves the whole road to cross in the time watched.
TEST_F(Handling, EveryCarAnswersTheKeysAlikeOnTheSeafront) {
    Start();
    ClearTheRoads();
    for (const std::string& name : kCars) {
        TakeCar(name);
        for (const float speed : {30.0f, 60.0f, 120.0f}) {
            game_view::Place({16.0f, 0.0f, -city::kLaneOffset}, 90.0f);
            Hold({}, 0.5f);
            const Answer answer = Press("A", 0.5f, speed, "W", 0.6f);
            Log::Info(
                "{}: A for 0.5 s at {:.0f} on the seafront: {:.1f} degrees, then {:.1f} more, {:.1f} degrees/s at "
                "the end",
                name, speed, answer.turned, answer.turnedOn, answer.lateYawRate);
            EXPECT_LT(Position().z, city::kHalfRoad) << name << " left the road at " << speed;
            EXPECT_LT(answer.turned, -3.0f) << name << speed;
            EXPECT_LE(answer.turnedOn, -answer.turned * 0.2f) << name << speed;
            EXPECT_LT(answer.lateYawRate, 2.0f) << name << speed;
        }
    }
}

TEST_F(Handling, NoTwoCarsDriveAlike) {
    Start();
    List<Vec2> seen;
    for (const std::string& name : kCars) {
        TakeCar(name);
        GoToProvingGround();
        const Vec2 figures(AccelerateTo(100.0f), Car().maxspeed);
        Log::Info("{}: 100-0 in {:.1f} m", name, BrakingDistance());
        for (const Vec2 other : seen) {
            EXPECT_TRUE(std::abs(figures.x - other.x) > 0.3f || std::abs(figures.y - other.y) >= 10.0f) << name;
        }
        seen.Add(figures);
    }
}

TEST_F(Handling, TheStarterAcceleratesBrakesAndSlidesAlikeAtAnyFrameRate) {
    List<Vec2> results;
    for (const float rate : {60.0f, 30.0f, 120.0f}) {
        // Each launch is a first run, which goes straight to the city.
        settings.engine.dataFolder = fmt::format("{}/{}", dataFolder, rate);
        std::filesystem::create_directory(settings.engine.dataFolder);
        Start(rate);
        const float time = AccelerateTo(100.0f);
        results.Add({time, BrakingDistance()});
        Log::Info("{} frames/s: 0-100 in {:.2f} s, 100-0 in {:.1f} m", rate, time, results.Last().y);
        EXPECT_NEAR(time, 7.5f, 1.5f);
        EXPECT_LT(results.Last().y, 40.0f);
        EXPECT_NEAR(time, results[0].x, 0.1f);
        EXPECT_NEAR(results.Last().y, results[0].y, 1.2f);
        GoToProvingGround();
        HoldASlide();
    }
}

TEST_F(Handling, EveryCarTurnsInATightCircle) {
    Start();
    for (const std::string& name : kCars) {
        TakeCar(name);
        GoToProvingGround();
        Hold({"D"}, 0.5f);
        Bounds swept;
        Watch(25.0f, [&] {
            Car().speed < 6.0f ? Hold({"D", "W"}) : Hold({"D"});
            swept.Include(Car().bodyCollider->WorldBounds());
            EXPECT_FALSE(Car().driftingNow);
        });
        Log::Info("{}: turning circle from wall to wall {:.2f} m", name, swept.Size().x);
        EXPECT_NEAR(swept.Size().x, swept.Size().z, 0.1f);
        EXPECT_LT(swept.Size().x, name == kCars[0] ? 11.5f : 13.0f) << name;
    }
}

TEST_F(Handling, ACarHeldOnASlopeDoesNotCreep) {
    Start();
    Vec3 site = kUp * 30.0f;
    for (const Vec3& tilt : {Vec3(10, 0, 0), Vec3(-10, 0, 0), Vec3(0, 0, 10)}) {
        const Quat slope = FromEuler(tilt);
        site += kRight * 100.0f;
        Block(site - slope * kUp, {50, 2, 50}, slope);
        for (const char* key : {"Space", "no key"}) {
            Car().PlaceAtRest(kProvingGround + site + slope * kUp * Chassis::kRootHeight, slope);
            Hold({key}, 1.0f);
            const Vec3 start = Position();
            game->Run(10.0f);
            Log::Info("crept {:.4f} m holding {}", Distance(start, Position()), key);
            EXPECT_LT(Distance(start, Position()), 0.01f);
            EXPECT_LT(Length(Flatten(start - site)), 0.2f);
            EXPECT_EQ(Car().speed, 0.0f);
        }
    }
}

}  // namespace
