#include "art/city/plan/city_layout.hpp"
#include "driver/cruise.hpp"
#include "driver/game_view.hpp"
#include "engine/physics/collider.hpp"
#include "game/encounters/controllers/race_encounter_controller.hpp"
#include "game/encounters/courses/race_encounter_cont.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/encounters/dynamic/dynamic_chase_controller.hpp"
#include "game/encounters/points/interaction_points.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/drivers/car_bot_racing_controller.hpp"
#include "game/traffic/drivers/chaotic_bot_controller.hpp"
#include "game/traffic/drivers/police_bot_controller.hpp"
#include "game/traffic/lights/traffic_lights.hpp"
#include "game/traffic/paths/way_point_path_controller.hpp"
#include "game/traffic/police/police_effects.hpp"
#include "game/traffic/police/police_state_maneger.hpp"
#include "game/traffic/pools/ai_racing_controller.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "game/traffic/racers/path_complete_counter.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"
#include "kits/car/chassis.hpp"
#include "kits/sound/sound.hpp"
#include "kits/spline/spline.hpp"
#include "play_support/driving_test.hpp"
#include "scenes/sound/sound_bank.hpp"

#include <map>
#include <set>

namespace {

using namespace city;

/// What a player would call a fault in the city's cruising traffic, measured over a drive.
class TrafficWatch {
public:
    struct Figures {
        double carSeconds = 0.0;     ///< Of all cruising cars together.
        double onRoadSeconds = 0.0;  ///< Of those, with the car's middle on asphalt.
        int crossedOnRed = 0;        ///< Crossings of a stop line whose light was red, however briefly.
        int ranRed = 0;              ///< The same, by a car that had room to stop while it was red.
        int shovedOverRed = 0;       ///< Those that had room to stop and stood on the brake, but were pushed.
        int overturned = 0;
        int stuck = 0;           ///< Cars that gained no ground for 30 s.
        int backedUpInLine = 0;  ///< Back-ups begun in the queue before a red light, a car standing just ahead.
        int redStops = 0;        ///< Stops at a red cell by the first car in its lane.
        int stoppedShort = 0;    ///< Of those, the ones more than 2 m short of the cell.
        double seconds = 0.0;
        double policeSeconds = 0.0;  ///< With a patrol car about.
        int mostCars = 0;

        double OnRoadShare() const { return carSeconds > 0.0 ? onRoadSeconds / carSeconds : 0.0; }
        double PoliceShare() const { return seconds > 0.0 ? policeSeconds / seconds : 0.0; }
    };

    /// Metres before its stop line from which a car at 35 km/h can stop in comfort, and the length of the approach.
    static constexpr float kRoomToStop = 10.0f;
    static constexpr float kApproach = 40.0f;
    static constexpr float kStandingOnTheBrake = 0.9f;
    static constexpr float kStuckTime = 30.0f;
    static constexpr float kProgress = 2.0f;  ///< Metres that count as getting somewhere: more than a nudge.
    static constexpr float kLookAhead = 16.0f;
    static constexpr float kCarBerth = 6.0f;  ///< Metres between middles that the careful driver keeps.
    static constexpr float kPoliceBerth = 12.0f;

    explicit TrafficWatch(const CityLayout& layout) : layout(layout) {
        for (const Street& street : layout.streets) roads.Add(layout.RoadOf(street));
        for (const Rect& yard : layout.yards) roads.Add(yard);
        for (const Rect& gate : layout.gates) roads.Add(gate);
        for (const Ref<TrafficLight>& light : FindAll<TrafficLight>()) {
            const SignalPost& post = NearestPost(light->GetTransform().Position());
            const Vec3 ahead =
                Normalize(layout.junctions[post.junction].position - layout.junctions[post.comingFrom].position);
            lights.Add({light, Flatten(light->GetTransform().Position()), ahead});
        }
    }

    void Sample(float delta) {
        now += delta;
        figures.seconds += delta;
        for (Light& light : lights) {
            if (light.light->IsRed() && !light.wasRed) light.redSince = now;
            if (!light.light->IsRed()) light.shouldStop.clear();
            light.wasRed = light.light->IsRed();
        }
        const Ref<AIManager> manager = AIManager::Instance();
        if (manager && !manager->aIPoliceTrafficController->activeCars.IsEmpty()) figures.policeSeconds += delta;

        int count = 0;
        for (const Ref<ChaoticBotController>& driver : FindAll<ChaoticBotController>()) {
            if (!driver->IsActiveAndEnabled()) continue;
            ++count;
            Watch(driver->Owner(), delta);
        }
        figures.mostCars = std::max(figures.mostCars, count);
        std::erase_if(cars, [&](const auto& entry) { return entry.second.lastSeen < now; });
    }

    const Figures& Result() const { return figures; }

    /// Metres of road that a careful driver in that car has before it must stand: to a red light's stop line, to the
    /// back of a car in its lane or crossing just ahead, and well short of a patrol car, since touching one starts a
    /// pursuit.
    /// With `waitsForOncoming`, a car coming the other way close to the middle of the road is waited for too.
    float FreeRoad(const Transform& player, bool waitsForOncoming = false) const {
        const Vec3 position = Flatten(player.Position());
        float free = kInfinity;
        for (const Light& light : lights) {
            const float along = Dot(position - light.stop, light.ahead);
            const float aside = std::abs(Dot(position - light.stop, RightOf(light.ahead)));
            const bool facing = Dot(player.Forward(), light.ahead) > 0.7f;
            if (light.light->IsRed() && facing && aside < kLaneOffset && along < -1.0f)
                free = std::min(free, -along - 1.0f);
        }
        for (const Ref<CarController>& car : FindAll<CarController>()) {
            if (&car->GetTransform() == &player) continue;
            const Vec3 local = player.InverseTransformPoint(car->GetTransform().Position());
            if (local.z <= 0.0f) continue;
            const bool isPolice = static_cast<bool>(car->Get<PoliceStateManeger>());
            if (std::abs(local.x) < 2.2f) free = std::min(free, local.z - (isPolice ? kPoliceBerth : kCarBerth));
            // One coming the other way in its own lane is passed, not waited for: it may be waiting for this car.
            const bool oncoming =
                !waitsForOncoming && Dot(car->GetTransform().Forward(), player.Forward()) < -0.7f && local.x < -1.0f;
            if (std::abs(local.x) < 5.0f && local.z < kLookAhead / 2.0f && !oncoming) {
                free = std::min(free, local.z - kCarBerth);
            }
        }
        return std::max(free, 0.0f);
    }

private:
    struct Light {
        Ref<TrafficLight> light;
        Vec3 stop;
        Vec3 ahead;
        bool wasRed = false;
        float redSince = 0.0f;
        /// Cars that have been in its lane, with room to stop, while it was red.
        std::set<const SceneObject*> shouldStop;
    };

    struct Car {
        Vec3 position;
        Vec3 anchor;
        float anchorTime = 0.0f;
        float since = 0.0f;  ///< When it was placed.
        Vec3 start;          ///< Where.
        float lastSeen = 0.0f;
        bool overturned = false;
        bool stuck = false;
        bool wasReversing = false;
        bool stoodAtRed = false;
        bool underWay = false;       ///< Since it last stood at a red cell.
        float standingAtRed = 0.0f;  ///< Seconds, with nothing ahead.
    };

    /// Whether another car stands just ahead of that one, in its lane and heading its way.
    static bool HasCarJustAhead(const Transform& car) {
        return std::ranges::any_of(FindAll<CarController>(), [&](const Ref<CarController>& other) {
            const Transform& theirs = other->GetTransform();
            const Vec3 local = car.InverseTransformPoint(theirs.Position());
            return &theirs != &car && local.z > 0.0f && local.z < 12.0f && std::abs(local.x) < 2.0f &&
                   Dot(theirs.Forward(), car.Forward()) > 0.7f && other->speed < 5.0f;
        });
    }

    /// Whether the car stands in a lane that leads to a red light not far ahead.
    bool IsBeforeARedLight(const Transform& car) const {
        const Vec3 position = Flatten(car.Position());
        return std::ranges::any_of(lights, [&](const Light& light) {
            const float along = Dot(position - light.stop, light.ahead);
            return light.light->IsRed() && along < 0.0f && along > -kApproach &&
                   std::abs(Dot(position - light.stop, RightOf(light.ahead))) < kLaneOffset &&
                   Dot(car.Forward(), light.ahead) > 0.7f;
        });
    }

    /// Metres from the car's front bumper on to the cell that it drives to.
    static float ShortOfItsCell(const SceneObject& object) {
        const Transform& car = object.GetTransform();
        const BoxCollider& body = *object.Get<CarController>()->bodyCollider;
        const float front = body.GetTransform().LocalPosition().z + body.center.z + body.size.z / 2.0f;
        const Vec3 cell = object.Get<WayPointPathController>()->destantionCell->postion;
        return Dot(Flatten(cell - car.TransformPoint(kForward * front)), Flatten(car.Forward()));
    }

    const SignalPost& NearestPost(const Vec3& position) const {
        const SignalPost* nearest = &layout.signals.First();
        float best = kInfinity;
        for (const SignalPost& post : layout.signals) {
            const Vec3 from = layout.junctions[post.comingFrom].position;
            const Vec3 ahead = Normalize(layout.junctions[post.junction].position - from);
            const float distance = Distance(Flatten(position), from + ahead * 72.0f + RightOf(ahead) * kLaneOffset);
            if (distance < best) best = distance, nearest = &post;
        }
        return *nearest;
    }

    bool IsOnRoad(const Vec3& position) const {
        const Vec2 point = GroundPoint(position);
        return std::ranges::any_of(roads, [&](const Rect& road) { return road.Contains(point); });
    }

    void Watch(const SceneObject& object, float delta) {
        const Transform& transform = object.GetTransform();
        const Vec3 position = transform.Position();
        auto [entry, isNew] = cars.try_emplace(&object);
        Car& car = entry->second;
        // A car taken from its pool again is a new car.
        if (isNew || car.lastSeen < now - 2.0f * delta || Distance(car.position, position) > 10.0f) {
            car = {position, position, now, now, position};
        }
        figures.carSeconds += delta;
        if (IsOnRoad(position)) figures.onRoadSeconds += delta;
        if (transform.Up().y < 0.3f && !car.overturned) {
            car.overturned = true;
            ++figures.overturned;
            fmt::print("a car overturned at ({:.0f}, {:.0f})\n", position.x, position.z);
        }
        if (Distance(car.anchor, position) > kProgress) car.anchor = position, car.anchorTime = now;
        if (now - car.anchorTime > kStuckTime && !car.stuck) {
            car.stuck = true;
            ++figures.stuck;
            fmt::print("a car has stood at ({:.0f}, {:.0f}) for {:.0f} s\n", position.x, position.z, kStuckTime);
            {
                auto d = object.Get<ChaoticBotController>();
                auto w = object.Get<WayPointPathController>();
                fmt::print(
                    "STUCK {} fwd ({:.2f},{:.2f}) v {:.1f} dest ({:.1f},{:.1f}) nb {} red {} thr {:.2f} brk {:.2f} hb "
                    "{:.2f} rev {} police {} front {}\n",
                    object.name, transform.Forward().x, transform.Forward().z, object.Get<CarController>()->speed,
                    w->destantionCell ? w->destantionCell->postion.x : 0.f,
                    w->destantionCell ? w->destantionCell->postion.z : 0.f,
                    w->destantionCell ? w->destantionCell->cellNeighbors.Count() : -1, d->redLight, d->throttleInput,
                    d->brakeInput, d->handbrakeInput, d->reversingNow, (bool)object.Get<PoliceStateManeger>(),
                    d->frontTraffic ? 1 : 0);
                for (const Ref<CarController>& c : FindAll<CarController>()) {
                    const Vec3 q = c->GetTransform().Position();
                    if (Distance(q, position) < 25.0f && Distance(q, position) > 0.1f)
                        fmt::print("   near ({:.1f},{:.1f}) fwd ({:.2f},{:.2f}) v {:.1f} {}\n", q.x, q.z,
                                   c->GetTransform().Forward().x, c->GetTransform().Forward().z, c->speed,
                                   c->Owner().name);
                }
            }
        }
        CheckWaiting(car, object, delta);
        for (Light& light : lights) CheckCrossing(light, car, position, object);
        car.position = position;
        car.lastSeen = now;
    }

    void CheckWaiting(Car& car, const SceneObject& object, float delta) {
        const ChaoticBotController& driver = *object.Get<ChaoticBotController>();
        const Vec3 position = object.GetTransform().Position();
        if (driver.reversingNow && !car.wasReversing && HasCarJustAhead(object.GetTransform()) &&
            IsBeforeARedLight(object.GetTransform())) {
            ++figures.backedUpInLine;
            fmt::print("a car backed up from the line at ({:.0f}, {:.0f})\n", position.x, position.z);
        }
        car.wasReversing = driver.reversingNow;
        // One that the pool has just put down has not come to the cell.
        const float speed = object.Get<CarController>()->speed;
        car.underWay = car.underWay || speed > 10.0f;
        car.standingAtRed =
            driver.redLight && speed < 1.0f && driver.rayVelocity == 0.0f ? car.standingAtRed + delta : 0.0f;
        const bool standsAtRed = car.standingAtRed > 1.0f;
        if (standsAtRed && !car.stoodAtRed && car.underWay) {
            car.underWay = false;
            ++figures.redStops;
            if (const float gap = ShortOfItsCell(object); gap > 2.0f) {
                ++figures.stoppedShort;
                fmt::print("a car stopped {:.1f} m short of a red cell at ({:.0f}, {:.0f})\n", gap, position.x,
                           position.z);
            }
        }
        car.stoodAtRed = standsAtRed;
    }

    void CheckCrossing(Light& light, const Car& car, const Vec3& to, const SceneObject& object) {
        const Vec3 from = car.position;
        const auto along = [&](const Vec3& point) { return Dot(Flatten(point) - light.stop, light.ahead); };
        const float aside = std::abs(Dot(Flatten(to) - light.stop, RightOf(light.ahead)));
        if (light.light->IsRed() && aside < kLaneOffset && along(to) < -kRoomToStop && along(to) > -kApproach &&
            Dot(object.GetTransform().Forward(), light.ahead) > 0.7f) {
            light.shouldStop.insert(&object);
        }
        if (aside > kLaneOffset || along(from) >= 0.0f || along(to) < 0.0f || !light.light->IsRed()) return;
        // One placed on the stop line, as a pool may, has not come through the light.
        if (Distance(Flatten(car.start), light.stop) < 2.0f) return;
        ++figures.crossedOnRed;
        if (!light.shouldStop.contains(&object)) return;
        // A pursuit looks out for nobody, and may push a braking car over the line.
        const Ref<ChaoticBotController> driver = object.Get<ChaoticBotController>();
        if (driver->brakeInput >= kStandingOnTheBrake) {
            ++figures.shovedOverRed;
        } else {
            ++figures.ranRed;
            fmt::print("a car ran a red light at ({:.0f}, {:.0f}), {:.1f} s after it turned\n", to.x, to.z,
                       now - light.redSince);
        }
    }

    const CityLayout& layout;
    List<Rect> roads;
    List<Light> lights;
    std::map<const SceneObject*, Car> cars;
    Figures figures;
    float now = 0.0f;
};

class TrafficTest : public DrivingTest {
protected:
    /// The player's car led round the benchmark loop, waiting where a careful driver would.
    void CruiseFor(float seconds, TrafficWatch& watch) {
        Cruise cruise(*game, Car(), Cruise::BenchmarkLoop(CityLayout::Current()));
        cruise.Run(
            seconds, [&] { return watch.FreeRoad(Car().GetTransform()); }, [&] { watch.Sample(game->FrameSeconds()); });
    }

    /// Runs until that has happened or for that long, closing the adverts that the city shows now and then.
    bool RunClosingAds(
        float limit, FunctionRef<bool()> happened = [] { return false; }) {
        return game->RunUntil(
            [&] {
                if (Time::Scale() == 0.0f && game->ReadScreen().HasButton("CloseAd")) game->Tap("CloseAd");
                return happened();
            },
            limit);
    }
};

class LongTrafficTest : public TrafficTest, public testing::WithParamInterface<uint64_t> {};

TEST_P(LongTrafficTest, TenMinutesOfTrafficRoundACarLedOnItsLaneKeepTheirLanesStopAtRedAndNeverStick) {
    settings.engine.seed = GetParam();
    StartDriving();
    TrafficWatch watch(CityLayout::Current());
    int rammings = 0;
    const Subscription hearingGettingHit = PoliceStateManeger::onGettingHit.Subscribe([&] {
        ++rammings;
        fmt::print("a patrol car and the player touched at ({:.0f}, {:.0f})\n", Position().x, Position().z);
    });
    CruiseFor(600.0f, watch);

    const TrafficWatch::Figures& figures = watch.Result();
    fmt::print(
        "seed {}: {:.2f} % on the carriageway, {} crossed on red ({} ran a red, {} were pushed over), {} overturned, "
        "{} stuck, {} backed up from a line, {} of {} first at a red cell stopped short of it, "
        "police about {:.1f} % of the drive, at most {} cars\n",
        GetParam(), 100.0 * figures.OnRoadShare(), figures.crossedOnRed, figures.ranRed, figures.shovedOverRed,
        figures.overturned, figures.stuck, figures.backedUpInLine, figures.stoppedShort, figures.redStops,
        100.0 * figures.PoliceShare(), figures.mostCars);
    EXPECT_GE(figures.OnRoadShare(), 0.98);
    EXPECT_EQ(figures.ranRed, 0);
    EXPECT_EQ(figures.overturned, 0);
    EXPECT_EQ(figures.stuck, 0);
    EXPECT_EQ(figures.backedUpInLine, 0);
    EXPECT_EQ(figures.stoppedShort, 0);
    EXPECT_GT(figures.redStops, 20);
    EXPECT_GT(figures.PoliceShare(), 0.5);
    EXPECT_GE(figures.mostCars, 8);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongTrafficTest, testing::Values(1u, 2u, 3u));

class ParkedCarTest : public TrafficTest, public testing::WithParamInterface<float> {};

// Traffic turns into the street just behind the car's first parking place: a driver that only sees the car once it has
// straightened out is too late to stop for it.
TEST_P(ParkedCarTest, TrafficLeavesTheCarStandingOnTheFirstDriveUntouched) {
    settings.frameRate = GetParam();
    StartDriving();
    const Vec3 parked = Position();
    float fastest = 0.0f;
    Watch(20.0f, [&] { fastest = std::max(fastest, Car().speed); });
    EXPECT_LT(fastest, 1.0f) << "km/h, pushed by traffic at " << GetParam() << " frames a second";
    EXPECT_LT(Distance(parked, Position()), 0.2f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, ParkedCarTest, testing::Values(10.0f, 20.0f, 60.0f));

/// The junction whose square or crossings hold that point, or -1.
int JunctionAt(const Vec3& point) {
    constexpr float kJunctionReach = kHalfRoad + 3.0f;  ///< Metres from its middle.
    const List<Junction>& junctions = CityLayout::Current().junctions;
    for (int i = 0; i < junctions.Count(); ++i) {
        const Vec3 offset = point - junctions[i].position;
        if (std::abs(offset.x) < kJunctionReach && std::abs(offset.z) < kJunctionReach) return i;
    }
    return -1;
}

class PursuitTest : public TrafficTest, public testing::WithParamInterface<uint64_t> {};

TEST_P(PursuitTest, APatrolCarPlacedAheadAndRammedChasesALedCarThroughJunctionsOnClearedRoads) {
    settings.engine.seed = GetParam();
    StartDriving();
    // The pursuit itself, with no police chase to bust a car that cruises at a town's pace.
    FindFirst<DynamicChaseController>()->SetEnabled(false);
    TrafficWatch watch(CityLayout::Current());
    Cruise cruise(*game, Car(), Cruise::BenchmarkLoop(CityLayout::Current()));
    const auto patrol = [] {
        const Ref<AIManager> manager = AIManager::Instance();
        const auto& cars = manager->aIPoliceTrafficController->activeCars;
        return cars.IsEmpty() ? Ref<PoliceStateManeger>() : cars.First()->GetSceneObject().Get<PoliceStateManeger>();
    };
    // Until the patrol car is met it waits for oncoming cars too, so that the ram comes where the pursuit's figures
    // were taken: a pursuer that a ram elsewhere noses into a kerb can still stick there.
    const auto careful = [&] { return watch.FreeRoad(Car().GetTransform(), true); };
    for (float waited = 0.0f; !patrol() && waited < 120.0f; waited += 1.0f) cruise.Run(1.0f, careful, [] {});
    ASSERT_TRUE(patrol());

    // The patrol car stands in the lane just ahead, and the player, up to speed, runs into its back.
    constexpr float kRammingSpeed = 40.0f;  ///< km/h: more than a patrol car setting off from there can pull away at.
    for (float waited = 0.0f; Car().speed < kRammingSpeed && waited < 10.0f; waited += 0.5f) {
        cruise.Run(
            0.5f, [] { return kInfinity; }, [] {});
    }
    // Whichever is out now: the first may have been taken back meanwhile.
    const Ref<PoliceStateManeger> police = patrol();
    ASSERT_TRUE(police);
    EXPECT_FALSE(police->IsPursuing());
    Transform& car = police->GetTransform();
    // Nothing else is left in the lane between the two, which would be the one to run into it.
    const Ref<AIManager> manager = AIManager::Instance();
    for (AICarPool* pool : {static_cast<AICarPool*>(manager->aiTrafficController.Get()),
                            static_cast<AICarPool*>(manager->aIRaceTrafficController.Get())}) {
        for (const Ref<ICarPathController>& other : List<Ref<ICarPathController>>(pool->activeCars)) {
            const Vec3 local =
                Car().GetTransform().InverseTransformPoint(other->GetSceneObject().GetTransform().Position());
            if (local.z > 0.0f && local.z < 15.0f && std::abs(local.x) < kLaneOffset) pool->ForcedRleased(other);
        }
    }
    StandInTheWay(cruise, *car.Owner().Get<CarController>());
    // Moved, it would make for the cell that it was driving to before: the next one in the lane where it now stands.
    const Ref<WayPointPathController> path = car.Owner().Get<WayPointPathController>();
    float nearest = kInfinity;
    for (const Ref<WayPointCell>& cell : AIManager::Instance()->trafficRoutes->currentExistingCellsItems) {
        const Vec3 local = car.InverseTransformPoint(cell->postion);
        const bool inLane = Dot(cell->forward, car.Forward()) > 0.9f && std::abs(local.x) < 1.0f;
        if (inLane && local.z > 0.0f && local.z < nearest) nearest = local.z, path->destantionCell = cell;
    }
    bool hit = false;
    cruise.Run(
        6.0f, [] { return kInfinity; }, [&] { hit = hit || police->IsPursuing(); });
    ASSERT_TRUE(hit);
    EXPECT_GE(sound::TimesStarted(bank::kSiren), 1) << "its siren sounds";
    const ParticalsPoliceManeger& bar = *police->Get<ParticalsPoliceManeger>();
    EXPECT_TRUE(bar.chasing->IsActiveSelf() || bar.agro->IsActiveSelf()) << "and its bar flashes";
    EXPECT_FALSE(bar.idel->IsActiveSelf());

    // Then away round the loop, as fast as the town allows, stopping for nothing.
    constexpr float kClose = 60.0f;  ///< Metres.
    std::set<int> junctions;
    float farthest = 0.0f;
    float pursuing = 0.0f;
    float close = 0.0f;  ///< Seconds within 60 m.
    const float seconds = 60.0f;
    cruise.Run(
        seconds, [] { return kInfinity; },
        [&] {
            if (!police->IsPursuing()) return;
            pursuing += game->FrameSeconds();
            const float behind = Distance(police->GetTransform().Position(), Position());
            farthest = std::max(farthest, behind);
            if (behind < kClose) close += game->FrameSeconds();
            const int junction = JunctionAt(police->GetTransform().Position());
            if (junction >= 0 && Distance(Position(), police->GetTransform().Position()) < 60.0f)
                junctions.insert(junction);
        });
    fmt::print(
        "the pursuer went through {} junctions close behind, pursued for {:.0f} of {:.0f} s, {:.0f} s of them "
        "within {:.0f} m and at most {:.0f} m behind\n",
        junctions.size(), pursuing, seconds, close, kClose, farthest);
    EXPECT_GE(junctions.size(), 3u);
    EXPECT_GT(pursuing, seconds * 0.9f);
    // A player at a town's pace is held close for three quarters of the minute, however the ram left the pursuer.
    EXPECT_GT(close, seconds * 0.75f);

    // Nosed into a wall with the player waiting hard to its right, where a sharp turn brakes lightly: it backs out.
    const Junction& corner = *std::ranges::find_if(CityLayout::Current().junctions,
                                                   [](const Junction& junction) { return junction.HasSignals(); });
    const Vec3 stand = corner.position + Vec3(0.0f, 0.0f, -4.0f);
    game_view::Place(corner.position + Vec3(25.0f, 0.0f, 2.5f), 90.0f);
    car.SetPose(stand + kUp * Chassis::kRootHeight, LookRotation(kForward));
    car.Owner().Get<CarController>()->rigid->SetVelocity({});
    Build([&] {
        SceneObject& wall = SceneObject::Create("Wall");
        wall.GetTransform().SetPosition(stand + Vec3(0.5f, 1.5f, 3.2f));
        wall.Add<BoxCollider>(Vec3(5.0f, 3.0f, 1.0f));
    });
    bool backedUp = false;
    const bool came = game->RunUntil(
        [&] {
            backedUp = backedUp || car.Owner().Get<PoliceBotController>()->reversingNow;
            return Distance(car.Position(), Position()) < 12.0f;
        },
        20.0f);
    EXPECT_TRUE(backedUp);
    EXPECT_TRUE(came) << "it stands at (" << car.Position().x << ", " << car.Position().z << ")";
}

INSTANTIATE_TEST_SUITE_P(Seeds, PursuitTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

/// How a city car went through a junction.
struct Passage {
    bool through = false;         ///< It came 30 m into the street that it turned into.
    float arriving = 0.0f;        ///< km/h 12 m before the stop line.
    float slowest = kInfinity;    ///< km/h, from the stop line on.
    float wide = -kInfinity;      ///< Metres past the middle of the lane that it turned into, away from the corner.
    float offCarriageway = 0.0f;  ///< Metres of its middle beyond the kerb's line at a corner, at worst.
};

enum class Exit { Left, Straight, Right };

class TurnTest : public TrafficTest, public testing::WithParamInterface<Exit> {
protected:
    /// A city car that comes up to a green light at its cruising speed, with the road to itself, and leaves the
    /// junction, one with a street each way, by that exit alone.
    Passage DriveThrough(Exit exit) {
        const CityLayout& layout = CityLayout::Current();
        const Junction& junction = *std::ranges::find_if(
            layout.junctions, [](const Junction& candidate) { return candidate.neighbours.Count() == 4; });
        const Vec3 centre = junction.position;
        const Vec3 from = layout.junctions[junction.neighbours.First()].position;
        const Vec3 ahead = Normalize(centre - from);
        const Vec3 right = RightOf(ahead);
        const Vec3 out = exit == Exit::Left ? -right : exit == Exit::Right ? right : ahead;

        AIManager& manager = *AIManager::Instance();
        AITrafficController& traffic = *manager.aiTrafficController;
        ClearTheRoads();
        // The player waits a street back, out of the way.
        game_view::Place(from - ahead * 30.0f + right * kLaneOffset, YawOf(ahead));
        game->Run(0.5f);

        MinimapRoutes& routes = *manager.trafficRoutes;
        const auto cellAt = [&](const Vec3& point) {
            return *std::ranges::min_element(routes.currentExistingCellsItems, {}, [&](const Ref<WayPointCell>& cell) {
                return Distance(cell->postion, point);
            });
        };
        const Ref<WayPointCell> start = cellAt(from + ahead * 12.0f + right * kLaneOffset);
        const Ref<WayPointCell> stop = cellAt(centre - ahead * 8.0f + right * kLaneOffset);
        for (const int id : stop->cellNeighbors) {
            const float side = Dot(routes.GetWayPointCell(id)->postion - centre, right);
            const Exit way = side < -kHalfRoad ? Exit::Left : side > kLaneOffset + 1.0f ? Exit::Right : Exit::Straight;
            routes.GetWayPointCell(id)->isDeleted = way != exit;
        }
        for (const Ref<TrafficLight>& light : FindAll<TrafficLight>()) {
            if (Distance(Flatten(light->GetTransform().Position()), Flatten(stop->postion)) > 1.0f) continue;
            light->Owner().GetInParents<TrafficController>()->SetEnabled(false);
            light->SetIsRed(false);
        }
        traffic.WhenEncounterEnds();
        traffic.CreatePathCars(start->GetTransform());
        traffic.encounterStarted = true;
        if (traffic.activeCars.Count() != 1) {
            ADD_FAILURE() << "no car came";
            return {};
        }
        const SceneObject& car = traffic.activeCars.First()->GetSceneObject();
        const CarController& controller = *car.Get<CarController>();

        Passage passage;
        const auto watch = [&] {
            const Vec3 offset = Flatten(car.GetTransform().Position() - centre);
            const float along = Dot(offset, ahead);
            if (along < -20.0f) passage.arriving = controller.speed;
            if (along < -8.0f) return false;
            passage.slowest = std::min(passage.slowest, controller.speed);
            const float across = Dot(offset, RightOf(out));
            passage.wide = std::max(passage.wide, exit == Exit::Left ? across - kLaneOffset : kLaneOffset - across);
            const float kerb = std::min(std::abs(along), std::abs(Dot(offset, right))) - kHalfRoad;
            passage.offCarriageway = std::max(passage.offCarriageway, kerb);
            return Dot(offset, out) > 30.0f;
        };
        passage.through = game->RunUntil(watch, 30.0f);
        fmt::print("arriving at {:.0f} km/h, {:.0f} at the slowest, {:.1f} m wide, {:.1f} m over the kerb\n",
                   passage.arriving, passage.slowest, passage.wide, passage.offCarriageway);
        return passage;
    }
};

TEST_P(TurnTest, ACarAtGreenTakesItsTurnAtAPaceThatHoldsItsLaneAndGoesStraightOnAtSpeed) {
    StartDriving();
    const Passage passage = DriveThrough(GetParam());
    ASSERT_TRUE(passage.through);
    EXPECT_GT(passage.arriving, 30.0f) << "it comes up at its cruising speed";
    EXPECT_LE(passage.offCarriageway, 0.0f) << "it keeps off the pavement's corner";
    if (GetParam() == Exit::Straight) {
        EXPECT_GT(passage.slowest, 30.0f) << "straight on it keeps its speed";
    } else {
        EXPECT_LT(passage.slowest, 25.0f) << "it slows for the turn";
        EXPECT_LT(passage.wide, 1.0f) << "and keeps clear of a car that turns the other way into the same street";
    }
}

INSTANTIATE_TEST_SUITE_P(Exits, TurnTest, testing::Values(Exit::Left, Exit::Straight, Exit::Right));

/// A course round the benchmark loop in its right-hand lane, open at its end. Through each corner of the lane, and
/// close enough either side of it that the curve keeps off the kerb of a right turn.
List<Vec3> CityCourse() {
    const List<Vec3> lane = Cruise::BenchmarkLoop(CityLayout::Current());
    constexpr float kRounding = 5.0f;  ///< Metres before and after each corner.
    constexpr float kSpacing = 20.0f;
    List<Vec3> points;
    for (int i = 0; i + 1 < lane.Count() - 1; ++i) {
        const Vec3 from = lane[i], to = lane[i + 1];
        const Vec3 ahead = Normalize(to - from);
        const float length = Distance(from, to);
        for (float along = i == 0 ? 0.0f : kRounding; along < length - kRounding; along += kSpacing) {
            points.Add(from + ahead * along);
        }
        points.Add(to - ahead * kRounding);
        points.Add(to);
    }
    points.Add(points.Last() + Normalize(lane[lane.Count() - 1] - lane[lane.Count() - 2]) * kRounding);
    return points;
}

TEST_F(TrafficTest, RacersOfEachDifficultyFinishACourseThroughTheCity) {
    StartDriving();
    // As a race encounter does: the traffic leaves, and the rivals line up at the point's places on its course.
    EncounterControllerBase::OnDisableTrafficBotsArounds.Raise();
    RaceEncounterDataType race;
    race.raceEncounterCont = Template("City course", [](SceneObject& root) {
        auto& course = root.Add<Spline>();
        course.SetPoints(CityCourse());
        root.Add<RaceEncounterCont>().splineComputer = course;
    });
    const Spline& course = *race.Course();
    RaceEncounterInteractionPoint* point = nullptr;
    Build([&] {
        point = &SceneObject::Create("Race point").Add<RaceEncounterInteractionPoint>();
        Transform& place = point->Owner().AddChild("Place").GetTransform();
        place.SetPose(course.Point(0) + kUp * Chassis::kRootHeight, LookRotation(course.Point(1) - course.Point(0)));
        point->raceCarsTransforms.Add(place);
    });
    const Vec3 player = Position();
    AIRacingController& pool = *AIManager::Instance()->aIRacingController;

    // One at a time: racers of this game race by contact, and a faster one behind would push a slower one off.
    for (const RaceDifficultly difficulty : {RaceDifficultly::easy, RaceDifficultly::normal, RaceDifficultly::hard}) {
        game_view::Place(player + kUp * Chassis::kRootHeight, 90.0f);
        race.raceDifficultlies = {difficulty};
        AIManager::Instance()->StartRace(race, *point, race.raceDifficultlies);
        RaceEncounterController::OnRaceEncounterStopMoving.Raise();
        ASSERT_EQ(pool.activeCars.Count(), 1);
        const SceneObject& racer = pool.activeCars.First()->GetSceneObject();
        GoToProvingGround();
        RaceCountDown::Go();

        float elapsed = 0.0f;
        const bool finished = RunClosingAds(300.0f, [&] {
            elapsed += game->FrameSeconds();
            return racer.Get<PathCompleteCounter>()->percent >= 99.0;
        });
        fmt::print("a racer of difficulty {} ({:.0f} km/h at most) took {:.0f} s over the {:.0f} m course\n",
                   static_cast<int>(difficulty), racer.Get<CarBotRacingController>()->maximumSpeed, elapsed,
                   course.Length());
        EXPECT_TRUE(finished) << "difficulty " << static_cast<int>(difficulty) << ", at ("
                              << racer.GetTransform().Position().x << ", " << racer.GetTransform().Position().z << ")";
    }
}

}  // namespace
