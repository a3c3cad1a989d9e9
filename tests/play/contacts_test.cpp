#include "art/city/plan/city_layout.hpp"
#include "driver/pilot.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "kits/car/driving_camera.hpp"
#include "kits/car/impact_sparks.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/sound/sound.hpp"
#include "play_support/driving_test.hpp"
#include "scenes/sound/sound_bank.hpp"

// What the player sees, hears and feels of the car meeting something, on the proving ground and in the city.
// QUAYSTRIDE_LOG=1 prints the figures.

namespace {

/// How a car that met a wall came off it.
struct Blow {
    float speed = 0.0f;     ///< km/h, the frame before.
    float rebound = 0.0f;   ///< Metres a second away from the wall, at most, in the half second after.
    float kept = 0.0f;      ///< Of its speed, the share that it has along the wall half a second after.
    float shake = 0.0f;     ///< Metres, at most, that the camera was shaken off its place.
    int sparks = 0;         ///< At most, alive and within 2 m of the contact.
    float loudness = 0.0f;  ///< Of the loudest crash or bump that played.
    std::string lens;       ///< What the camera's lens went into, if anything.
};

class Knocks : public DrivingTest {
protected:
    /// Watches for 2 s a car that is on its way into something whose face looks along `normal`, towards the car.
    Blow Knock(const Vec3& normal, const Vec3& along);
    /// Frame by frame, the first thing that the camera's lens went into.
    void WatchTheLens(std::string& clipped) {
        if (clipped.empty()) clipped = LensClips();
    }
};

Blow Knocks::Knock(const Vec3& normal, const Vec3& along) {
    const Transform& lens = VehicleRegistry::Get().activePlayerCamera->camera->GetTransform();
    const ParticleSystem& sparks = *Car().Get<ImpactSparks>()->sparks;
    Blow blow;
    float sinceHit = -1.0f;
    float lastInto = 0.0f;
    Vec3 contact;
    const auto watch = [&] {
        WatchTheLens(blow.lens);
        const Vec3 velocity = Car().rigid->Velocity();
        const float into = -Dot(velocity, normal);
        // The frame of the blow is the first that takes speed into the wall away.
        if (sinceHit < 0.0f && into > std::exchange(lastInto, into) - 1.5f) {
            blow.speed = Car().speed;
            contact = Position();
            return;
        }
        if (sinceHit < 0.0f) sinceHit = 0.0f;
        sinceHit += 1.0f / settings.frameRate;
        if (sinceHit > 0.5f) return;
        blow.rebound = std::max(blow.rebound, -into);
        blow.kept = std::abs(Dot(velocity, along)) * kKmhPerMetreASecond / blow.speed;
        blow.shake = std::max(blow.shake, Length(lens.LocalPosition()));
        const auto near = std::ranges::count_if(
            sparks.particles, [&](const Particle& particle) { return Distance(particle.position, contact) < 4.0f; });
        blow.sparks = std::max(blow.sparks, static_cast<int>(near));
        for (const sound::EventReference knock : {bank::kBump, bank::kCrash}) {
            blow.loudness = std::max(blow.loudness, sound::LoudestPlaying(knock));
        }
    };
    Watch(2.0f, watch);
    return blow;
}

class Contacts : public Knocks {
protected:
    void SetUp() override {
        DrivingTest::SetUp();
        StartDriving();
        GoToProvingGround();
        // Crashes are heard from two seconds after the car came.
        game->Run(2.0f);
    }

    /// Runs up to that speed on the throttle, lets go, and meets a wall 12 m on, which its path crosses at that angle.
    /// The wall stays until the next.
    Blow Meet(float speed, float angle) {
        if (wall) Destroy(wall);
        GoToProvingGround();
        AccelerateTo(speed);
        Hold({});
        const Vec3 along = FromYaw(angle) * kForward;
        Vec3 normal = Cross(kUp, along);  // Towards the car.
        if (Dot(normal, kForward) > 0.0f) normal = -normal;
        const Vec3 face = Position() + kForward * 12.0f;
        wall = Block(face - kProvingGround - normal * 0.5f + kUp, {400.0f, 3.0f, 1.0f}, FromYaw(angle - 90.0f)).Owner();
        return Knock(normal, along);
    }

    Ref<SceneObject> wall;
};

TEST_F(Contacts, AHeadOnSparksSoundsByTheBlowShakesAndReboundsAndTheCarBacksAway) {
    List<Blow> blows;
    for (const float speed : {20.0f, 50.0f, 90.0f}) {
        blows.Add(Meet(speed, 90.0f));
        const Blow& blow = blows.Last();
        Log::Info("square on at {:.0f} km/h: {} sparks, sound at {:.2f}, camera shaken {:.2f} m, rebound {:.1f} m/s",
                  blow.speed, blow.sparks, blow.loudness, blow.shake, blow.rebound);
        EXPECT_GT(blow.sparks, 0) << speed;
        EXPECT_GT(blow.shake, 0.05f) << speed;
        EXPECT_EQ(blow.lens, "") << speed;
        if (blows.Count() == 1) continue;
        const Blow& softer = blows[blows.Count() - 2];
        EXPECT_GT(blow.loudness, softer.loudness + 0.1f) << "as loud as the blow, at " << speed;
        EXPECT_GT(blow.sparks, softer.sparks) << speed;
    }
    const Blow& hard = blows.Last();
    EXPECT_GT(hard.speed, 85.0f);
    EXPECT_GT(hard.rebound, 1.5f);
    EXPECT_GT(hard.loudness, 0.9f);

    // Never held by the wall.
    const float wall = Position().z;
    Hold({"S"}, 2.0f);
    EXPECT_LT(Position().z, wall - 2.0f);
}

TEST_F(Contacts, AGlancingBlowSlidesAlongTheWall) {
    for (const float angle : {20.0f, -20.0f}) {
        const Blow blow = Meet(90.0f, angle);
        Log::Info("met at {:.0f} degrees and {:.0f} km/h: keeps {:.0f} % along the wall", angle, blow.speed,
                  blow.kept * 100.0f);
        EXPECT_GT(blow.kept, 0.6f) << angle;
        EXPECT_GT(Car().GetTransform().Up().y, 0.95f);
        EXPECT_EQ(blow.lens, "") << angle;
    }
}

// Backing slowly, as into a space, and fast, down a road, towards a house front or a row of posts as tall as a lamp's:
// the camera stays out of them, and the way behind the car is in sight until the car is nearly there.
TEST_F(Contacts, BackingTowardsAWallOrPostsTheCameraStaysOutAndShowsTheWay) {
    for (const bool posts : {false, true}) {
        for (const float speed : {6.0f, 30.0f}) {
            GoToProvingGround();
            const float behind = speed < 10.0f ? 12.0f : 45.0f;  // Metres from the car's middle.
            List<Ref<SceneObject>> obstacles;
            if (posts) {
                for (float x = -4.5f; x <= 4.5f; x += 1.5f) {
                    SceneObject& post = SceneObject::Create("Block");
                    post.GetTransform().SetPosition(kProvingGround + Vec3(x, 2.5f, -behind));
                    post.Add<CapsuleCollider>(0.2f, 5.0f);
                    obstacles.Add(post);
                }
            } else {
                obstacles.Add(Block({0.0f, 4.0f, -behind - 0.5f}, {20.0f, 8.0f, 1.0f}).Owner());
            }
            std::string clipped;
            float unseen = 0.0f;   // Seconds that the way has been out of sight, so far.
            float longest = 0.0f;  // And at the most.
            std::string hider;
            Pilot pilot(*game);
            pilot.Begin(
                {.points = {kProvingGround + Vec3(0.0f, 0.0f, 3.2f - behind)}, .speed = speed, .reverse = true});
            for (int frame = 0; frame < 30 * 60 && pilot.Steer() == Pilot::Status::Driving; ++frame) {
                game->Step();
                WatchTheLens(clipped);
                // Where the tail will be in a second, or a metre on at a crawl, is in sight until it is nearly there,
                // or else what stands in the way is.
                const float gap = Position().z - (kProvingGround.z - behind) - Car().bodyCollider->size.z / 2.0f;
                const float ahead = std::max(1.0f, Car().speed / kKmhPerMetreASecond);
                if (Car().direction > 0 || gap < ahead + 1.0f) continue;
                const std::string hidden = HidesBehind(ahead);
                const bool seen = hidden.empty() || hidden == obstacles.First()->name;
                unseen = seen ? 0.0f : unseen + 1.0f / settings.frameRate;
                if (unseen > longest) hider = hidden;
                longest = std::max(longest, unseen);
            }
            pilot.ReleaseKeys();
            const char* towards = posts ? "posts" : "a wall";
            Log::Info("backing towards {} at {:.0f} km/h: the way out of sight for {:.2f} s at most ({}), lens in {}",
                      towards, speed, longest, hider, clipped.empty() ? "nothing" : clipped);
            EXPECT_EQ(clipped, "") << towards << speed;
            // As long as the camera takes to swing round to look the way that the car goes.
            EXPECT_LT(longest, 0.5f) << towards << speed;
            for (const Ref<SceneObject>& obstacle : obstacles) Destroy(obstacle);
        }
    }
}

/// The night city's own kerbs, yards and plants, with its traffic sent away to leave the road to the car.
class CityContacts : public Knocks {
protected:
    void SetUp() override {
        DrivingTest::SetUp();
        StartDriving();
        ClearTheRoads();
        game->Run(2.0f);
    }

    /// How a car came over an edge in the ground.
    struct Crossing {
        float before = 0.0f;      ///< km/h, with its middle 3 m short of the edge.
        float least = kInfinity;  ///< km/h, at the least while its middle is within 3 m of it.
        float bump = 0.0f;        ///< Metres a second, at most, that its body rose or fell meanwhile.
        std::string lens;         ///< What the camera's lens went into, on the way, if anything.
    };

    /// Whether a car fits along the way from `start` through `points`, with nothing standing in it above a kerb.
    static bool IsClear(Vec3 start, const List<Vec3>& points) {
        for (const Vec3& point : points) {
            const Vec3 way = point - start;
            List<RaycastHit> hits;
            const physics::Box car{start + kUp * 0.9f, {1.0f, 0.5f, 0.1f}, LookRotation(way)};
            const QueryFilter filter{.triggers = Triggers::Ignore, .ignoredBody = Car().rigid.Get()};
            if (physics::BoxCast(car, way, Length(way), hits, filter) > 0) return false;
            start = point;
        }
        return true;
    }
    /// From a start, at rest, by the pilot at that speed through `points`, stopping on the last; watched while it
    /// crosses an edge through `edge` that `across` points over.
    Crossing DriveOver(const Vec3& start, const List<Vec3>& points, float speed, const Vec3& edge, const Vec3& across);
};

CityContacts::Crossing CityContacts::DriveOver(const Vec3& start, const List<Vec3>& points, float speed,
                                               const Vec3& edge, const Vec3& across) {
    game->Place(start, YawOf(points[0] - start));
    game->Run(0.5f);
    Pilot pilot(*game);
    pilot.Begin({.points = points, .speed = speed, .cornerRadius = 40.0f, .grip = 8.0f, .braking = 8.0f});
    Crossing crossing;
    bool reached = false;
    for (int frame = 0; frame < 60 * 60 && pilot.Steer() == Pilot::Status::Driving; ++frame) {
        game->Step();
        WatchTheLens(crossing.lens);
        if (std::abs(Dot(Position() - edge, across)) > 3.0f) continue;
        if (!std::exchange(reached, true)) crossing.before = Car().speed;
        crossing.least = std::min(crossing.least, Car().speed);
        crossing.bump = std::max(crossing.bump, std::abs(Car().rigid->Velocity().y));
    }
    pilot.ReleaseKeys();
    EXPECT_TRUE(reached);
    return crossing;
}

// The drift lot's kerb is crossed at a slant from the far lane, into its gate: where it stands full height, and where
// it drops for the gate. The hotel's drive is driven straight down, over the forecourt's edge.
TEST_F(CityContacts, KerbsDropKerbsAndTheForecourtsEdgeAreDrivenOverAtAnySpeedOnClearedRoads) {
    const CityLayout& layout = CityLayout::Current();
    const Rect& lot = layout.driftLot;
    const Rect* gate =
        layout.gates.Find([&](const Rect& gap) { return gap.max.y <= lot.min.y && gap.min.x > lot.Center().x; });
    ASSERT_TRUE(gate);
    const float kerb = gate->min.y + 0.15f;  // The middle of the kerbstone.
    const float lane = gate->min.y - city::kHalfRoad - city::kLaneOffset;
    const Vec3 slant = FromYaw(60.0f) * kForward;

    struct Edge {
        const char* name;
        Vec3 at;      ///< Where the car's middle crosses it.
        Vec3 across;  ///< The way that the car crosses it.
    };
    const HotelLayout& hotel = layout.hotel;
    const float drive = hotel.drive.Center().x;
    for (const Edge& edge : {Edge{"a kerb", {gate->min.x - 6.0f, 0.0f, kerb}, slant},
                             Edge{"a drop kerb", {gate->min.x + 1.0f, 0.0f, kerb}, slant},
                             Edge{"the forecourt's edge", {drive, 0.0f, hotel.forecourt.max.y}, -kForward}}) {
        for (const float speed : {6.0f, 25.0f, 60.0f}) {
            const float runUp = std::max(10.0f, speed * 0.9f);
            Vec3 start;
            List<Vec3> points;
            if (edge.across == slant) {
                // Along the far lane, then out across it.
                const Vec3 turn = edge.at - slant * ((edge.at.z - lane) / slant.z);
                start = turn - kRight * runUp;
                points = {turn, edge.at + slant * 34.0f};
            } else {
                start = edge.at - edge.across * (runUp + 3.0f);
                points = {Vec3(drive, 0.0f, hotel.forecourt.min.y - 14.0f)};
            }
            ASSERT_TRUE(IsClear(start, points)) << edge.name;
            const Crossing crossing = DriveOver(start, points, speed, edge.at, edge.across);
            Log::Info("over {} at {:.0f} km/h: {:.1f} km/h at the least, {:.2f} m/s up or down, lens in {}", edge.name,
                      crossing.before, crossing.least, crossing.bump,
                      crossing.lens.empty() ? "nothing" : crossing.lens);
            EXPECT_GT(crossing.before, speed * 0.8f) << edge.name << speed;
            EXPECT_GT(crossing.least, speed * 0.8f) << edge.name << speed;
            EXPECT_EQ(crossing.lens, "") << edge.name << speed;
            EXPECT_GT(Car().GetTransform().Up().y, 0.95f) << edge.name << speed;
        }
    }
}

// The hotel's grounds are hedged on a stone wall as high as a bumper, which stops a car as a wall does; its shrubs,
// and the park's, are leaves alone, which a car drives through.
TEST_F(CityContacts, AHedgeAnswersAsAWallAndAShrubGivesWayOnClearedRoads) {
    const CityLayout& layout = CityLayout::Current();
    const Rect plot = layout.BlockAt(city::OnGround(layout.hotel.building.Center()))->Plot();
    // The hedge is solid where it is drawn, all along the front, but for the gates.
    for (float x = plot.min.x + 3.0f; x < plot.max.x - 3.0f; x += 6.0f) {
        if (layout.gates.Find([&](const Rect& gate) { return city::Grown(gate, 1.0f).Contains({x, plot.min.y}); })) {
            continue;
        }
        const auto hit =
            physics::Raycast({{x, 0.3f, plot.min.y - 2.0f}, kForward}, 4.0f, {.triggers = Triggers::Ignore});
        EXPECT_TRUE(hit && std::abs(hit->point.z - plot.min.y) < 0.05f) << x;
    }

    // Square on from the seafront, over the kerb and the pavement.
    const Vec3 start(plot.Center().x, 0.0f, plot.min.y - 12.0f);
    ASSERT_TRUE(IsClear(start, {{start.x, 0.0f, plot.min.y - 0.5f}}));
    game->Place(start, 0.0f);
    game->Run(0.5f);
    AccelerateTo(25.0f);
    Hold({});
    const Blow blow = Knock(-kForward, kRight);
    Log::Info("into a hedge at {:.0f} km/h: {} sparks, sound at {:.2f}, camera shaken {:.2f} m, rebound {:.1f} m/s",
              blow.speed, blow.sparks, blow.loudness, blow.shake, blow.rebound);
    EXPECT_GT(blow.speed, 20.0f);
    EXPECT_GT(blow.sparks, 0);
    EXPECT_GT(blow.shake, 0.05f);
    EXPECT_GT(blow.rebound, 0.3f);
    EXPECT_EQ(blow.lens, "");
    const float face = Position().z;
    Hold({"S"}, 2.0f);
    EXPECT_LT(Position().z, face - 2.0f) << "held by the hedge";
    Hold({});

    // Each shrub has nothing solid in its leaves. A few, met at 25 km/h on a line that is otherwise clear, are driven
    // through with the throttle down.
    const List<Ref<SceneObject>> shrubs = FindObjects([](const SceneObject& object) { return object.name == "Shrub"; });
    EXPECT_GT(shrubs.Count(), 50);
    int driven = 0;
    for (const Ref<SceneObject>& shrub : shrubs) {
        const Vec3 foot = shrub->GetTransform().Position();
        List<Ref<Collider>> inside;
        EXPECT_EQ(physics::OverlapSphere({foot + kUp * 0.6f, 0.4f}, inside, {.triggers = Triggers::Ignore}), 0)
            << testing::PrintToString(foot) << " holds " << inside.First()->Owner().name;
        if (driven == 3 || foot.y != 0.0f) continue;
        float yaw = 0.0f;
        while (yaw < 360.0f &&
               !IsClear(foot - FromYaw(yaw) * kForward * 16.0f, {foot + FromYaw(yaw) * kForward * 8.0f})) {
            yaw += 45.0f;
        }
        if (yaw >= 360.0f) continue;
        ++driven;
        const Vec3 way = FromYaw(yaw) * kForward;
        game->Place(foot - way * 16.0f, yaw);
        game->Run(0.5f);
        Pilot pilot(*game);
        pilot.Begin({.points = {foot + way * 8.0f}, .speed = 25.0f, .braking = 8.0f});
        float met = 0.0f;
        float least = kInfinity;
        std::string clipped;
        while (pilot.Steer() == Pilot::Status::Driving) {
            game->Step();
            WatchTheLens(clipped);
            if (std::abs(Dot(Position() - foot, way)) > 3.0f) continue;
            if (met == 0.0f) met = Car().speed;
            least = std::min(least, Car().speed);
        }
        pilot.ReleaseKeys();
        Log::Info("through a shrub at {:.0f} km/h: {:.0f} km/h at the least, lens in {}", met, least,
                  clipped.empty() ? "nothing" : clipped);
        EXPECT_GT(met, 20.0f) << testing::PrintToString(foot);
        EXPECT_GT(least, 20.0f) << testing::PrintToString(foot);
        EXPECT_EQ(clipped, "") << testing::PrintToString(foot);
    }
    EXPECT_EQ(driven, 3);
}

// The promenade's cafe tables stand under parasols whose rims a car's roof clears. Backing up to one, and pulling
// away from one with the camera's place in its crown, the camera keeps out of the parasol, and the way behind or the
// table is in sight.
TEST_F(CityContacts, TheCameraKeepsOutOfAParasolBackingUpToOrPullingAwayFromItOnClearedRoads) {
    const List<Ref<SceneObject>> tables =
        FindObjects([](const SceneObject& object) { return object.name == "Cafe table"; });
    int tried = 0;
    for (const Ref<SceneObject>& table : tables) {
        const Vec3 foot = table->GetTransform().Position();
        for (float yaw = 0.0f; yaw < 360.0f && tried < 2; yaw += 45.0f) {
            const Vec3 away = FromYaw(yaw) * kForward;
            if (!IsClear(foot + away * 20.0f, {foot + away * 2.7f})) continue;
            ++tried;
            std::string clipped;
            std::string hidden;
            game->Place(foot + away * 10.0f, yaw);
            game->Run(0.5f);
            Pilot pilot(*game);
            pilot.Begin({.points = {foot + away * 3.4f}, .speed = 6.0f, .reverse = true});
            while (pilot.Steer() == Pilot::Status::Driving) {
                game->Step();
                WatchTheLens(clipped);
                const std::string hider = Car().direction < 0 ? HidesBehind(1.0f) : std::string();
                if (hidden.empty() && hider != table->name) hidden = hider;
            }
            pilot.ReleaseKeys();
            EXPECT_EQ(clipped, "") << "backing up to a table at " << testing::PrintToString(foot);
            EXPECT_EQ(hidden, "") << "backing up to a table at " << testing::PrintToString(foot);

            // Where the camera would hang, behind a car of ordinary size, is under the crown.
            game->Place(foot + away * 5.5f, yaw);
            Hold({}, 1.0f);
            WatchTheLens(clipped);
            pilot.Begin({.points = {foot + away * 20.0f}, .speed = 25.0f});
            while (pilot.Steer() == Pilot::Status::Driving) {
                game->Step();
                WatchTheLens(clipped);
            }
            pilot.ReleaseKeys();
            EXPECT_EQ(clipped, "") << "pulling away from a table at " << testing::PrintToString(foot);
            Log::Info("backed up to and pulled away from a table at {}: lens in {}", testing::PrintToString(foot),
                      clipped.empty() ? "nothing" : clipped);
        }
    }
    EXPECT_EQ(tried, 2);
}

}  // namespace
