/*
 * Drives the player's car in the running game by keys, touches and raised events, then reads the
 * outcome back from the car's components, the camera, the particles and the sound mix. The fixture
 * gets the car driving and onto the proving ground before a test begins, and tests that compare
 * several runs go back there between them. Where the order of events matters, subscriptions append
 * words to one shared string, which is then compared as a whole.
 */
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/template.hpp"
#include "game/core/pause/pause_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/core/tags.hpp"
#include "game/encounters/controllers/chase_encounter_controller.hpp"
#include "game/encounters/controllers/encounter_controller_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "game/traffic/drivers/police_bot_controller.hpp"
#include "game/traffic/paths/car_path_controller.hpp"
#include "game/traffic/pools/ai_chasing_controller.hpp"
#include "game/ui/hud/popups/ui_log_score_manager.hpp"
#include "game/vehicle/camera/car_camera_tweening.hpp"
#include "game/vehicle/checkers/cops_checker.hpp"
#include "game/vehicle/effects/car_smoke_handler.hpp"
#include "game/vehicle/hits/car_side_sides_collision.hpp"
#include "game/vehicle/hits/damage_counter.hpp"
#include "game/vehicle/hits/damage_indicator.hpp"
#include "game/vehicle/nitro/nitro.hpp"
#include "game/vehicle/nitro/nitro_data.hpp"
#include "game/vehicle/player/cars_attributes_controller.hpp"
#include "game/vehicle/sound/sound_names.hpp"
#include "kits/car/driving_camera.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/sound/sound.hpp"
#include "play_support/driving_test.hpp"
#include "support/listening.hpp"

namespace {

class PlayerCar : public DrivingTest {
protected:
    void SetUp() override {
        DrivingTest::SetUp();
        StartDriving();
        GoToProvingGround();
    }

    // Skips a word only when the string already ends with it, so an event raised on many frames in
    // a row counts once, while "low high low " would be kept in full. Words end in a space to keep
    // them apart.
    void Record(Event<>& event, const char* word) {
        Keep(event.Subscribe([this, word] {
            if (!heard.ends_with(word)) heard += word;
        }));
    }

    std::string heard;  ///< Repeats are left out.
};

TEST_F(PlayerCar, PartsCountFromTheSecondStartAndOnlyForAKnownSelection) {
    const CarUpgradesScriptableObjects& table = *Car().Get<CarsAttributesController>()->carUpgrades;
    SaveData& save = SaveDataManager::SaveData();
    EXPECT_TRUE(save.hasPlayedHisFirstLevel);

    // Stages a first start. The same car with the same full parts has to give the base speed now
    // and the table's maximum on the next, identical call.
    save.hasPlayedHisFirstLevel = false;
    TakeCar("Skerry", kMaxPartLevel);
    EXPECT_EQ(Car().maxspeed, table.carBaseSpeed);
    TakeCar("Skerry", kMaxPartLevel);
    EXPECT_NEAR(Car().maxspeed, table.carMaxSpeed, 0.1f);
    EXPECT_NEAR(Car().maxEngineTorque, table.carMaxPower, 0.1f);

    // The count is one past the last valid index, so with three cars index 3 is selected and
    // matches none of them. The attributes then have to fall back to the base speed.
    save.currentSelectedCarIndex = save.cars.Count();
    Car().Get<CarsAttributesController>()->CalculateCarAttributes();
    EXPECT_EQ(Car().Get<CarsAttributesController>()->CarSpeed, table.carBaseSpeed);
}

TEST_F(PlayerCar, APauseInMidDriftHoldsItAndItSlidesOnAfterwards) {
    AccelerateTo(70.0f);
    // One round pauses with time running and the other with time stopped. The first shows that the
    // pause holds the car by itself, without help from a time scale of zero.
    for (const float timeScale : {1.0f, 0.0f}) {
        Hold({"W", "D", "Space"}, 0.35f);
        Hold({"W", "D"}, 0.5f);
        const Vec3 position = Position();
        const Vec3 velocity = Car().rigid->Velocity();
        PauseManager::Instance()->OnPauseButtonClick();
        Time::SetScale(timeScale);
        // S is held for the whole pause, yet the throttle still has to read 1 from the W held
        // before it: input is not taken up until the game resumes.
        Hold({"S"}, 3.0f);
        EXPECT_THAT(Position(), IsNear(position));
        EXPECT_THAT(Car().rigid->Velocity(), IsNear(velocity));
        EXPECT_EQ(Car().throttleInput, 1.0f);

        Time::SetScale(1.0f);
        PauseManager::Instance()->OnResumeButtonClick();
        Hold({"W", "D"}, 0.5f);
        EXPECT_TRUE(Car().driftingNow);
        EXPECT_GT(Distance(Position(), position), 5.0f);
    }
}

TEST_F(PlayerCar, TyresHeatInADonutAndCoolOnTheBrake) {
    const CarWheel& rear = *Car().RearLeftWheelCollider;
    EXPECT_EQ(rear.wheelCollider.sidewaysFriction.stiffness, 1.0f);
    AccelerateTo(25.0f);
    Hold({"W", "A", "Space"}, 0.35f);
    EXPECT_LE(rear.wheelCollider.sidewaysFriction.stiffness, 0.2f);
    Hold({"W", "A"}, 3.0f);
    EXPECT_GT(rear.TireTemperature, 2.0f);
    // Sideways grip is the reciprocal of the temperature with a floor of 0.25. At 2.5 the
    // stiffness is 0.4; at 5 the reciprocal would be 0.2, so the floor applies.
    EXPECT_FLOAT_EQ(rear.wheelCollider.sidewaysFriction.stiffness, std::max(1.0f / rear.TireTemperature, 0.25f));

    // Without its side multiplier, heat no longer costs grip: stiffness has to be back at 1 within
    // a tenth of a second, before the car is stopped to cool the tyre.
    Car().RearLeftWheelCollider->m_TemperatureSideMultiplier = 0.0f;
    game->Run(0.1f);
    EXPECT_EQ(rear.wheelCollider.sidewaysFriction.stiffness, 1.0f);
    ASSERT_TRUE(Pilot(*game).Stop());
    game->Run(2.0f);
    EXPECT_EQ(rear.TireTemperature, 1.0f);
}

TEST_F(PlayerCar, NitroPushesWidensTheViewRunsDryAndIsRefilledByStunts) {
    Nitro& nitro = *Car().Get<Nitro>();
    const NitroDataScriptable& tank = *nitro.nitroDataScriptable;
    const DrivingCamera& rig = *VehicleRegistry::Get().activePlayerCamera;
    const float usualFov = rig.TPSMinimumFOV;
    Record(Nitro::onNitroStart, "start ");
    Record(Nitro::onNitroStop, "stop ");
    Record(Nitro::whenNitroMoreThanHalf, "high ");
    Record(Nitro::whenNitroLessThanHalf, "low ");
    bool shook = false;
    const Subscription hearingCameraShake = CarCameraTweening::onCameraShake.Subscribe([&] { shook = true; });

    Hold({"Left Shift"}, 1.0f);
    EXPECT_EQ(nitro.nos, tank.maxNitro) << "at rest";
    EXPECT_EQ(rig.TPSMinimumFOV, usualFov);

    Hold({"W"}, 0.5f);
    // Long enough to empty a full tank with half a second to spare: a tank of 100 used at 25 a
    // second gives 4.5 seconds.
    Hold({"Left Shift"}, tank.maxNitro / tank.consumption + 0.5f);
    Log::Info("a tank takes it to {:.0f} km/h", Car().speed);
    EXPECT_GT(Car().speed, 85.0f) << "a boost opens the throttle by itself";
    EXPECT_LE(nitro.nos, 0.0f);
    EXPECT_FALSE(Car().IsBoosting());
    EXPECT_TRUE(shook);
    Hold({}, 2.2f);
    // The word "start" stands on both sides of "low" because the event is raised again during the
    // boost, and Record drops only back-to-back repeats.
    EXPECT_EQ(heard, "high start low start stop ");
    EXPECT_EQ(rig.TPSMinimumFOV, usualFov);

    // A huge score refills the empty tank, and the exact match below shows that the filling stops
    // at the maximum.
    UILogScoreManager::onSendingScore.Raise(1e6f);
    EXPECT_EQ(nitro.nos, tank.maxNitro);
    Hold({"Left Shift"}, 1.0f);
    // A short gap between boosts leaves the view still on its way back; the 2.2 seconds used above
    // would have returned it to its usual width, and the takeover would go untested.
    Hold({"W"}, 0.2f);
    const float narrowing = rig.TPSMinimumFOV;
    Hold({"Left Shift"}, 1.0f);
    EXPECT_GT(rig.TPSMinimumFOV, narrowing + 3.0f) << "a second boost takes over from the way back";
}

TEST_F(PlayerCar, TheNitroKeyBoostsDrainsAndWidensTheViewFromItsFirstFrame) {
    const Nitro& nitro = *Car().Get<Nitro>();
    const DrivingCamera& rig = *VehicleRegistry::Get().activePlayerCamera;
    const float usualFov = rig.TPSMinimumFOV;
    Record(Nitro::onNitroStart, "start ");
    Hold({"W"}, 1.0f);
    Hold({"W", "Left Shift"});
    // The game advances by single steps from here. The event, the boost and the drain have to show
    // after the first step, the wider view after the second.
    game->Step();
    EXPECT_EQ(heard, "start ");
    EXPECT_TRUE(Car().IsBoosting());
    EXPECT_LT(nitro.nos, nitro.nitroDataScriptable->maxNitro);
    game->Step();
    EXPECT_GT(rig.TPSMinimumFOV, usualFov);
    Hold({"W", "Left Shift"}, 0.2f);
}

TEST_F(PlayerCar, AHitTakesOneLifeAndInTheCityACarTakesNone) {
    PlayerManager& player = *PlayerManager::Instance();
    player.infinitHelath = false;
    // Two lives are just enough for the two untagged rams at the end, the second of which has to
    // use up the last.
    player.SetTotalHitsLeft(2);
    Record(DamageCounter::onCarOverHits, "over ");
    // These two subscribe directly instead of through Record, so that a hit counted twice in one
    // step shows up as "hit hit " and fails the comparison.
    const Subscription hearingCarHits = DamageCounter::onCarHits.Subscribe([&] { heard += "hit "; });
    const Subscription hearingCarGotHit = DamageIndicator::OnCarGotHit.Subscribe([&] { heard += "dent "; });

    // Returns the events of one ram followed by the lives left, as in "hit 1". The string is
    // cleared after the move to the proving ground, so that nothing raised by the move is counted.
    const auto ram = [&](const char* tag) {
        GoToProvingGround();
        heard.clear();
        // Two blocks side by side, met in the same step.
        const List<Ref<BoxCollider>> blocks{Block({-1, 1, 6}, Vec3(2)), Block({1, 1, 6}, Vec3(2))};
        for (const auto& block : blocks) block->Owner().tag = tag;
        Hold({"W"}, 2.0f);
        // The blocks go before the next ram, which must meet its own pair alone.
        for (const auto& block : blocks) Destroy(block->Owner());
        return fmt::format("{}{}", heard, player.TotalHitsLeft());
    };
    // Lives carry over between rams, so the order matters: the two tagged rams leave both lives,
    // then the untagged ones go from 2 to 1 and from 1 to 0.
    EXPECT_EQ(ram(tags::kAnimatedDestructible), "2");
    EXPECT_EQ(ram(tags::kCar), "hit dent 2");
    EXPECT_EQ(ram(""), "hit 1");
    EXPECT_EQ(ram(""), "hit over 0");
}

TEST_F(PlayerCar, AnAcceptedEncounterForgivesTwoSecondsOfHitsAndItsResultHoldsTheCar) {
    PlayerManager& player = *PlayerManager::Instance();
    player.infinitHelath = false;
    player.SetTotalHitsLeft(5);
    // Returns how many lives a ram costs when it comes after the given quiet time: 0.2 seconds
    // falls inside the two-second window and 2.2 seconds falls past it.
    const auto hitsCountAfter = [&](float quiet, Event<Ref<EncounterDataTypeBase>>& accept) {
        GoToProvingGround();
        // Longer than the window, so that no earlier acceptance still covers the car when this run
        // begins.
        game->Run(2.5f);
        accept.Raise(nullptr);
        // Two acceptances a second apart: the window runs from the later one.
        game->Run(1.0f);
        accept.Raise(nullptr);
        game->Run(quiet);
        EXPECT_EQ(Car().startTheCrushingSound, quiet > 2.0f);
        const int before = player.TotalHitsLeft();
        const Ref<BoxCollider> wall = Block({0, 1, 4}, Vec3(4, 2, 0.5f));
        Hold({"W"}, 1.5f);
        Hold({});
        Destroy(wall->Owner());
        return before - player.TotalHitsLeft();
    };
    EXPECT_EQ(hitsCountAfter(0.2f, EncounterControllersManager::OnEncounterAccept), 0);
    EXPECT_EQ(hitsCountAfter(2.2f, DynamicEncounterControllersManager::OnDynamicEncounterAccept), 1);

    GoToProvingGround();
    AccelerateTo(60.0f);
    EncounterControllerBase::OnEncounterPauseFinished.Raise();
    Hold({"W", "Left Shift"}, 6.0f);
    EXPECT_EQ(Car().speed, 0.0f) << "full throttle and nitro are overruled";
    EncounterControllerBase::OnEncounterUnPauseFinished.Raise();
    Hold({"W"}, 1.0f);
    EXPECT_GT(Car().speed, 10.0f);
}

TEST_F(PlayerCar, TwoFingersSteerAndAccelerateAtOnceWithTheArrowsAndWithTheWheel) {
    using enum Driver::TouchPhase;
    // Reads the screen afresh on each call, because the controls shown depend on the chosen
    // steering. A missing control fails the test by name and yields a default position, so the
    // drive still runs to its end.
    const auto at = [&](std::string_view name) {
        const Driver::Screen screen = game->ReadScreen();
        const auto control = screen.buttons.Find([name](const Driver::Control& shown) { return shown.name == name; });
        EXPECT_TRUE(control) << name;
        return control ? control->position : Vec2();
    };
    // A right turn under way, then let go of both.
    const auto drive = [&](int steeringFinger, Vec2 from, Vec2 to) {
        GoToProvingGround();
        // Finger 0 keeps the gas down while the other finger steers, so both controls are held in
        // the same frames.
        game->Touch(0, Down, at("Gas"));
        game->Touch(steeringFinger, Down, from);
        // For the arrows both points are the same and the press alone steers; for the wheel it is
        // this drag that turns it.
        game->Touch(steeringFinger, Move, to);
        game->Run(2.0f);
        // Speed and turn are read before the fingers lift, because letting go has to bring both
        // inputs back to zero.
        const float speed = Car().speed;
        const float turn = YawRate();
        game->Touch(steeringFinger, Up, to);
        game->Touch(0, Up, at("Gas"));
        game->Run(0.5f);
        EXPECT_EQ(Car().steerInput, 0.0f);
        EXPECT_EQ(Car().throttleInput, 0.0f);
        Log::Info("two fingers: {:.0f} km/h turning {:.0f} degrees/s", speed, turn);
        EXPECT_GT(speed, 15.0f);
        EXPECT_GT(turn, 10.0f);
    };
    game->Tap("ChooseArrows");
    drive(1, at("SteerRight"), at("SteerRight"));

    game->Tap("Pause");
    game->Tap("ChooseWheel");
    game->Tap("Resume");
    game->Run(0.5f);
    const Vec2 hub = at("SteeringWheel");
    drive(2, hub + Vec2(-60, -60), hub + Vec2(60, -60));
}

TEST_F(PlayerCar, SparksFlyOnlyAlongAnotherCarAndAtSpeed) {
    int scrapes = 0;
    const Subscription hearingSideCollisionHapend =
        CarSideSidesCollision::OnSideCollisionHapend.Subscribe([&] { ++scrapes; });
    const CarSideSidesCollision& sides = *Car().Get<CarSideSidesCollision>();
    const auto sparksOn = [](const CarSideSidesCollision::Side& side) {
        return side.sparks[0].light->particles.size();
    };
    // Half the car's width plus 0.12 is where the near face of each block stands, as a block 2
    // wide is centred 1 further out. A body 1.8 wide gives a gap of 1.02 and centres at 2.02 on
    // either side.
    const float gap = Car().bodyCollider->size.x / 2.0f + 0.12f;
    // Only the right block is on the vehicle layer and so passes for another car. The left one,
    // equally near, has to give no sparks.
    Block({gap + 1.0f, 1, 20}, {2, 2, 40}).Owner().SetLayer(layers::kVehicle);
    Block({-gap - 1.0f, 1, 50}, {2, 2, 100});

    AccelerateTo(24.0f);
    EXPECT_EQ(scrapes, 0);
    AccelerateTo(40.0f);
    EXPECT_GT(scrapes, 20);
    EXPECT_GT(sparksOn(sides.rightSide), 0U);
    EXPECT_EQ(sparksOn(sides.leftSide), 0U);
    // Both the live particles and the emission rate are checked afterwards, since an empty
    // particle list alone could be a moment between two sparks.
    game->Run(4.0f);
    EXPECT_EQ(sparksOn(sides.rightSide), 0U);
    EXPECT_LT(sides.rightSide.sparks[0].spark->emissionRate, 0.1f);
}

TEST_F(PlayerCar, ThePoliceOfAChaseAreNearOnlyWhileItIsSlow) {
    // The patrol stands 4 to the side of the line driven and 30 along it, with its police
    // controller switched off, so that the runs differ in speed and not in what they pass.
    SceneObject& patrol = Template::Named("Halyard Guest").Instantiate(kProvingGround + Vec3(4, 0.5f, 30), {});
    CopsChecker::Cars chasers;
    Build([&] {
        patrol.Add<PoliceBotController>().SetEnabled(false);
        chasers.Add(patrol.Add<CarPathControllerBase>());
    });
    bool wasNear = false;
    // The flag latches: the event may report near and then not near within one pass, and the last
    // value alone would lose the first.
    const auto isNearInPassing = [&](float speed) {
        GoToProvingGround();
        wasNear = false;
        EXPECT_TRUE(Pilot(*game).Drive({.points = {kForward * 100.0f}, .speed = speed}));
        return wasNear;
    };
    // The event belongs to the car's own component, so the car has to be taken before the
    // subscription is made.
    TakeCar("Stormglass");
    const Subscription hearingNearCops =
        Car().Get<CopsChecker>()->OnNearCops.Subscribe([&](bool near) { wasNear |= near; });
    AIChasingController::OnStartChasingListOfChasingCars.Raise(chasers);
    EXPECT_TRUE(isNearInPassing(45.0f));
    EXPECT_FALSE(isNearInPassing(58.0f));
    ChaseEncounterController::OnChaseEncounterEnd.Raise();
    // Repeats the speed that counted as near during the chase, so a negative answer here comes
    // from the chase having ended.
    EXPECT_FALSE(isNearInPassing(45.0f));
}

TEST_F(PlayerCar, TheEnginesPitchFollowsTheRevsThroughTheGears) {
    // Two firings in each turn, over 60 seconds: 3000 rpm gives 100 Hz.
    constexpr float kFiringsPerRpm = 2.0f / 60.0f;  // Four cylinders.
    // Music is muted so that a note in it can't be taken for the engine's strongest frequency.
    sound::Bus(buses::kMusic).SetVolume(0.0f);
    Hold({"W"}, 1.0f);
    for (const int gear : {0, 1, 2, 3}) {
        ASSERT_TRUE(game->RunUntil([gear] { return Car().currentGear == gear; }));
        game->Run(0.4f);
        for (int sample = 0; sample < 2; ++sample) {
            const float before = Car().engineRPM;
            const std::vector<float> mix = Hear([&] { game->Run(0.2f); }).left;
            // The revs may move while the sound is recorded, so the mean of both readings is used:
            // 2900 and 3100 rpm give 100 Hz.
            const float expected = (before + Car().engineRPM) / 2.0f * kFiringsPerRpm;
            // The strongest whole frequency near the expected one, the lowest of equals.
            const int highest = RoundToInt(expected * 1.4f);
            // For 100 Hz the search covers 70 to 139 Hz. That leaves out half and twice the
            // expected frequency, where an overtone could be stronger than the tone itself.
            int loudest = RoundToInt(expected * 0.7f);
            float strongest = StrengthAt(mix, loudest);
            for (int hz = loudest + 1; hz < highest; ++hz) {
                if (const float strength = StrengthAt(mix, hz); strength > strongest) {
                    loudest = hz;
                    strongest = strength;
                }
            }
            Log::Info("gear {} at {:.0f} rpm: {} Hz for {:.0f}", gear + 1, Car().engineRPM, loudest, expected);
            EXPECT_NEAR(loudest, expected, expected * 0.07f);
        }
    }
}

TEST_F(PlayerCar, TheEngineSmokesAndBurnsWithItsDamage) {
    using enum HighWayDamageController::CarDamageStatus;
    const CarSmokeHandler& handler = *Car().Get<CarSmokeHandler>();
    // The order is deliberate: mint comes after destroyed, so smoke and fire already burning have
    // to go out, and the last case has to light both again.
    const std::tuple<CarSmokeHandler::Status, bool, bool> cases[] = {
        {LightDamaged, true, false}, {Destroyed, true, true}, {Mint, false, false}, {ExtremelyDamaged, true, true}};
    for (const auto& [status, smokes, burns] : cases) {
        HighWayDamageController::OnCarSmoke.Raise(status);
        game->Run(0.3f);
        EXPECT_EQ(!handler.smoke->particles.empty(), smokes);
        EXPECT_EQ(!handler.fireSmoke->particles.empty(), burns);
    }
}

}  // namespace
