#include "art/highway/coast_road.hpp"
#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/label.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/modes/highway/high_way_damage_controller.hpp"
#include "game/modes/highway/high_way_game_mode_manager.hpp"
#include "game/modes/highway/long_distance_mode.hpp"
#include "game/modes/highway/segment_element_base.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/traffic/drivers/high_way_bot_controller.hpp"
#include "game/traffic/paths/stright_lane_path_controller.hpp"
#include "game/ui/hud/highway/high_way_run_readout.hpp"
#include "game/ui/hud/highway/high_way_ui_handler.hpp"
#include "game/vehicle/effects/car_smoke_handler.hpp"
#include "game/vehicle/effects/small_effects.hpp"
#include "game/vehicle/player/cars_attributes_controller.hpp"
#include "kits/car/driving_camera.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "play_support/driving_test.hpp"
#include "support/online_files.hpp"

#include <fmt/format.h>

#include <fstream>
#include <numeric>

namespace {

using Status = HighWayDamageController::CarDamageStatus;

constexpr float kCruise = 145.0f;  ///< km/h: faster than the fastest lane, so nothing catches the car up.

/// Kilobytes that the process holds in memory.
long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

class Highway : public DrivingTest {
protected:
    /// From a first run's hotel, through the menu, to the wheel on the coast road.
    void EnterHighway() {
        StartDriving();
        TapWhenReady("Pause");
        TapWhenReady("MainMenu");
        TapWhenReady("Highway", 20.0f);
        // An ad may come before the drive.
        ASSERT_TRUE(game->RunUntil([&] { return InCar() || game->ReadScreen().HasButton("CloseAd"); }, 30.0f));
        if (game->ReadScreen().HasButton("CloseAd")) game->Tap("CloseAd");
        ASSERT_TRUE(game->RunUntil([&] { return InCar(); }, 30.0f));
        ASSERT_EQ(game_view::Mode(), "HighWay");
        game->Run(1.0f);
    }

    /// Leaves the hard shoulder for the lane beside it, and stops there in the traffic's way. Where the drive over
    /// leaves it depends on the traffic met, so the car is set square on the lane's middle: held on the brake it backs
    /// down that lane into the traffic, whatever comes along it.
    void StandInALane() {
        const Vec3 from = Position();
        ASSERT_TRUE(Pilot(*game).Drive({.points = {{highway::LaneOffset(1), 0.0f, from.z + 30.0f}}, .speed = 20.0f}));
        game_view::Place({highway::LaneOffset(1), 0.0f, Position().z}, 0.0f);
        Hold({"S"});
    }

    /// Stands in a lane until the traffic has wrecked the car and the retry screen is up.
    void StandUntilWrecked() {
        StandInALane();
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("WatchAd"); }, 240.0f));
        Hold({});
    }

    /// The drive's result is up; its MainMenu button leads home.
    void FromTheResultToTheMenu() {
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("MainMenu"); }, 10.0f));
        EXPECT_FALSE(game->ReadScreen().HasButton("WatchAd") && game->ReadScreen().Shows("WRECKED"));
        game->Tap("MainMenu");
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("Highway"); }, 20.0f));
    }

    static bool InCar() { return game_view::Mode() == "HighWay" && DriverSeat::Get().activePlayerInCar; }

    static HighWayDamageController& Health() { return *FindFirst<HighWayDamageController>(); }

    /// The placed segment under a point of the road, if there is one.
    static Ref<SegmentElementBase> SegmentAt(float z) {
        for (const Ref<SegmentElementBase>& segment : FindAll<SegmentElementBase>()) {
            const float start = segment->GetTransform().Position().z;
            if (z >= start && z < start + highway::kSegmentLength) return segment;
        }
        return nullptr;
    }

    /// Metres of free lane ahead of the car in that lane of its side, and whether the lane is clear beside it.
    static std::pair<float, bool> Clearance(const List<Ref<HighWayBotController>>& bots, int lane) {
        const Vec3 car = Position();
        const float x = highway::LaneOffset(lane);
        float ahead = kInfinity;
        bool beside = true;
        for (const Ref<HighWayBotController>& bot : bots) {
            const Vec3 other = bot->GetTransform().Position();
            if (std::abs(other.x - x) > 2.6f) continue;
            const float gap = other.z - car.z;
            if (gap > -9.0f && gap < 12.0f) beside = false;
            if (gap > 0.0f) ahead = std::min(ahead, gap);
        }
        return {ahead, beside};
    }

    /// Keeps a lane, and moves to a clearer one beside it when something is in the way.
    class LaneKeeper {
    public:
        explicit LaneKeeper(Driver& game) : pilot(game) {}

        void Drive() {
            if (--framesToLook <= 0) Choose();
            pilot.Steer();
        }

        void Release() { pilot.ReleaseKeys(); }

    private:
        void Choose() {
            framesToLook = 10;
            const Vec3 car = Position();
            const int nearest = std::clamp(
                RoundToInt((highway::kMedianHalfWidth + highway::kLanesPerSide * highway::kLaneWidth - car.x) /
                               highway::kLaneWidth -
                           0.5f),
                0, highway::kLanesPerSide - 1);
            const List<Ref<HighWayBotController>> bots = FindAll<HighWayBotController>();
            const int current = lane < 0 ? nearest : lane;
            int best = current;
            float bestAhead = Clearance(bots, current).first;
            if (bestAhead < 90.0f) {
                for (const int next : {current - 1, current + 1}) {
                    if (next < 0 || next >= highway::kLanesPerSide) continue;
                    const auto [ahead, beside] = Clearance(bots, next);
                    if (beside && ahead > std::max(bestAhead, 90.0f)) {
                        best = next;
                        bestAhead = ahead;
                    }
                }
            }
            // A leg is laid out point by point, so it is kept short and laid again before its end.
            if (best == lane && car.z < legEnd - 300.0f) return;
            lane = best;
            legEnd = car.z + 1'000.0f;
            const float x = highway::LaneOffset(lane);
            pilot.Begin({.points = {{x, 0.0f, car.z + 35.0f}, {x, 0.0f, legEnd}},
                         .speed = kCruise,
                         .stops = false,
                         .cornerRadius = 60.0f,
                         .watchesTraffic = true});
        }

        Pilot pilot;
        int lane = -1;
        float legEnd = 0.0f;
        int framesToLook = 0;
    };
};

using LongHighway = Highway;

// Thirty kilometres by the keys: the road always reaches on ahead, the traffic keeps to its lanes, the car never
// bumps at a seam and sits as steadily in the picture at the end as at the start, and nothing piles up.
TEST_F(LongHighway, ThirtyKilometresOfRoadAheadWithTrafficInItsLanes) {
    EnterHighway();
    LaneKeeper keeper(*game);
    const HighWayDamageController& health = Health();
    const float start = Position().z;
    int components = 0, listeners = 0;
    long memory = 0;
    float steepest = 0.0f, nearestCar = 0.0f;
    int mostListeners = 0;
    int frame = 0, bots = 0, botsInLane = 0, ads = 0;
    // How unevenly the camera's place behind the car changes from frame to frame, near the start and near the end:
    // a smooth swing has none, a jitter shows at once.
    std::vector<float> nearWobble, farWobble;
    Vec3 lastOffset, lastChange;

    while (Position().z - start < 30'000.0f && !HasFatalFailure()) {
        keeper.Drive();
        game->Step();
        ++frame;
        const float travelled = Position().z - start;
        ASSERT_GT(health.currentCarHealth, 0) << "wrecked after " << travelled << " m";
        // Over the seams, with no other car near enough to touch.
        if (frame % 10 == 0) {
            nearestCar = kInfinity;
            for (const Ref<HighWayBotController>& bot : FindAll<HighWayBotController>()) {
                nearestCar = std::min(nearestCar, Distance(bot->GetTransform().Position(), Position()));
            }
        }
        if (Car().speed > 100.0f && nearestCar > 12.0f) {
            steepest = std::max(steepest, std::abs(Car().rigid->Velocity().y));
        }

        const Vec3 offset = VehicleRegistry::Get().activeMainCamera->GetTransform().Position() - Position();
        const Vec3 change = offset - lastOffset;
        if (frame > 2) {
            if (travelled > 1'000.0f && travelled < 1'300.0f) nearWobble.push_back(Distance(change, lastChange));
            if (travelled > 29'700.0f) farWobble.push_back(Distance(change, lastChange));
        }
        lastOffset = offset;
        lastChange = change;

        if (frame % 60 != 0) continue;
        ASSERT_LT(frame, 60 * 60 * 20) << "stalled at " << travelled << " m";
        // Now and then an ad comes between, as it does in any open mode.
        if (Time::Scale() == 0.0f && game->ReadScreen().HasButton("CloseAd")) {
            ++ads;
            game->Tap("CloseAd");
        }
        ASSERT_TRUE(SegmentAt(Position().z + 250.0f)) << "no road 250 m ahead at " << travelled << " m";
        ASSERT_TRUE(SegmentAt(Position().z - 150.0f)) << "no road 150 m behind at " << travelled << " m";
        for (const Ref<HighWayBotController>& bot : FindAll<HighWayBotController>()) {
            const Vec3 at = bot->GetTransform().Position();
            if (!SegmentAt(at.z)) {
                // Ahead, past the chain's end and its lane's exit point beyond, a car goes back to the pool rather
                // than off the road. Behind, the oncoming lanes end with their segment.
                EXPECT_TRUE(at.z < Position().z || SegmentAt(at.z - 25.0f)) << "a car off the road at " << at.z;
                continue;
            }
            EXPECT_GT(at.y, -1.0f) << "a car below the road at " << at.z;
            ++bots;
            for (int lane = 0; lane < highway::kLanesPerSide; ++lane) {
                if (std::abs(std::abs(at.x) - highway::LaneOffset(lane)) < 1.2f) ++botsInLane;
            }
        }
        if (travelled > 3'000.0f && components == 0) {
            components = FindAll<Component>(Inactive::Include).Count();
            listeners = EventBase::TotalListenerCount();
        }
        if (components > 0) {
            // What listens comes and goes with what shows, such as the warning of an ad, but must not pile up.
            mostListeners = std::max(mostListeners, EventBase::TotalListenerCount());
            memory = ResidentKilobytes();
        }
    }
    keeper.Release();
    const auto mean = [](const std::vector<float>& values) {
        return std::accumulate(values.begin(), values.end(), 0.0f) /
               static_cast<float>(std::max<size_t>(values.size(), 1));
    };
    Log::Info("{} sightings of traffic, {} in a lane; steepest {} m/s; memory {} -> {} kB; {} ads; wobble {} -> {} m",
              bots, botsInLane, steepest, memory, ResidentKilobytes(), ads, mean(nearWobble), mean(farWobble));

    EXPECT_GT(bots, 2'000);
    EXPECT_GT(botsInLane, bots * 95 / 100);
    EXPECT_LT(steepest, 0.5f);
    EXPECT_EQ(FindAll<Component>(Inactive::Include).Count(), components);
    EXPECT_LT(mostListeners - listeners, 40);
    EXPECT_LT(ResidentKilobytes() - memory, 20'000);

    ASSERT_FALSE(nearWobble.empty());
    ASSERT_FALSE(farWobble.empty());
    EXPECT_LT(mean(farWobble), mean(nearWobble) * 1.5f + 0.001f);
}

// Waiting on the hard shoulder, the chain stands still while the fast lanes run on ahead: their cars go back to the
// pool at the road's end, in the haze, and none drives off it into the net.
TEST_F(Highway, TrafficThatRunsAheadLeavesAtTheEndOfTheRoadNotOffIt) {
    EnterHighway();
    const float front = Position().z;
    float furthest = front;
    int seen = 0;
    for (int look = 0; look < 80 && !HasFailure(); ++look) {
        game->Run(0.5f);
        for (const Ref<HighWayBotController>& bot : FindAll<HighWayBotController>()) {
            const Vec3 at = bot->GetTransform().Position();
            if (at.x < 0.0f) continue;  // The oncoming side.
            ++seen;
            furthest = std::max(furthest, at.z);
            EXPECT_TRUE(SegmentAt(at.z) || SegmentAt(at.z - 25.0f)) << "a car off the end of the road at " << at.z;
            EXPECT_GT(at.y, -1.0f) << "a car below the road at " << at.z;
        }
    }
    EXPECT_GT(seen, 100);
    EXPECT_GT(furthest, front + 300.0f) << "the traffic reached the end of the road";
}

// Standing in a lane, the car is run into until it smokes, burns and is wrecked; the retry screen stands still without
// a moving count-down, and the ad mends the car where it stands.
TEST_F(Highway, TrafficWrecksAStandingCarAndAnAdMendsItWhereItStands) {
    EnterHighway();
    const CarSmokeHandler& effects = *Car().Get<CarSmokeHandler>();
    std::vector<Status> statuses;
    bool smoked = false, burned = false;
    const auto note = [&](Status status) { statuses.push_back(status); };
    const Subscription hearingCarSmoke = HighWayDamageController::OnCarSmoke.Subscribe(note);

    StandInALane();
    ASSERT_TRUE(game->RunUntil(
        [&] {
            smoked = smoked || effects.smoke->Owner().IsActive();
            burned = burned || effects.fireSmoke->Owner().IsActive();
            return game->ReadScreen().HasButton("WatchAd");
        },
        240.0f));
    Hold({});
    EXPECT_TRUE(smoked);
    EXPECT_TRUE(burned);
    ASSERT_GE(statuses.size(), 8u);
    EXPECT_EQ(statuses.back(), Status::Destroyed);
    EXPECT_TRUE(std::ranges::is_sorted(statuses));
    EXPECT_TRUE(std::ranges::find(statuses, Status::ExtremelyDamaged) != statuses.end());

    // Time stands, and so would a count-down: none is shown.
    const Vec3 wreck = Position();
    game->Run(2.0f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    const Driver::Screen retry = game->ReadScreen();
    EXPECT_TRUE(retry.Shows("WRECKED"));
    EXPECT_TRUE(retry.HasButton("GiveUp"));
    EXPECT_FALSE(retry.Shows("61"));
    EXPECT_EQ(FindFirst<HighWayCountDownAfterLose>()->RemainingDuration(), 61.0f) << "it stands at its full time";
    EXPECT_FALSE(retry.HasButton("Pause"));

    game->Tap("WatchAd");
    TapWhenReady("CloseAd", 20.0f);
    ASSERT_TRUE(game->RunUntil([] { return Time::Scale() == 1.0f; }, 10.0f));
    game->Run(0.5f);
    EXPECT_FALSE(game->ReadScreen().HasButton("WatchAd"));
    EXPECT_TRUE(game->ReadScreen().HasButton("Pause"));
    EXPECT_EQ(Health().currentCarHealth, Health().maxCarHealth);
    EXPECT_EQ(statuses.back(), Status::Mint);
    EXPECT_FALSE(effects.smoke->Owner().IsActive());
    EXPECT_LT(Distance(Position(), wreck), 3.0f);
    EXPECT_FALSE(HighWayGameModeManager::Instance()->playerLose);
}

TEST_F(Highway, GivingUpShowsTheDriveAndLeadsToTheMenu) {
    EnterHighway();
    StandUntilWrecked();
    game->Tap("GiveUp");
    game->Run(0.5f);
    EXPECT_FALSE(game->ReadScreen().Shows("WRECKED"));
    FromTheResultToTheMenu();
}

// With no ad to be had, asking for one to go on ends the run as giving up does.
TEST_F(Highway, WithoutAdsAskingForOneEndsTheRun) {
    WriteOnlineSettings(dataFolder, R"({"failing": ["ad-load", "ad-show"]})");
    EnterHighway();
    StandUntilWrecked();
    game->Tap("WatchAd");
    game->Run(0.5f);
    EXPECT_FALSE(game->ReadScreen().Shows("WRECKED"));
    EXPECT_TRUE(HighWayGameModeManager::Instance()->playerLose);
    FromTheResultToTheMenu();
}

// A restart brings a new car to the start of the road, laid again beneath it, and the new car is whole.
TEST_F(Highway, ARestartLaysTheRoadAgainUnderTheNewCar) {
    EnterHighway();
    const Vec3 start = Position();
    Hold({"W"}, 40.0f);
    ASSERT_GT(Position().z - start.z, 800.0f);
    Health().currentCarHealth = 0;
    HighWayGameModeManager::Instance()->playerLose = true;

    PlayerManager::Replay();
    game->Run(1.0f);
    Hold({});
    EXPECT_LT(Distance(Position(), start), 5.0f);
    EXPECT_TRUE(SegmentAt(Position().z));
    EXPECT_TRUE(SegmentAt(Position().z + 250.0f));
    EXPECT_EQ(Health().currentCarHealth, Health().maxCarHealth);
    EXPECT_FALSE(HighWayGameModeManager::Instance()->playerLose);
    EXPECT_GT(FindAll<HighWayBotController>().Count(), 8);
    // And the road goes on with it.
    Hold({"W"}, 20.0f);
    EXPECT_TRUE(SegmentAt(Position().z + 250.0f));
    EXPECT_GT(Position().z - start.z, 300.0f);
}

// On a phone's small screen the run's distance and score read at the top left, clear of every control, rise as the
// car drives on and overtakes, and start again with the run.
TEST_F(Highway, TheRunsDistanceAndScoreShowAsItIsDrivenClearOfTheControls) {
    settings.width = 960;
    settings.height = 540;
    EnterHighway();
    const HighWayRunReadout& readout = *FindFirst<HighWayRunReadout>();
    EXPECT_EQ(readout.distance->text, "0.0");
    EXPECT_EQ(readout.score->text, "0");
    const auto bounds = [](const Component& component) {
        return component.Owner().Get<UiRect>()->Placement().ScreenBounds();
    };
    const Rect card = bounds(readout);
    for (const Ref<Button>& button : FindAll<Button>()) {
        const Rect other = bounds(*button);
        const bool apart = card.max.x <= other.min.x || other.max.x <= card.min.x || card.max.y <= other.min.y ||
                           other.max.y <= card.min.y;
        EXPECT_TRUE(apart) << "over " << button->Owner().name;
    }

    const float start = Position().z;
    LaneKeeper keeper(*game);
    for (int frame = 0; Position().z - start < 1'500.0f && frame < 60 * 90; ++frame) {
        keeper.Drive();
        game->Step();
    }
    keeper.Release();
    const float kilometres = (Position().z - start) / 1'000.0f;
    ASSERT_GT(kilometres, 1.4f);
    EXPECT_NEAR(std::stof(readout.distance->text), kilometres, 0.1f);
    const float score = ScoreSystem::Instance()->currentLevelScore;
    EXPECT_GT(score, 0.0f) << "nothing overtaken in " << kilometres << " km";
    EXPECT_EQ(readout.score->text, fmt::format("{}", TruncateToInt(score)));
    const Driver::Screen screen = game->ReadScreen();
    EXPECT_TRUE(screen.Shows("DISTANCE") && screen.Shows("SCORE") && screen.Shows(readout.distance->text));

    PlayerManager::Replay();
    game->Run(1.0f);
    EXPECT_EQ(readout.distance->text, "0.0");
    EXPECT_EQ(readout.score->text, "0");
}

// The highway's car is stronger, steers less as it gains speed, and the camera lags more lazily behind it.
TEST_F(Highway, TheCarIsTunedForTheRoadByItsSpeed) {
    EnterHighway();
    // It starts on the hard shoulder, where the traffic leaves a player who takes their time alone.
    game->Run(15.0f);
    EXPECT_EQ(Health().currentCarHealth, Health().maxCarHealth);

    CarsAttributesController& attributes = *Car().Get<CarsAttributesController>();
    const float power = attributes.CarPower;
    attributes.CalculateCarAttributes();
    EXPECT_NEAR(power, attributes.CarPower * 1.3f, 0.01f);
    attributes.CarPower = power;
    const std::vector<Curve::Key>& lock = Car().steerAngleCurve.Keys();
    ASSERT_EQ(lock.size(), 2u);
    EXPECT_EQ(lock[0].value, 50.0f);
    EXPECT_EQ(lock[1].value, 25.0f);
    EXPECT_FALSE(Car().Get<ShadowController>()->shadowDecal->Owner().IsActive());

    for (const float seconds : {0.0f, 3.0f, 20.0f}) {
        Hold({"W"}, seconds);
        const float t = LongDistanceMode::SpeedFactor(Car().speed, Car().maxspeed);
        EXPECT_NEAR(Car().counterSteeringFactor, 1.0f - t, 0.02f) << seconds;
        EXPECT_NEAR(VehicleRegistry::Get().activePlayerCamera->TPSRotationDamping, 0.5f - 3.5f * t, 0.06f);
        EXPECT_NEAR(Car().allWheelColliders[0]->m_TemperatureFwdMultiplier, 0.5f - 0.5f * t, 0.01f);
    }
}

// With an ad on each wreck, time runs again behind the retry screen, so its count-down shows; running out, it ends the
// run.
TEST_F(Highway, AfterAnAdOnTheWreckTheOfferRunsOutInAMinute) {
    EnterHighway();
    GameStatesticsManager::Instance()->AfterLose = true;
    StandInALane();
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("CloseAd"); }, 240.0f));
    Hold({});
    game->Tap("CloseAd");
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("WatchAd"); }, 5.0f));
    // The whole minute and one second, from the first frame that shows it.
    const HighWayCountDownAfterLose& countDown = *FindFirst<HighWayCountDownAfterLose>();
    ASSERT_TRUE(game->RunUntil([&] { return countDown.face->IsActive(); }, 1.0f));
    EXPECT_EQ(countDown.uiText->text, "61");
    game->Run(0.5f);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(game->ReadScreen().Shows("60"));
    game->Run(30.0f);
    EXPECT_TRUE(game->ReadScreen().Shows("30"));
    EXPECT_TRUE(game->ReadScreen().HasButton("WatchAd"));
    game->Run(31.0f);
    EXPECT_FALSE(game->ReadScreen().Shows("WRECKED"));
    FromTheResultToTheMenu();
}

}  // namespace
