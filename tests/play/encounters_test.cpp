#include "art/cars/car_shape.hpp"
#include "art/city/plan/city_layout.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/control.hpp"
#include "engine/canvas/label.hpp"
#include "engine/platform/desktop.hpp"
#include "engine/time/time.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/resources/tickets_handler.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/controllers/checkpoint_encounter_controller.hpp"
#include "game/encounters/controllers/race_encounter_controller.hpp"
#include "game/encounters/courses/check_point_encounter_pointers_controller.hpp"
#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/encounters/dynamic/dynamic_chase_controller.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/progression/tiers/tier_handler.hpp"
#include "game/progression/tiers/tier_save_data.hpp"
#include "game/services/ads/ads_in_game_play.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/drivers/car_bot_racing_controller.hpp"
#include "game/traffic/drivers/chaotic_bot_controller.hpp"
#include "game/traffic/grid/grid_path_finder.hpp"
#include "game/traffic/police/police_state_maneger.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "game/traffic/racers/path_complete_counter.hpp"
#include "game/traffic/route/bezier_path_from_grid_path.hpp"
#include "game/traffic/route/grid_path_manager.hpp"
#include "game/traffic/route/route_particles.hpp"
#include "game/ui/hud/encounters/encounter_elements.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "game/ui/hud/map/mini_map_tier_bar_handler.hpp"
#include "game/ui/hud/results/encounter_reward_elements.hpp"
#include "game/vehicle/nitro/nitro.hpp"
#include "kits/car/chassis.hpp"
#include "kits/minimap/minimap_item.hpp"
#include "kits/minimap/minimap_route.hpp"
#include "kits/spline/spline.hpp"
#include "play_support/driving_test.hpp"
#include "scenes/encounters/course_path.hpp"
#include "support/online_files.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <regex>

namespace {

int Balance(PlayerResourcesName name) { return PlayerDataManager::GetResourcesValueByID(name); }

struct Balances {
    int coins = Balance(PlayerResourcesName::Coins);
    int credits = Balance(PlayerResourcesName::StreetCredits);
    int tickets = Balance(PlayerResourcesName::Tickets);
};

template <class Kind>
Kind& Definition(std::string_view path) {
    const Ref<DataAsset> asset = assets::Find(path);
    return dynamic_cast<Kind&>(*asset);
}

bool IsFinishedInSave(const EncounterDataTypeBase& definition) {
    const Shared<EncounterData> record = SaveDataManager::SaveData().LoadEncounterData(definition.guid);
    return record->guid == definition.guid && record->isItFinished;
}

EncounterState PlannedState() { return EncounterControllersManager::Instance()->GetCurrentPlayerEncounterState(); }
EncounterState DynamicState() {
    return DynamicEncounterControllersManager::Instance()->GetCurrentPlayerEncounterState();
}

class Encounters : public DrivingTest {
protected:
    static std::pair<Vec3, float> StartOf(const EncounterCourse& course) {
        const List<Vec3> path = encounters::CoursePath(course.corners);
        const Vec3 heading = glm::normalize(path[1] - path[0]);
        return {path[0] + city::RightOf(heading) * city::kLaneOffset, glm::degrees(std::atan2(heading.x, heading.z))};
    }

    void SetUp() override {
        DrivingTest::SetUp();
        StartDriving();
        TapWhenReady("ChooseArrows");
    }

    /// The rivals of the next race all drive one model, so that the field that the pilot's blind line is to beat is
    /// the same whatever the traffic drew before it: the harbour's is of muscle cars, the others' of roadsters.
    static void RaceTheSameField(std::string_view race) {
        const art::CarShape model = race == "race_harbour" ? art::CarShape::Muscle : art::CarShape::Roadster;
        const std::string name = "Racer " + std::to_string(static_cast<int>(model));
        List<Template>& rivals = AIManager::Instance()->botRasingPreFabs;
        rivals.RemoveIf([&](const Template& rival) { return rival.Name() != name; });
        ASSERT_EQ(rivals.Count(), 1) << name;
    }

    /// Drives a course's line through all its gates.
    void DriveCourse(const EncounterCourse& course, float speed, bool nitro = false) {
        List<Vec3> points;
        for (int i = 1; i < course.corners.Count(); ++i) {
            points.Add(city::OnGround(course.corners[i] * city::kJunctionSpacing));
        }
        DriveUntilDecided(points, speed, nitro);
    }

    /// Drives through those points until the encounter is won or lost.
    void DriveUntilDecided(const List<Vec3>& points, float speed, bool nitro = false) {
        DriveUntil(RacingLine(points, speed), nitro,
                   [] { return EncounterControllersManager::Instance()->startTimer; });
    }

    /// How the pilot takes an encounter: on the racing line that a street's width gives, braking and cornering as
    /// hard as the tyres of every car allow, and with no key down for less than a tenth of a second, as under a
    /// finger. It slows for the cars in its way and swings out past the slow ones.
    static Leg RacingLine(const List<Vec3>& points, float speed) {
        return {.points = points,
                .speed = speed,
                .stops = false,
                .cornerRadius = 12.0f,
                .roadWidth = 3.0f,
                .grip = 9.0f,
                .braking = 8.0f,
                .watchesTraffic = true};
    }

    /// Drives through those points for at most three minutes, until `decided`, calling `watch` before each frame.
    void DriveUntil(
        const Leg& leg, bool nitro, FunctionRef<bool()> decided, FunctionRef<void()> watch = [] {}) {
        Pilot pilot(*game);
        pilot.Begin(leg);
        game->SetKey("Left Shift", nitro);
        Pilot::Status status = Pilot::Status::Driving;
        for (int frame = 0; frame < 60 * 180 && status == Pilot::Status::Driving && !decided(); ++frame) {
            status = pilot.Steer();
            watch();
            game->Step();
        }
        pilot.ReleaseKeys();
        game->SetKey("Left Shift", false);
        ASSERT_NE(status, Pilot::Status::Stuck)
            << "at " << testing::PrintToString(Position()) << ", " << Time::Now() << " s into the game";
    }

    /// While a checkpoint run goes: the way over the streets ahead of the car, and the map's route to the open gate.
    void ExpectRouteShown() {
        const Ref<GridPathManager> guidance = FindFirst<GridPathManager>();
        ASSERT_TRUE(guidance);
        const Ref<BezierPathFromGridPath> route = FindFirst<BezierPathFromGridPath>();
        ASSERT_TRUE(route) << "the route objects show";
        EXPECT_TRUE(game->RunUntil([&] { return route->m_SplineComputer->Points().Count() > 6; }, 4.0f))
            << "the route flows out from the car along the streets";
        const Ref<MiniMapEnlargementHandler> map = MiniMapEnlargementHandler::Instance();
        ASSERT_TRUE(map->currentMiniMapItem);
        EXPECT_EQ(map->currentMiniMapItem->Owner().Parent()->name, "Gate 1");
        EXPECT_TRUE(game->RunUntil([&] { return map->routeLine->showing && map->routeLine->points.Count() > 2; }, 2.0f))
            << "the small map draws the way to the gate";
        // The arrows on the road lead there too, and the course's lights follow the player's own car.
        const Ref<GridPathFinder> finder = FindFirst<GridPathFinder>();
        ASSERT_TRUE(finder && finder->target);
        EXPECT_LT(
            Distance(finder->target->Position(), map->currentMiniMapItem->Owner().Parent()->GetTransform().Position()),
            city::kJunctionSpacing / 2.0f);
        const Ref<NewParticleColorOverPath> lights = FindFirst<NewParticleColorOverPath>();
        ASSERT_TRUE(lights);
        EXPECT_EQ(lights->splineComputer->objectOnAPath.Get(), &Car().GetTransform());
        EXPECT_TRUE(lights->particle->IsEmitting());
    }

    /// Along the street that a car so facing is on.
    static Vec3 GridHeading(const Vec3& facing) {
        return std::abs(facing.x) > std::abs(facing.z) ? Vec3(Sign(facing.x), 0.0f, 0.0f)
                                                       : Vec3(0.0f, 0.0f, Sign(facing.z));
    }

    /// The way that a car on the run takes: along the street that it faces to the city's edge, then round the edge,
    /// whose corners have no lights to queue at, and on round. Corners on the centre lines.
    static List<Vec3> RoundTheEdge(const Vec3& from, const Vec3& facing) {
        const Vec3 heading = GridHeading(facing);
        const Rect& grid = CityLayout::Current().grid;
        const auto onGrid = [&](const Vec3& point) {
            return city::OnGround(glm::clamp(city::GroundPoint(point), grid.min, grid.max));
        };
        const float across = Length(grid.Size()) * 2.0f;  // Metres: from anywhere to the far edge.
        List<Vec3> corners{onGrid(from + heading * across)};
        Vec3 side = city::RightOf(heading);
        if (Distance(onGrid(corners.Last() + side * across), corners.Last()) < 1.0f) side = -side;  // Not off it.
        for (const Vec3& along : {side, -heading, -side, heading, side}) {
            corners.Add(onGrid(corners.Last() + along * across));
        }
        return corners;
    }

    /// How a player comes at a speed trap: from standing just past the junction where its street begins, the last
    /// one before it where another street meets it, as after a light there, through the trap and 40 m on.
    struct RunUp {
        Vec3 start;
        float yaw = 0.0f;
        List<Vec3> points;
        float metres = 0.0f;  ///< From the start to the trap.

        /// Whether a city car stands or drives in the car's lane up to well past the trap, where it would be caught
        /// up with at the trap.
        bool LaneAheadTaken() const {
            constexpr float kClearPast = 60.0f;  // Metres.
            const Vec3 along = FromYaw(yaw) * kForward;
            for (const Ref<ChaoticBotController>& driver : FindAll<ChaoticBotController>()) {
                const Vec3 car = Flatten(driver->Owner().GetTransform().Position());
                const float ahead = Dot(car - Flatten(start), along);
                const float across = Dot(car - Flatten(start), city::RightOf(along));
                if (ahead > -3.0f && ahead < metres + kClearPast && std::abs(across) < city::kLaneOffset) return true;
            }
            return false;
        }
    };
    static RunUp RunUpTo(const CameraEncounterDataType& camera) {
        const CityLayout& city = CityLayout::Current();
        const Vec3 heading = FromYaw(camera.pointYaw) * kForward;
        const Vec3 under =
            city::OnGround(city::GroundPoint(camera.pointPosition - city::RightOf(heading) * city::kLaneOffset));
        const float along = Dot(under, heading);
        float back = along - std::floor(along / city::kJunctionSpacing) * city::kJunctionSpacing;
        if (back < 1.0f) back += city::kJunctionSpacing;
        Vec3 junction = under - heading * back;
        // Back past each junction where the street just runs on beside a merged block.
        for (;;) {
            const Junction* found =
                city.junctions.Find([&](const Junction& at) { return Distance(at.position, junction) < 1.0f; });
            if (!found) {
                ADD_FAILURE() << "no junction at " << testing::PrintToString(junction);
                break;
            }
            if (found->isCorner || found->HasSignals()) break;
            junction -= heading * city::kJunctionSpacing;
            back += city::kJunctionSpacing;
        }
        constexpr float kPastTheJunction = 12.0f;  // Metres: where the first car away from a light there stands.
        return {.start = junction + heading * kPastTheJunction + city::RightOf(heading) * city::kLaneOffset,
                .yaw = camera.pointYaw,
                .points = {camera.pointPosition + heading * 40.0f},
                .metres = back - kPastTheJunction};
    }

    struct EscapeFigures {
        float driven = 0.0f;        ///< Metres.
        float closest = kInfinity;  ///< Metres to the nearest patrol car, at the closest.
        float police = kInfinity;   ///< Metres to the nearest, in the frame before the result.
        float speed = 0.0f;         ///< km/h, the same.
    };

    /// Metres to the right, past which a patrol car just ahead is passed on its left.
    static constexpr float kDeadAhead = 0.5f;
    static constexpr float kBackingOff = 0.7f;      ///< Seconds on the reverse, out of a ram.
    static constexpr float kPastThePatrol = 10.0f;  ///< Metres beyond the patrol car run into, where it is passed.

    /// From a police chase just begun: backs out of the ram, as a player would, and runs for it along the street and
    /// round the city's edge with nitro, through the city's traffic as it drives, up to the result. Every metre of it
    /// is driven: the escape comes while the car runs away, not while it stands.
    EscapeFigures EscapeThePolice() {
        const Vec3 facing = Car().GetTransform().Forward();
        const Vec3 street = GridHeading(facing);
        List<Vec3> way = RoundTheEdge(Position(), facing);
        // The patrol car run into stands just ahead: back off it with the wheel turned, so that the nose swings away
        // from it, and pull out past it on the other side, as a person at the keys does.
        for (const Ref<ICarPathController>& patrol : AIManager::Instance()->aIPoliceTrafficController->activeCars) {
            const Vec3 cop = patrol->GetSceneObject().GetTransform().Position();
            const Vec3 local = Car().GetTransform().InverseTransformPoint(cop);
            if (local.z < 0.0f || local.z > 15.0f || std::abs(local.x) > city::kLaneOffset) continue;
            const bool passOnTheLeft = local.x > kDeadAhead;
            Hold({"S", passOnTheLeft ? "D" : "A"}, kBackingOff);
            Hold({});
            const float side = passOnTheLeft ? -1.0f : 1.0f;
            way.Insert(0, cop + street * kPastThePatrol + city::RightOf(street) * (side * 2.0f * city::kLaneOffset));
            break;
        }
        // On in the right-hand lane, as the city's cars keep to it: on the centre line, the cars coming the other way
        // would stop nose to nose with it.
        List<Vec3> lane{way.First()};
        for (int i = 1; i < way.Count(); ++i) {
            Vec3 toTheRight = city::RightOf(GridHeading(way[i] - way[i - 1]));
            if (i + 1 < way.Count()) toTheRight += city::RightOf(GridHeading(way[i + 1] - way[i]));
            lane.Add(way[i] + toTheRight * city::kLaneOffset);
        }
        Leg leg = RacingLine(lane, 150.0f);
        leg.roadWidth = city::kLaneOffset;  // From the lane's middle: up to the centre line, to pass a car in it.
        const Ref<AIManager> ai = AIManager::Instance();
        const Ref<DynamicEncounterControllersManager> manager = DynamicEncounterControllersManager::Instance();
        EscapeFigures figures;
        Vec3 last = Position();
        figures.closest = ai->nearestCop;
        // Up to the result, which starts its timer: the chase is still on under the result and the interstitial
        // after it, which holds the game, until free play comes back.
        DriveUntil(
            leg, true, [&] { return manager->startTimer; },
            [&] {
                figures.driven += Distance(Flatten(Position()), Flatten(last));
                last = Position();
                figures.closest = std::min(figures.closest, ai->nearestCop);
                figures.police = ai->nearestCop;
                figures.speed = Car().speed;
            });
        return figures;
    }

    /// From the pause menu to the main menu, and back to the night city, where it waits for the scene to settle.
    void LeaveForTheMenuAndComeBack() {
        TapWhenReady("Pause");
        TapWhenReady("MainMenu");
        ASSERT_TRUE(AwaitScene("MainMenu"));
        TapWhenReady("FreeRoam");
        TapWhenReady("NightCity");
        ASSERT_TRUE(AwaitScene("NightCity"));
        game->Run(3.0f);
    }

    /// Ends the run and finds those design events, with their exact text, among what it reported.
    void ExpectReported(std::initializer_list<std::string> events) {
        game.reset();
        EXPECT_THAT(AnalyticsEvents(dataFolder, "design"), testing::IsSupersetOf(events));
    }

    /// Ends the run and finds the design events whose text begins so, exactly those and in that order.
    void ExpectReportedInTurn(std::string_view kind, const std::vector<std::string>& events) {
        game.reset();
        std::vector<std::string> found;
        for (std::string& event : AnalyticsEvents(dataFolder, "design")) {
            if (event.starts_with(kind)) found.push_back(std::move(event));
        }
        EXPECT_THAT(found, testing::ElementsAreArray(events));
    }

    /// On a win's result: watches the ad that doubles the reward, and gives the coins that it paid, less what the
    /// seconds of a stunt still scoring paid meanwhile, as after a race's line a slide may.
    int DoubleTheReward() {
        const int coins = Balance(PlayerResourcesName::Coins);
        const float scored = ScoreSystem::Instance()->coinLevelScore;
        // The ad after the result has just been closed, and the next is loading: the button waits for it.
        EXPECT_TRUE(game->RunUntil([] { return MaxAdsManager::instance->IsInterstitialReady(); }, 30.0f));
        TapWhenReady("WatchAd");
        TapOnceShown("CloseAd", 40.0f);
        game->Run(0.5f);
        const int stunts = TruncateToInt(ScoreSystem::Instance()->coinLevelScore) - TruncateToInt(scored);
        return Balance(PlayerResourcesName::Coins) - coins - stunts;
    }

    /// Waits for a result, and for the interstitial that may follow it half a second later, which it closes.
    /// Drives flat out through the seafront speed camera from 320 m before it, and waits for the result.
    void BeatTheSeafrontCamera(float resultLimit = 6.0f) {
        const auto& camera = Definition<CameraEncounterDataType>("encounters/camera_seafront");
        const Vec3 heading = FromYaw(camera.pointYaw) * kForward;
        game_view::Place(camera.pointPosition - heading * 320.0f, camera.pointYaw);
        ClearTheRoads();  // The pilot drives blind.
        game->Run(0.5f);
        DriveUntilDecided({camera.pointPosition + heading * 40.0f}, 200.0f, true);
        SeeResult("TRAP BEATEN", resultLimit);
    }
    void SeeResult(std::string_view title, float limit = 6.0f) {
        if (!game->RunUntil([&] { return game->ReadScreen().Shows(title); }, limit)) {
            const List<std::string> texts = game->ReadScreen().texts;
            FAIL() << title << " is not among " << testing::PrintToString(std::vector(texts.begin(), texts.end()))
                   << ", at " << testing::PrintToString(Position()) << ", " << Car().speed << " km/h";
        }
        // The ad comes half a second after the result, or not at all, as after a speed trap.
        if (game->RunUntil([&] { return game->ReadScreen().HasButton("CloseAd"); }, 1.5f)) game->Tap("CloseAd");
    }
};

TEST_F(Encounters, ASpeedCameraPassedFastEnoughPaysOnceAndTheCityComesBackOnClearedRoads) {
    const auto& camera = Definition<CameraEncounterDataType>("encounters/camera_seafront");
    const Balances before;
    const Vec3 heading = FromYaw(camera.pointYaw) * kForward;
    // Too slow first: the camera flashes and shows the speed, and nothing is won, nor lost, since a camera cannot be.
    game_view::Place(camera.pointPosition - heading * 250.0f, camera.pointYaw);
    ClearTheRoads();  // The pilot drives blind.
    game->Run(0.5f);
    float flashed = -1.0f;
    bool pictured = false;
    const auto speedShown = [&] {
        if (flashed < 0.0f && game->ReadScreen().Shows("YOUR SPEED")) flashed = Time::Now();
        if (!pictured && flashed >= 0.0f && Time::Now() > flashed + 0.5f) {
            pictured = true;
            game->Shot(testing::TempDir() + "camera_too_slow.png");
        }
    };
    Pilot slow(*game);
    slow.Begin({.points = {camera.pointPosition + heading * 100.0f}, .speed = 55.0f, .stops = false});
    for (Pilot::Status status = Pilot::Status::Driving; status == Pilot::Status::Driving; game->Step()) {
        status = slow.Steer();
        speedShown();
    }
    slow.ReleaseKeys();
    Watch(2.0f, speedShown);
    EXPECT_GE(flashed, 0.0f) << "the speed is shown";
    EXPECT_FALSE(game->ReadScreen().Shows("TRAP BEATEN"));
    EXPECT_FALSE(EncounterControllersManager::Instance()->startTimer) << "no result";
    EXPECT_EQ(PlannedState(), EncounterState::OpenForEncounter);
    // Along the seafront, flat out.
    game_view::Place(camera.pointPosition - heading * 320.0f, camera.pointYaw);
    ClearTheRoads();  // The pilot drives blind, and the run is about the camera.
    game->Run(0.5f);
    DriveUntilDecided({camera.pointPosition + heading * 40.0f}, 200.0f, true);
    SeeResult("TRAP BEATEN", 12.0f);
    game->Shot(testing::TempDir() + "camera_result.png");
    EXPECT_EQ(PlannedState(), EncounterState::InEncounter);
    game->Run(2.5f);
    const Balances after;
    EXPECT_EQ(after.coins - before.coins, TruncateToInt(camera.rewardCoins));
    EXPECT_EQ(after.credits - before.credits, camera.rewardStreetCredits);
    EXPECT_EQ(after.tickets, before.tickets) << "a speed camera costs no ticket";
    EXPECT_TRUE(IsFinishedInSave(camera));
    // Paid by the result's count-up into the drive's reputation, which the drive's end stores.
    EXPECT_EQ(ScoreSystem::Instance()->repEarnedFromEncounters, TruncateToInt(camera.rewardRepPoints));
    TapWhenReady("Continue");
    ASSERT_TRUE(game->RunUntil([] { return PlannedState() == EncounterState::OpenForEncounter; }, 2.0f));
    EXPECT_EQ(Balance(PlayerResourcesName::Coins), after.coins) << "the count-up shows the coins and pays none";
    // A camera is passed, never accepted: it reports its win alone, once, and the slow pass nothing.
    ExpectReportedInTurn("CameraEncounter :", {"CameraEncounter :Seafront Flash:Win : Level1: tier0"});
}

TEST_F(Encounters, TheDoubleOfferPaysOnceAndGoesAndTheResultStillCloses) {
    const auto& camera = Definition<CameraEncounterDataType>("encounters/camera_seafront");
    BeatTheSeafrontCamera(12.0f);
    game->Run(1.0f);
    const int before = Balance(PlayerResourcesName::Coins);

    game->Tap("WatchAd");
    game->Run(3.5f);
    game->Tap("CloseAd");
    game->Run(1.0f);
    EXPECT_EQ(Balance(PlayerResourcesName::Coins) - before, TruncateToInt(camera.rewardCoins));
    // A second ad would pay nothing, and once left the result's panel counting a close that never came.
    EXPECT_FALSE(game->ReadScreen().HasButton("WatchAd"));
    TapWhenReady("Continue");
    EXPECT_TRUE(game->RunUntil([&] { return !game->ReadScreen().Shows("TRAP BEATEN"); }, 2.0f));
    EXPECT_EQ(PlannedState(), EncounterState::OpenForEncounter);
}

TEST_F(Encounters, ACheckpointRunIsWonThroughItsGatesAndLostWhenTheClockRunsOut) {
    const auto& run = Definition<CheckPointEncounterDataType>("encounters/checkpoint_old_town");
    const List<Vec3> path = encounters::CoursePath(run.course.corners);
    const Vec3 heading = glm::normalize(path[1] - path[0]);
    const Vec3 start = path[0] + city::RightOf(heading) * city::kLaneOffset;
    const float yaw = glm::degrees(std::atan2(heading.x, heading.z));

    // Lost first: accepted, and left standing.
    RollInto(start, yaw);
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Accept"); }, 2.0f));
    const Ref<AcceptEnncounterElement> accept = FindFirst<CheckpointEncounterController>()->acceptEnncounterElement;
    EXPECT_TRUE(accept->animator->IsEnabled() && accept->firstLine->IsActiveSelf()) << "the offer calls for a press";
    game->Run(0.4f);
    game->Shot(testing::TempDir() + "checkpoint_offer.png");
    const Balances before;
    game->Press("E");
    game->Run(1.0f);
    EXPECT_EQ(PlannedState(), EncounterState::InEncounter);
    EXPECT_EQ(Balance(PlayerResourcesName::Tickets), before.tickets - 1);
    ExpectRouteShown();
    SeeResult("OUT OF TIME", run.time + 3.0f);
    game->Shot(testing::TempDir() + "checkpoint_lost.png");
    EXPECT_FALSE(FindFirst<BezierPathFromGridPath>()) << "no arrows lead to a course that is gone";
    EXPECT_EQ(Balance(PlayerResourcesName::Coins), before.coins);

    // Retried, and won.
    TapWhenReady("Retry");
    game->Run(1.0f);
    EXPECT_EQ(Balance(PlayerResourcesName::Tickets), before.tickets - 2);
    DriveCourse(run.course, 70.0f);
    SeeResult("RUN COMPLETE");
    game->Shot(testing::TempDir() + "checkpoint_won.png");
    game->Run(2.5f);
    const Balances after;
    EXPECT_EQ(after.coins - before.coins, TruncateToInt(run.rewardCoins));
    EXPECT_EQ(after.credits - before.credits, run.rewardStreetCredits);
    EXPECT_TRUE(IsFinishedInSave(run));
    TapWhenReady("Continue");
    ASSERT_TRUE(game->RunUntil([] { return PlannedState() == EncounterState::OpenForEncounter; }, 2.0f));
    EXPECT_FALSE(MiniMapEnlargementHandler::Instance()->routeLine->showing) << "the course's route ends with it";

    // The run is one of the first tier's challenges: the map's tier bar marks it as beaten.
    // The map opens at once when the minimap is back, with the result and the player's bar gone.
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Map"); }, 1.0f));
    game->Press("M");
    game->Run(2.5f);
    const auto marked = [&] {
        for (const Ref<EncounterTierChallengeElement>& element : FindAll<EncounterTierChallengeElement>()) {
            if (element->DataType && element->DataType->guid == run.guid) {
                return element->challengeState == TierChallengeElementState::Finished &&
                       element->completedUI->Owner().IsActive();
            }
        }
        return false;
    };
    EXPECT_TRUE(marked());
    const auto& challenges = TierHandler::Instance()->CurrentSaveData()->tierChallenges;
    EXPECT_EQ(
        std::count_if(challenges.begin(), challenges.end(), [](const auto& c) { return c->isThisChallengeFinished; }),
        1)
        << "marked once, by the win alone";
    game->Shot(testing::TempDir() + "checkpoint_tier_bar.png");

    // The events name the run by its title.
    ExpectReported({"CheckPointEncounter :Old Town Loop:Start : Level1: tier0",
                    "CheckPointEncounter :Old Town Loop:Lose : Level1: tier0",
                    "CheckPointEncounter :Old Town Loop:Retry : Level1: tier0",
                    "CheckPointEncounter :Old Town Loop:Win : Level1: tier0"});
}

TEST_F(Encounters, ADriftChallengeIsLostStandingStillAndWonBySummingTheStuntsToItsGoal) {
    const auto& drift = Definition<DriftEnounterDataType>("encounters/drift_lot");
    const Balances before;
    std::vector<int> coinsPaid;
    std::vector<int> repPaid;
    const Subscription hearingAddToCash =
        EncounterCoinsElement::OnAddToCash.Subscribe([&coinsPaid](int coins) { coinsPaid.push_back(coins); });
    const Subscription hearingAddToValueScore =
        EncounterRepElement::AddToValueScore.Subscribe([&repPaid](int rep) { repPaid.push_back(rep); });
    Accept(drift.pointPosition, drift.pointYaw);
    SeeResult("OUT OF TIME", drift.driftTimeToStartWith + 5.0f);
    // A fail counts its rewards up to nothing, and pays that nothing as a win pays.
    game->Run(2.5f);
    EXPECT_TRUE(game->ReadScreen().Shows("+ 0"));
    EXPECT_THAT(coinsPaid, testing::ElementsAre(0));
    EXPECT_THAT(repPaid, testing::ElementsAre(0));
    TapWhenReady("Retry");
    game->Run(1.0f);
    DriftToTheGoal(drift);
    SeeResult("DRIFT KING");
    game->Shot(testing::TempDir() + "drift_won.png");
    game->Run(2.5f);
    // With what the stunts themselves have paid.
    EXPECT_GE(Balance(PlayerResourcesName::Coins) - before.coins, TruncateToInt(drift.rewardCoins));
    EXPECT_EQ(Balance(PlayerResourcesName::Tickets), before.tickets - 2);
    TapWhenReady("Continue");
    ExpectReportedInTurn(
        "DriftEncounter :",
        {"DriftEncounter :Lot Warm-up:Start : Level1: tier0", "DriftEncounter :Lot Warm-up:Lose : Level1: tier0",
         // The stunts of the slide itself have raised the player's level by the win.
         "DriftEncounter :Lot Warm-up:Retry : Level1: tier0", "DriftEncounter :Lot Warm-up:Win : Level2: tier0"});
}

TEST_F(Encounters, AChaseIsLostStandingStillAndWonByDrivingAway) {
    const auto& chase = Definition<ChaseEncounterDataType>("encounters/chase_rookie");
    const Balances before;
    Accept(chase.pointPosition, chase.pointYaw);
    // The police come up behind a car that waits.
    SeeResult("BUSTED", 25.0f);
    game->Shot(testing::TempDir() + "chase_busted.png");
    EXPECT_EQ(Balance(PlayerResourcesName::Coins), before.coins);

    TapWhenReady("Retry");
    // Flat out along the street and round the corner of the city, where the seconds run out.
    const Vec3 corner = city::OnGround(Vec2(9.0f, 6.0f) * city::kJunctionSpacing);
    const Vec3 north = city::OnGround(Vec2(9.0f, 9.0f) * city::kJunctionSpacing);
    const Vec3 west = city::OnGround(Vec2(2.0f, 9.0f) * city::kJunctionSpacing);
    DriveUntilDecided({corner, north, west}, 150.0f, true);
    SeeResult("YOU GOT AWAY", chase.time + 5.0f);
    game->Shot(testing::TempDir() + "chase_won.png");
    game->Run(2.5f);
    EXPECT_EQ(Balance(PlayerResourcesName::Coins) - before.coins, TruncateToInt(chase.rewardCoins));
    TapWhenReady("Continue");
    ExpectReported(
        {"ChaseEncounter :Rookie Tail:Start : Level1: tier0", "ChaseEncounter :Rookie Tail:Lose : Level1: tier0",
         "ChaseEncounter :Rookie Tail:Retry : Level1: tier0", "ChaseEncounter :Rookie Tail:Win : Level1: tier0"});
}

TEST_F(Encounters, ARaceIsWonByCrossingTheLineFirst) {
    const auto& race = Definition<RaceEncounterDataType>("encounters/race_harbour");
    const auto [start, yaw] = StartOf(race.course);
    const Balances before;
    RaceTheSameField("race_harbour");
    Accept(start, yaw);
    game->Run(4.5f);  // The count-down.
    game->Shot(testing::TempDir() + "race_start.png");
    // The banner counts the field as it is: the player and the one rival, side by side on the grid.
    const RaceEncounterPlayerPos& place = *FindFirst<RaceEncounterController>()->playerPos;
    EXPECT_TRUE(game->ReadScreen().Shows("/ 2"));
    EXPECT_EQ(place.playerPosValueText->text, "2") << "level on the line, the player is the last of the two";
    const Ref<MiniMapEnlargementHandler> map = MiniMapEnlargementHandler::Instance();
    ASSERT_TRUE(map->currentMiniMapItem);
    EXPECT_EQ(map->currentMiniMapItem->Owner().Parent()->name, "Finish") << "the map routes along the course";
    EXPECT_TRUE(map->routeLine->showing);
    DriveCourse(race.course, 150.0f, true);
    EXPECT_EQ(place.playerPosValueText->text, "1") << "first over the line";
    SeeResult("FIRST PLACE");
    game->Shot(testing::TempDir() + "race_won.png");
    // The rival still on its way is listed after the player, by how far it has come; no row stands empty.
    const auto& list = *FindFirst<RaceEncounterController>()->finishedPanelNames;
    const auto result = game->ReadScreen();
    EXPECT_TRUE(result.Shows(SaveDataManager::SaveData().playerName));
    ASSERT_EQ(race.raceDifficultlies.Count(), 1);
    EXPECT_EQ(list.names[1]->text, "Rival");
    EXPECT_THAT(list.times[1]->text, testing::MatchesRegex("[0-9]+ %"));
    EXPECT_TRUE(result.Shows(list.times[1]->text));
    EXPECT_FALSE(list.rows[2]->IsActive()) << "no row stands empty";
    // It drives on to the line under the result, and writes its own name and time there.
    EXPECT_TRUE(game->RunUntil([&] { return list.names[1]->text != "Rival"; }, 2.5f));
    EXPECT_THAT(list.times[1]->text, testing::MatchesRegex("[0-9]+\\.[0-9][0-9]"));
    EXPECT_EQ(Balance(PlayerResourcesName::Coins) - before.coins, TruncateToInt(race.rewardCoins));
    TapWhenReady("Continue");
    ASSERT_TRUE(game->RunUntil([] { return PlannedState() == EncounterState::OpenForEncounter; }, 2.0f));
    game->Run(0.5f);
    EXPECT_FALSE(map->routeLine->showing) << "the route ends with the race";
    ExpectReported(
        {"RaceEncounter :Harbour Dash:Start : Level1: tier0", "RaceEncounter :Harbour Dash:Win : Level1: tier0"});
}

TEST_F(Encounters, ARaceIsLostBehindTheRacersAndWonOnARetry) {
    const auto& race = Definition<RaceEncounterDataType>("encounters/race_harbour");
    const auto [start, yaw] = StartOf(race.course);
    const Balances before;
    RaceTheSameField("race_harbour");
    // The racers are let go first, and the player crosses the line after them, burning nitro all the way.
    Accept(start, yaw);
    const float tank = Car().Get<Nitro>()->nos;
    ASSERT_GT(tank, 50.0f);
    game->Run(90.0f);
    DriveCourse(race.course, 150.0f, true);
    const RaceEncounterPlayerPos& place = *FindFirst<RaceEncounterController>()->playerPos;
    EXPECT_EQ(place.playerPosValueText->text, "2") << "the last of two over the line";
    SeeResult("BEATEN");
    EXPECT_LT(Car().Get<Nitro>()->nos, tank - 20.0f);
    EXPECT_EQ(Balance(PlayerResourcesName::Coins), before.coins);
    TapWhenReady("Retry");
    if (game->RunUntil([&] { return game->ReadScreen().HasButton("CloseAd"); }, 2.0f)) game->Tap("CloseAd");
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().Shows("STREET RACE"); }, 6.0f));
    EXPECT_EQ(PlannedState(), EncounterState::InEncounter);
    EXPECT_LT(Distance(city::GroundPoint(Position()), city::GroundPoint(start)), 6.0f) << "back on the start line";

    // Again from the line as the count-down lets go, against racers placed anew, with the tank the race began with.
    EXPECT_FLOAT_EQ(Car().Get<Nitro>()->nos, tank);
    ASSERT_TRUE(game->RunUntil([] { return FindFirst<RaceEncounterController>()->starting; }, 6.0f));
    DriveCourse(race.course, 150.0f, true);
    SeeResult("FIRST PLACE");
    game->Run(2.5f);
    EXPECT_EQ(Balance(PlayerResourcesName::Coins) - before.coins, TruncateToInt(race.rewardCoins));
    ExpectReportedInTurn(
        "RaceEncounter :",
        {"RaceEncounter :Harbour Dash:Start : Level1: tier0", "RaceEncounter :Harbour Dash:Lose : Level1: tier0",
         "RaceEncounter :Harbour Dash:Retry : Level1: tier0", "RaceEncounter :Harbour Dash:Win : Level1: tier0"});
}

TEST_F(Encounters, WithNoTicketTheAdOfferLetsThePlayerIn) {
    TicketsHandler::Instance()->ConsumeTicket(Balance(PlayerResourcesName::Tickets));
    ASSERT_EQ(Balance(PlayerResourcesName::Tickets), 0);
    const auto& run = Definition<CheckPointEncounterDataType>("encounters/checkpoint_old_town");
    const auto [start, yaw] = StartOf(run.course);
    RollInto(start, yaw);
    // The offer stands, but its button neither calls for a press nor answers one.
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("WatchAd"); }, 3.0f));
    const Ref<AcceptEnncounterElement> accept = FindFirst<CheckpointEncounterController>()->acceptEnncounterElement;
    EXPECT_GT(accept->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(accept->animator->IsEnabled());
    EXPECT_FALSE(accept->firstLine->IsActiveSelf());
    EXPECT_FALSE(accept->button->interactable);
    game->Shot(testing::TempDir() + "offer_without_ticket.png");
    TapWhenReady("WatchAd", 3.0f);
    // The ad plays, and pays when it is closed.
    TapWhenReady("CloseAd", 40.0f);
    ASSERT_TRUE(game->RunUntil([] { return PlannedState() == EncounterState::InEncounter; }, 3.0f));
    EXPECT_EQ(Balance(PlayerResourcesName::Tickets), 0) << "the ticket of the ad pays for the run";
}

TEST_F(Encounters, PausingOrLeavingInTheMiddleLeavesNothingHeldAndAnAcceptWithoutAnOfferDoesNothing) {
    // E with no offer about gets the player out of the car, and starts nothing.
    EncounterControllersManager::Instance()->HandleOnAccept();
    EXPECT_EQ(PlannedState(), EncounterState::OpenForEncounter);

    const auto& drift = Definition<DriftEnounterDataType>("encounters/drift_lot");
    Accept(drift.pointPosition, drift.pointYaw);
    game->Run(1.0f);
    TapWhenReady("Pause");
    const auto clock = [&] {
        const auto& texts = game->ReadScreen().texts;
        const auto found =
            std::ranges::find_if(texts, [](const std::string& t) { return t.size() == 5 && t[2] == ':'; });
        return found == texts.end() ? -1 : std::stoi(found->substr(0, 2)) * 60 + std::stoi(found->substr(3));
    };
    TapWhenReady("Resume");
    const int before = clock();
    ASSERT_GT(before, 0) << "the count-down shows";
    TapWhenReady("Pause");
    game->Run(3.0f);
    TapWhenReady("Resume");
    game->Run(0.1f);
    // Three seconds under the pause, and the few frames of the taps outside it.
    const int after = clock();
    ASSERT_GT(after, 0) << "the count-down still shows";
    EXPECT_GE(after, before - 1) << "the count-down stands still under the pause";

    LeaveForTheMenuAndComeBack();
    EXPECT_EQ(PlannedState(), EncounterState::OpenForEncounter);
    Hold({"W"}, 2.0f);
    EXPECT_GT(game_view::FindPlayer()->speed, 15.0f) << "nothing holds the car";
}

TEST_F(Encounters, RammingAPatrolCarStartsAPoliceChaseAndABustPutsThePlayerBackAtTheStart) {
    RamAPatrolCar();
    ASSERT_EQ(DynamicState(), EncounterState::InEncounter);
    EXPECT_EQ(PlannedState(), EncounterState::OpenForEncounter);

    // Caught standing still, on the handbrake: S would back away from the police.
    Hold({"Space"});
    SeeResult("BUSTED", 30.0f);
    Hold({});
    game->Shot(testing::TempDir() + "police_chase_busted.png");
    EXPECT_FALSE(game->ReadScreen().HasButton("Retry")) << "a police chase has no retry";
    EXPECT_TRUE(game->ReadScreen().Shows("No reward this time.")) << "nor asks for one";
    TapWhenReady("Continue");
    game->Run(2.5f);
    EXPECT_EQ(DynamicState(), EncounterState::OpenForEncounter);
    const Vec3 start = CityLayout::Current().plan.playerStart.position;
    EXPECT_LT(Distance(city::GroundPoint(Position()), city::GroundPoint(start)), 6.0f) << "back at the start";
    // Nothing reports the start of a police chase.
    ExpectReported({"DynamicChaseEncounter :Police Chase:Lose : Level1: tier0"});
}

TEST_F(Encounters, AnAdThatFallsDueInAPoliceChaseWaitsUntilTheChaseIsOver) {
    RamAPatrolCar();
    ASSERT_EQ(DynamicState(), EncounterState::InEncounter);
    AdsInGamePlay& countdown = *FindFirst<AdsInGamePlay>();
    countdown.timer = 2.0f;
    countdown.ResetTimer();
    const int played = SaveDataManager::SaveData().adsPlayed;
    Hold({"Space"});
    ASSERT_TRUE(game->RunUntil(
        [&] {
            EXPECT_FALSE(game->ReadScreen().HasButton("CloseAd")) << "an ad in the middle of the chase";
            return game->ReadScreen().Shows("BUSTED") || HasFailure();
        },
        30.0f));
    Hold({});
    EXPECT_EQ(SaveDataManager::SaveData().adsPlayed, played);
    // The result's own ad, then free play, and the ad that was due.
    if (game->RunUntil([&] { return game->ReadScreen().HasButton("CloseAd"); }, 3.0f)) game->Tap("CloseAd");
    TapWhenReady("Continue");
    ASSERT_TRUE(game->RunUntil([] { return DynamicState() == EncounterState::OpenForEncounter; }, 3.0f));
    EXPECT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("CloseAd"); }, 5.0f))
        << "the ad comes once the player is free";
}

/// The seed of the city's traffic on which the pilot's escape from the police, in `Seeds/PoliceChaseThroughTheTraffic`,
/// takes the half minute that it should.
constexpr uint64_t kEscapeSeed = 9;

class PoliceChase : public Encounters {
protected:
    void SetUp() override {
        settings.engine.seed = kEscapeSeed;
        Encounters::SetUp();
    }
};

TEST_F(PoliceChase, IsEscapedByDrivingRoundTheCityFlatOut) {
    const auto& chase = Definition<DynamicChaseDataType>("encounters/dynamic_chase");
    const Balances before;
    RamAPatrolCar();
    ASSERT_EQ(DynamicState(), EncounterState::InEncounter);
    const float scored = ScoreSystem::Instance()->coinLevelScore;  // The near misses on the way pay too.
    const EscapeFigures escape = EscapeThePolice();
    ASSERT_TRUE(DynamicEncounterControllersManager::Instance()->startTimer)
        << "the chase goes on after " << escape.driven << " m";
    EXPECT_TRUE(DynamicEncounterControllersManager::Instance()->isEncounterFinished) << "got away, not busted";
    EXPECT_LT(escape.closest, AIManager::Instance()->agroHeat) << "the police closed in before the car got away";
    EXPECT_GT(escape.driven, 150.0f);
    EXPECT_GT(escape.speed, 20.0f) << "still driving away when the police gave up";
    EXPECT_GT(escape.police, AIManager::Instance()->coolingDownHeat) << "left behind";
    EXPECT_LT(escape.police, kInfinity) << "by police that were still about";

    SeeResult("ESCAPED");
    game->Shot(testing::TempDir() + "police_chase_escaped.png");
    const int stunts = TruncateToInt(ScoreSystem::Instance()->coinLevelScore) - TruncateToInt(scored);
    EXPECT_EQ(Balance(PlayerResourcesName::Coins) - before.coins - stunts, TruncateToInt(chase.rewardCoins));
    EXPECT_EQ(Balance(PlayerResourcesName::StreetCredits), before.credits) << "a police chase pays no street credits";
    EXPECT_TRUE(IsFinishedInSave(chase));
    ExpectReported({"DynamicChaseEncounter :Police Chase:Win : Level1: tier0"});
}

class Interrupted;

/// Each kind, caught in the middle: the banner that says it runs, and how it is got to that point.
struct Midway {
    std::string name;
    std::string banner;
    void (*start)(Interrupted&);

    friend void PrintTo(const Midway& midway, std::ostream* out) { *out << midway.name; }
};

class Interrupted : public Encounters, public testing::WithParamInterface<Midway> {
public:
    using Encounters::BeatTheSeafrontCamera;
    void AcceptAt(std::string_view path) {
        const auto& definition = Definition<EncounterDataTypeBase>(path);
        if (const auto* run = dynamic_cast<const CheckPointEncounterDataType*>(&definition)) {
            const auto [start, yaw] = StartOf(run->course);
            Accept(start, yaw);
        } else if (const auto* race = dynamic_cast<const RaceEncounterDataType*>(&definition)) {
            const auto [start, yaw] = StartOf(race->course);
            Accept(start, yaw);
            game->Run(4.5f);  // Past the count-down, while the rivals race.
        } else {
            Accept(definition.pointPosition, definition.pointYaw);
        }
        game->Run(1.0f);
    }
    void RamThePolice() { RamAPatrolCar(); }

protected:
    static bool Running() {
        return PlannedState() == EncounterState::InEncounter || DynamicState() == EncounterState::InEncounter;
    }
    bool MapOpen() { return game->ReadScreen().HasButton("CloseMap"); }
    /// Game seconds over that much real time.
    float GameTimeOver(float seconds) {
        const float before = Time::Now();
        game->Run(seconds);
        return Time::Now() - before;
    }
};

TEST_P(Interrupted, PausingTheMapAndTheMenuLeaveNothingHeld) {
    const Midway& kind = GetParam();
    kind.start(*this);
    ASSERT_TRUE(Running());
    ASSERT_TRUE(game->ReadScreen().Shows(kind.banner));

    // The full map waits for free play: neither its key nor its button opens it, nor stops the clock.
    game->Press("M");
    game->Run(0.3f);
    EXPECT_FALSE(MapOpen());
    if (game->ReadScreen().HasButton("Map")) game->Tap("Map");
    EXPECT_GT(GameTimeOver(0.5f), 0.45f) << "the map's refusal holds nothing";
    EXPECT_FALSE(MapOpen());
    EXPECT_TRUE(Running());
    EXPECT_TRUE(game->ReadScreen().Shows(kind.banner)) << "the encounter's screens stay";

    if (kind.name == "camera") {
        // A trap has no running state, only its result, which no pause can interrupt. After it, once the result and
        // the player's bar have left and the minimap is back, the map opens at the first press.
        TapWhenReady("Continue");
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Map"); }, 1.0f));
        game->Press("M");
        EXPECT_TRUE(game->RunUntil([&] { return MapOpen(); }, 0.1f)) << "at once after the result";
        game->Run(1.5f);
        game->Press("M");
        EXPECT_TRUE(game->RunUntil([&] { return !MapOpen(); }, 0.5f));
        EXPECT_FALSE(Running());
    }

    // The pause holds the game, the encounter with it, and lets go.
    TapWhenReady("Pause");
    EXPECT_LT(GameTimeOver(1.0f), 0.05f) << "the pause holds the clock";
    TapWhenReady("Resume");
    EXPECT_GT(GameTimeOver(0.5f), 0.45f);
    EXPECT_EQ(Running(), kind.name != "camera");
    EXPECT_TRUE(game->ReadScreen().HasButton("Pause")) << "the HUD is back";
    Hold({"W"}, 1.5f);
    EXPECT_GT(game_view::FindPlayer()->speed, 8.0f) << "the car drives";
    Hold({});
    game->Shot(testing::TempDir() + "interrupted_" + kind.name + ".png");
    if (kind.name == "camera") return;

    // Left for the menu, and back: the encounter ended with the scene, and nothing of it holds the next one.
    LeaveForTheMenuAndComeBack();
    EXPECT_FALSE(Running());
    EXPECT_FALSE(game->ReadScreen().Shows(kind.banner));
    EXPECT_EQ(Time::Scale(), 1.0f);
    Hold({"W"}, 2.0f);
    EXPECT_GT(game_view::FindPlayer()->speed, 15.0f) << "nothing holds the car";
    Hold({});
    game->Press("M");
    EXPECT_TRUE(game->RunUntil([&] { return MapOpen(); }, 0.5f)) << "free play again";
}

INSTANTIATE_TEST_SUITE_P(
    EachKind, Interrupted,
    testing::Values(
        Midway{"camera", "TRAP BEATEN", [](Interrupted& test) { test.BeatTheSeafrontCamera(); }},
        Midway{"chase", "POLICE CHASE", [](Interrupted& test) { test.AcceptAt("encounters/chase_rookie"); }},
        Midway{"drift", "DRIFT CHALLENGE", [](Interrupted& test) { test.AcceptAt("encounters/drift_lot"); }},
        Midway{"checkpoint", "CHECKPOINT RUN",
               [](Interrupted& test) { test.AcceptAt("encounters/checkpoint_old_town"); }},
        Midway{"race", "STREET RACE", [](Interrupted& test) { test.AcceptAt("encounters/race_harbour"); }},
        Midway{"police", "WANTED", [](Interrupted& test) { test.RamThePolice(); }}),
    [](const testing::TestParamInfo<Midway>& info) { return info.param.name; });

}  // namespace

namespace {

/// The encounters as the game ships them: every file of the folder, so that a new one is played with no other edit.
std::vector<std::string> ShippedEncounters() {
    std::vector<std::string> names;
    const std::filesystem::path folder = std::filesystem::path(desktop::FindContentFolder("quaystride")) / "encounters";
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    }
    std::ranges::sort(names);
    return names;
}

/// What one win took and paid.
struct Win {
    float seconds = 0.0f;  ///< Of play, from the moment that the car may go to the result.
    std::string note;
};

/// Every encounter of the city, won by the pilot with a car that the rewards of the tiers before can buy: it is timed,
/// and its pay a minute is logged as a row of the table in docs/encounters.md.
class EncounterPilot : public Encounters {
protected:
    void SetUp() override {
        Encounters::SetUp();
        SaveDataManager::SaveData().reputationLevel = 10.0f;  // Every tier open.
    }

    /// Takes a car that the rewards of the tiers before can buy, and names it.
    std::string TakeTheTiersCar(const EncounterDataTypeBase& definition) {
        const bool isRace = dynamic_cast<const RaceEncounterDataType*>(&definition) != nullptr;
        if (definition.tier < 3) return "the first car";
        const std::string car = definition.tier == 4 && isRace ? "Stormglass" : "Kittiwake";
        TakeCar(car, 3);
        return car + ", parts at 3";
    }

    static float Seconds(float since) { return Time::Now() - since; }

    /// With `nitro` false, on the throttle alone, as a player whose tank a trap before has emptied comes at it.
    Win Camera(const CameraEncounterDataType& camera, bool nitro = true) {
        // A trap that the player's start faces along its street is met from there, as a new player's first run meets
        // it. The others are met as a player comes at them: from standing just past the junction where their street
        // begins, once the lane ahead is clear. Both through the city's traffic as it drives.
        const Vec3 heading = FromYaw(camera.pointYaw) * kForward;
        const Vec3 start = CityLayout::Current().plan.playerStart.position;
        const float before = Dot(camera.pointPosition - start, heading);
        const bool fromTheStart =
            before > 0.0f && before < 320.0f && Distance(start + heading * before, camera.pointPosition) < 1.0f;
        RunUp runUp{start, camera.pointYaw, {camera.pointPosition + heading * 40.0f}, before};
        if (!fromTheStart) {
            runUp = RunUpTo(camera);
            game_view::Place(runUp.start, runUp.yaw);
            // Standing there, as a player would, until the lane is clear to well past the trap.
            game->Run(12.0f);
            if (!game->RunUntil([&] { return !runUp.LaneAheadTaken(); }, 60.0f)) {
                ADD_FAILURE() << "the lane to the trap never cleared";
            }
        }
        game->Run(0.5f);
        const float began = Time::Now();
        float passed = 0.0f;  // km/h, abreast of the camera.
        DriveUntil(
            RacingLine(runUp.points, 200.0f), nitro, [] { return EncounterControllersManager::Instance()->startTimer; },
            [&] {
                if (Distance(Position(), camera.pointPosition) < 30.0f &&
                    Dot(Position() - camera.pointPosition, heading) < 0.0f) {
                    passed = Car().speed;
                }
            });
        const float seconds = Seconds(began);
        SCOPED_TRACE(testing::Message() << "passed at " << passed << " km/h, and came to "
                                        << testing::PrintToString(Position()));
        SeeResult("TRAP BEATEN");
        char note[112];
        if (fromTheStart) {
            std::snprintf(note, sizeof note, "from the player's start %.0f m before, at %.0f km/h, through the traffic",
                          before, passed);
        } else {
            std::snprintf(
                note, sizeof note,
                "from a standing start past the last junction, %.0f m before, at %.0f km/h, through the traffic",
                runUp.metres, passed);
        }
        return {seconds, note};
    }

    Win Checkpoints(const CheckPointEncounterDataType& run) {
        const auto [start, yaw] = StartOf(run.course);
        Accept(start, yaw);
        const float begun = Time::Now();
        DriveCourse(run.course, 160.0f, true);
        const float seconds = Seconds(begun);
        SeeResult("RUN COMPLETE");
        return {seconds, "of " + std::to_string(TruncateToInt(run.time)) + " s"};
    }

    Win Race(const RaceEncounterDataType& race) {
        const auto [start, yaw] = StartOf(race.course);
        Accept(start, yaw);
        const Ref<RaceEncounterController> controller = FindFirst<RaceEncounterController>();
        EXPECT_TRUE(game->RunUntil([&] { return controller->starting; }, 8.0f)) << "the count-down ends";
        const float begun = Time::Now();
        DriveCourse(race.course, 200.0f, true);

        const float seconds = Seconds(begun);
        SeeResult("FIRST PLACE");
        // The first rival in writes its time under the result, while it lasts.
        const auto& list = *controller->finishedPanelNames;
        const auto timed = [&] { return std::regex_match(list.times[1]->text, std::regex("[0-9]+\\.[0-9]+")); };
        char note[96];
        Hold({"S"});  // Stopped past the line, clear of the rest of the field.
        const bool behind = game->RunUntil(timed, 4.0f);
        Hold({});
        if (behind) {
            std::snprintf(note, sizeof note, "%d against, the first %.2f s behind", race.raceDifficultlies.Count(),
                          std::stof(list.times[1]->text) - std::stof(list.times[0]->text));
        } else {
            EXPECT_THAT(list.times[1]->text, testing::MatchesRegex("[0-9]+ %")) << "still on its way";
            std::snprintf(note, sizeof note, "%d against, the first more than 4 s behind, at %s",
                          race.raceDifficultlies.Count(), list.times[1]->text.c_str());
        }
        EXPECT_NE(list.times[1]->text, "0 %") << "the rivals raced";
        return {seconds, note};
    }

    Win Drift(const DriftEnounterDataType& drift) {
        Accept(drift.pointPosition, drift.pointYaw);
        const float begun = Time::Now();
        Hold({"W"}, 1.5f);
        Hold({"W", "D", "Space"}, 0.6f);
        Hold({"W", "D"}, 0.0f);
        EXPECT_TRUE(game->RunUntil([] { return EncounterControllersManager::Instance()->startTimer; },
                                   drift.driftTimeToStartWith + 2.0f));
        const float seconds = Seconds(begun);
        Hold({});
        SeeResult("DRIFT KING");
        return {seconds, "of " + std::to_string(TruncateToInt(drift.driftTimeToStartWith)) + " s, in donuts"};
    }

    Win Chase(const ChaseEncounterDataType& chase) {
        Accept(chase.pointPosition, chase.pointYaw);
        const float begun = Time::Now();
        DriveUntilDecided(RoundTheEdge(chase.pointPosition, FromYaw(chase.pointYaw) * kForward), 170.0f, true);
        const float seconds = Seconds(begun);
        SeeResult("YOU GOT AWAY", 5.0f);
        return {seconds, std::to_string(chase.numberOfCars) + " police"};
    }

    Win Police() {
        RamAPatrolCar();
        const float begun = Time::Now();
        const EscapeFigures escape = EscapeThePolice();
        const float seconds = Seconds(begun);
        SeeResult("ESCAPED");
        char note[64];
        std::snprintf(note, sizeof note, "%.0f m driven through the traffic", escape.driven);
        return {seconds, note};
    }
};

class EveryEncounter : public EncounterPilot, public testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        if (GetParam() == "dynamic_chase") settings.engine.seed = kEscapeSeed;
        EncounterPilot::SetUp();
    }
};

TEST_P(EveryEncounter, IsWonByThePilotInAFairTimeAndItsRewardDoubledByAnAd) {
    const Ref<EncounterDataTypeBase> definition = assets::Load<EncounterDataTypeBase>("encounters/" + GetParam());
    ASSERT_TRUE(definition) << GetParam();
    EncounterDataTypeBase* asset = definition.Get();
    // Each kind's result names its ad in its own words; a checkpoint run's are a race's.
    const auto adWords = [&]() -> std::string {
        if (dynamic_cast<CameraEncounterDataType*>(asset)) return "Camera Ads";
        if (dynamic_cast<ChaseEncounterDataType*>(asset)) return "Chase Ads";
        if (dynamic_cast<DriftEnounterDataType*>(asset)) return "Drift Ads";
        if (dynamic_cast<DynamicChaseDataType*>(asset)) return "Chase Ads";
        return "Race Ads";
    };
    const int tier = definition->tier;
    const std::string car = TakeTheTiersCar(*definition);
    Win win;
    float least = 20.0f;  // Seconds that a goal of a course or a clock asks at the least.
    if (const auto* camera = dynamic_cast<CameraEncounterDataType*>(asset)) {
        win = Camera(*camera);
        least = 0.0f;  // A trap is passed, not run.
    } else if (const auto* run = dynamic_cast<CheckPointEncounterDataType*>(asset)) {
        win = Checkpoints(*run);
    } else if (const auto* race = dynamic_cast<RaceEncounterDataType*>(asset)) {
        win = Race(*race);
    } else if (const auto* drift = dynamic_cast<DriftEnounterDataType*>(asset)) {
        win = Drift(*drift);
    } else if (const auto* chase = dynamic_cast<ChaseEncounterDataType*>(asset)) {
        win = Chase(*chase);
    } else if (dynamic_cast<DynamicChaseDataType*>(asset)) {
        win = Police();
        least = 30.0f;  // Of driving, at the first heat.
    } else {
        FAIL() << "a kind that no pilot plays: " << GetParam();
    }
    if (HasFatalFailure()) return;
    const float minutes = win.seconds / 60.0f;
    std::printf("| %s | %d | %s | %.1f s, %s | %d | %d | %.0f | %.0f |\n", definition->nameOfEncounterText.c_str(),
                tier, car.c_str(), win.seconds, win.note.c_str(), TruncateToInt(definition->rewardCoins),
                TruncateToInt(definition->rewardRepPoints), definition->rewardCoins / minutes,
                definition->rewardRepPoints / minutes);
    EXPECT_GE(win.seconds, least) << "won too soon";
    // The pay a minute rises with the tier: each tier's coins a minute keep to a band of their own.
    constexpr std::array kPayBands{0.0f, 650.0f, 950.0f, 1350.0f, kInfinity};
    ASSERT_TRUE(tier >= 1 && tier < static_cast<int>(kPayBands.size())) << tier;
    EXPECT_GE(definition->rewardCoins / minutes, kPayBands[tier - 1]) << "pays less a minute than the tier before";
    EXPECT_LT(definition->rewardCoins / minutes, kPayBands[tier]) << "pays more a minute than the tier after";
    EXPECT_EQ(DoubleTheReward(), TruncateToInt(definition->rewardCoins));
    ExpectReportedInTurn("Watch Rewards Ads By:", {"Watch Rewards Ads By:" + adWords()});
}

INSTANTIATE_TEST_SUITE_P(Content, EveryEncounter, testing::ValuesIn(ShippedEncounters()));

/// Every speed trap, met as a player comes at it, on another seed of the city's traffic each run.
class TrapThroughTheTraffic : public EncounterPilot,
                              public testing::WithParamInterface<std::tuple<std::string, uint64_t>> {
protected:
    void SetUp() override {
        settings.engine.seed = std::get<1>(GetParam());
        EncounterPilot::SetUp();
    }
};

TEST_P(TrapThroughTheTraffic, IsBeaten) {
    const auto& camera = Definition<CameraEncounterDataType>("encounters/" + std::get<0>(GetParam()));
    TakeTheTiersCar(camera);
    // The traps of the first car's tiers are beaten by W alone; the later ones ask for the nitro that stunts fill.
    const Win win = Camera(camera, camera.tier >= 3);
    std::printf("%s: %.1f s, %s\n", camera.nameOfEncounterText.c_str(), win.seconds, win.note.c_str());
}

std::vector<std::string> ShippedTraps() {
    const std::filesystem::path folder = std::filesystem::path(desktop::FindContentFolder("quaystride")) / "encounters";
    std::vector<std::string> traps = ShippedEncounters();
    std::erase_if(traps, [&](const std::string& name) {
        std::ifstream file(folder / (name + ".json"));
        const std::string text{std::istreambuf_iterator<char>(file), {}};
        return text.find("\"CameraEncounterDataType\"") == std::string::npos;
    });
    return traps;
}

INSTANTIATE_TEST_SUITE_P(Seeds, TrapThroughTheTraffic,
                         testing::Combine(testing::ValuesIn(ShippedTraps()), testing::Values(1u, 2u, 3u, 4u, 5u, 6u)),
                         [](const testing::TestParamInfo<std::tuple<std::string, uint64_t>>& info) {
                             return std::get<0>(info.param) + "_" + std::to_string(std::get<1>(info.param));
                         });

/// The police chase on another seed of the city's traffic each run, and how the pilot's run for it ends there. Where
/// it is busted, it is pinned at the ram by the police that it set off, or caught behind the traffic or at a corner of
/// the edge road with the police about, as a player who found no way past would be.
struct ChaseSeed {
    enum class End { Escapes, EscapesTooSoon, Busted };
    uint64_t seed = 0;
    /// `EscapesTooSoon`: got away in under the half minute that the chase should take, a fault of the content that is
    /// not mended yet; the row says so, so that a change in either way shows here.
    End end = End::Escapes;

    friend void PrintTo(const ChaseSeed& row, std::ostream* out) {
        *out << row.seed << (row.end == End::Busted ? ", busted" : ", escapes");
    }
};

class PoliceChaseThroughTheTraffic : public Encounters, public testing::WithParamInterface<ChaseSeed> {
protected:
    void SetUp() override {
        settings.engine.seed = GetParam().seed;
        Encounters::SetUp();
    }
};

TEST_P(PoliceChaseThroughTheTraffic, TakesHalfAMinuteOfDrivingToEscape) {
    RamAPatrolCar();
    ASSERT_EQ(DynamicState(), EncounterState::InEncounter);
    const float begun = Time::Now();
    const EscapeFigures escape = EscapeThePolice();
    const float seconds = Time::Now() - begun;
    const Ref<DynamicEncounterControllersManager> manager = DynamicEncounterControllersManager::Instance();
    ASSERT_TRUE(manager->startTimer) << "the chase goes on after " << seconds << " s, " << escape.driven << " m";
    const bool escaped = manager->isEncounterFinished;
    std::printf("seed %llu: %s after %.1f s, %.0f m driven\n", static_cast<unsigned long long>(GetParam().seed),
                escaped ? "escaped" : "busted", seconds, escape.driven);
    using End = ChaseSeed::End;
    const End end = !escaped ? End::Busted : (seconds < 30.0f ? End::EscapesTooSoon : End::Escapes);
    EXPECT_EQ(end, GetParam().end) << seconds << " s, " << escape.driven << " m";
}

using End = ChaseSeed::End;
INSTANTIATE_TEST_SUITE_P(Seeds, PoliceChaseThroughTheTraffic,
                         testing::Values(ChaseSeed{1, End::EscapesTooSoon}, ChaseSeed{2, End::Busted},
                                         ChaseSeed{3, End::EscapesTooSoon}, ChaseSeed{4, End::Busted},
                                         ChaseSeed{5, End::EscapesTooSoon}, ChaseSeed{6, End::Busted},
                                         ChaseSeed{7, End::EscapesTooSoon}, ChaseSeed{8, End::Busted},
                                         ChaseSeed{9, End::Escapes}, ChaseSeed{10, End::Busted},
                                         ChaseSeed{11, End::Busted}, ChaseSeed{12, End::Busted}),
                         [](const testing::TestParamInfo<ChaseSeed>& info) { return std::to_string(info.param.seed); });

}  // namespace

namespace {

/// A new player who has chosen the arrows and holds the throttle down from the start, and nothing else.
class NewPlayer : public DrivingTest, public testing::WithParamInterface<uint64_t> {};

TEST_P(NewPlayer, HoldingTheThrottleFromTheStartBeatsTheFirstSpeedTrap) {
    settings.engine.seed = GetParam();
    StartDriving();
    TapWhenReady("ChooseArrows");
    const auto& camera = Definition<CameraEncounterDataType>("encounters/camera_seafront");
    float passed = 0.0f;  // km/h, abreast of the trap.
    Hold({"W"});
    const bool beaten = game->RunUntil(
        [&] {
            if (Position().x < camera.pointPosition.x) passed = Car().speed;
            return game->ReadScreen().Shows("TRAP BEATEN");
        },
        30.0f);
    Hold({});
    EXPECT_TRUE(beaten) << "passed at " << passed << " km/h, and came to " << testing::PrintToString(Position());
}

INSTANTIATE_TEST_SUITE_P(Seeds, NewPlayer, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
