#include "art/city/plan/city_layout.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/drivers/chaotic_bot_controller.hpp"
#include "game/traffic/lights/traffic_lights.hpp"
#include "game/traffic/paths/way_point_path_controller.hpp"
#include "game/traffic/police/police_state_maneger.hpp"
#include "game/traffic/pools/ai_racing_controller.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "game/traffic/racers/path_complete_counter.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"
#include "kits/car/chassis.hpp"
#include "kits/spline/spline.hpp"
#include "play/driving_test.hpp"

#include <map>
#include <set>

namespace {

using namespace city;

/// The plan's benchmark drive, closed into a loop, in the right-hand lane.
List<Vec3> LaneLoop(const CityLayout& layout) {
    List<Vec3> corners = layout.benchmarkRoute;
    corners.Add(corners.First());
    List<Vec3> lane;
    for (int i = 0; i + 1 < corners.Count(); ++i) {
        const Vec3 in = Normalize(corners[i] - corners[i == 0 ? corners.Count() - 2 : i - 1]);
        const Vec3 out = Normalize(corners[i + 1] - corners[i]);
        // Where the two lanes meet: a mitre of the two offsets.
        lane.Add(corners[i] + (RightOf(in) + RightOf(out)) * (kLaneOffset / (1.0f + Dot(RightOf(in), RightOf(out)))));
    }
    lane.Add(lane.First());
    return lane;
}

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
        int stuck = 0;  ///< Cars that gained no ground for 30 s.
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
    static constexpr float kProgress = 5.0f;  ///< Metres that count as getting somewhere.
    static constexpr float kLookAhead = 16.0f;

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

    /// Whether a careful driver in that car would wait: for a car just ahead, or at a red light.
    bool MustWait(const Transform& player) const {
        const Vec3 position = Flatten(player.Position());
        for (const Light& light : lights) {
            const float along = Dot(position - light.stop, light.ahead);
            const float aside = std::abs(Dot(position - light.stop, RightOf(light.ahead)));
            const bool facing = Dot(player.Forward(), light.ahead) > 0.7f;
            if (light.light->IsRed() && facing && aside < kLaneOffset && along > -kLookAhead && along < -1.0f) {
                return true;
            }
        }
        for (const Ref<CarController>& car : FindAll<CarController>()) {
            if (&car->GetTransform() == &player) continue;
            const Vec3 local = player.InverseTransformPoint(car->GetTransform().Position());
            // What is in its lane, and whatever is crossing just in front of it.
            if (local.z > 0.0f && local.z < kLookAhead && std::abs(local.x) < 2.2f) return true;
            if (local.z > 0.0f && local.z < kLookAhead / 2.0f && std::abs(local.x) < 5.0f) return true;
        }
        return false;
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
    };

    const SignalPost& NearestPost(const Vec3& position) const {
        const SignalPost* nearest = &layout.signals.First();
        float best = kInfinity;
        for (const SignalPost& post : layout.signals) {
            const Vec3 from = layout.junctions[post.comingFrom].position;
            const Vec3 ahead = Normalize(layout.junctions[post.junction].position - from);
            const float distance = Distance(Flatten(position), from + ahead * 68.0f + RightOf(ahead) * kLaneOffset);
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
        }
        for (Light& light : lights) CheckCrossing(light, car, position, object);
        car.position = position;
        car.lastSeen = now;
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
    /// Round and round the benchmark loop in the right-hand lane at a townish pace, for that long. The car is led
    /// along the lane, as a careful player would drive it: it waits at red lights and behind other cars.
    void Cruise(float seconds, TrafficWatch& watch) {
        const List<Vec3> loop = LaneLoop(CityLayout::Current());
        const float length = LengthOf(loop);
        const float delta = game->FrameSeconds();
        float along = 0.0f, speed = 0.0f;
        for (float elapsed = 0.0f; elapsed < seconds; elapsed += delta) {
            // The city shows an advert now and then, and stands still under it.
            if (Time::Scale() == 0.0f && game->ReadScreen().HasButton("CloseAd")) game->Tap("CloseAd");
            const bool waits = watch.MustWait(Car().GetTransform());
            speed = waits ? std::max(speed - kBraking * delta, 0.0f) : std::min(speed + kAcceleration * delta, kSpeed);
            along = std::fmod(along + speed * delta, length);
            const Vec3 position = PointAt(loop, along);
            const Vec3 heading = Normalize(PointAt(loop, along + kTurning) - PointAt(loop, along - kTurning));
            Car().GetTransform().SetPose(position + kUp * Chassis::kRootHeight, LookRotation(heading));
            Car().rigid->SetVelocity(heading * speed);
            game->Step();
            watch.Sample(delta);
        }
    }

    static float LengthOf(const List<Vec3>& points) {
        float length = 0.0f;
        for (int i = 1; i < points.Count(); ++i) length += Distance(points[i - 1], points[i]);
        return length;
    }

    /// On a closed polyline, that many metres from its start.
    static Vec3 PointAt(const List<Vec3>& loop, float along) {
        along = std::fmod(along + LengthOf(loop), LengthOf(loop));
        for (int i = 1; i < loop.Count(); ++i) {
            const float leg = Distance(loop[i - 1], loop[i]);
            if (along <= leg) return Lerp(loop[i - 1], loop[i], along / leg);
            along -= leg;
        }
        return loop.Last();
    }

    static constexpr float kSpeed = 40.0f / 3.6f;  ///< Metres a second.
    static constexpr float kAcceleration = 3.0f;   ///< Metres a second squared.
    static constexpr float kBraking = 8.0f;
    static constexpr float kTurning = 4.0f;  ///< Metres over which it turns at a corner.
};

class LongTrafficTest : public TrafficTest, public testing::WithParamInterface<uint64_t> {};

TEST_P(LongTrafficTest, TenMinutesOfTrafficKeepTheirLanesStopAtRedAndNeverStick) {
    settings.engine.seed = GetParam();
    StartDriving();
    TrafficWatch watch(CityLayout::Current());
    Cruise(600.0f, watch);

    const TrafficWatch::Figures& figures = watch.Result();
    fmt::print(
        "seed {}: {:.2f} % on the carriageway, {} crossed on red ({} ran a red, {} were pushed over), {} overturned, "
        "{} stuck, "
        "police about {:.1f} % of the drive, at most {} cars\n",
        GetParam(), 100.0 * figures.OnRoadShare(), figures.crossedOnRed, figures.ranRed, figures.shovedOverRed,
        figures.overturned, figures.stuck, 100.0 * figures.PoliceShare(), figures.mostCars);
    EXPECT_GE(figures.OnRoadShare(), 0.98);
    EXPECT_EQ(figures.ranRed, 0);
    EXPECT_EQ(figures.overturned, 0);
    EXPECT_EQ(figures.stuck, 0);
    EXPECT_GT(figures.PoliceShare(), 0.5);
    EXPECT_GE(figures.mostCars, 8);
}

INSTANTIATE_TEST_SUITE_P(Seeds, LongTrafficTest, testing::Values(1u, 2u, 3u));

}  // namespace
