/*
 * Drives the player's car through the running city and checks how the city answers: a lamp that
 * falls and stands again, the tunnel's echo, light that turns to night for encounters, the heat
 * map's counts and the rescue of a car from under the road. A test starts the drive first, then
 * clears the roads or loads the day city where it needs to, and only then takes the positions and
 * references it compares with. Keys stay down while the game is stepped until a condition holds or
 * its time runs out.
 */
#include "art/city/plan/city_layout.hpp"
#include "art/props/props.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/services/heat_map/heat_map.hpp"
#include "game/vehicle/destructibles/destructible_entity_controller.hpp"
#include "game/vehicle/destructibles/destructible_shared_settings.hpp"
#include "game/vehicle/effects/head_lamps.hpp"
#include "game/vehicle/sound/ambient_sound.hpp"
#include "game/vehicle/sound/sounds_manager.hpp"
#include "play_support/driving_test.hpp"
#include "support/online_files.hpp"

namespace {

using City = DrivingTest;

/// A street lamp of the plan, and the way along its pavement.
struct Lamp {
    // Null when no controller stands where the plan puts the lamp, so the test asserts it before
    // use.
    Ref<DestructibleEntityController> prop;
    Vec3 foot;
    Vec3 ahead;
};

/// The way along the pavement of a prop that faces the road.
Vec3 AheadOf(const PropPlacement& prop) { return city::RightOf(FromYaw(prop.yaw) * kForward); }

/// The first with nothing else on its pavement for some way either side, so that it falls freely.
Lamp FindLamp() {
    const CityLayout& layout = CityLayout::Current();
    const auto isClear = [&](const PropPlacement& lamp) {
        // The lamp is told from the others by address, so both must be references into the plan's
        // own list.
        return lamp.kind == PropKind::StreetLamp && !layout.props.Find([&](const PropPlacement& other) {
            const Vec3 offset = other.position - lamp.position;
            // Rules out a lamp with another prop less than 25 m along the pavement and less than 2
            // m across it. The test's run-up of 22 m lies within that stretch.
            return &other != &lamp && std::abs(Dot(offset, AheadOf(lamp))) < 25.0f &&
                   std::abs(Dot(offset, FromYaw(lamp.yaw) * kForward)) < 2.0f;
        });
    };
    const PropPlacement* placement = layout.props.Find(isClear);
    const Ref<DestructibleEntityController>* prop =
        DestructibleEntityController::Destructibles->Find([&](const Ref<DestructibleEntityController>& each) {
            // The plan's entry and the game's object are matched by place alone, to within a
            // centimetre.
            return Distance(each->GetTransform().Position(), placement->position) < 0.01f;
        });
    return {prop ? *prop : nullptr, placement->position, AheadOf(*placement)};
}

TEST_F(City, ACarKnocksALampOverKeepsMostOfItsSpeedAndFindsTheLampStandingAgainOnClearedRoads) {
    StartDriving();
    ClearTheRoads();
    const Lamp lamp = FindLamp();
    ASSERT_TRUE(lamp.prop);
    game_view::Place(lamp.foot - lamp.ahead * 22.0f, YawOf(lamp.ahead));
    game->Run(0.5f);

    int crashes = 0;
    const Subscription hearing = SoundsManager::OnDestructibleLamp.Subscribe([&] { ++crashes; });
    float speedBefore = 0.0f;
    game->SetKey("W", true);
    ASSERT_TRUE(game->RunUntil(
        [&] {
            // Written only while the lamp still stands, so it is left holding the speed at the
            // last look before the blow.
            if (!lamp.prop->IsHit()) speedBefore = Car().speed;
            return lamp.prop->IsHit();
        },
        6.0f));
    // The speed is in km/h, so it is divided by 3.6 before it is held against the threshold: 72
    // km/h counts as 20 m/s.
    EXPECT_GT(speedBefore / 3.6f, Tarnwick::SharedData::DestructibleSharedSettings::Instance().GetRequiredForce(
                                      DestructibleSize::VeryLarge));
    game->Run(0.3f);
    // The throttle is still down here. A car that struck at 50 km/h must be doing more than 40
    // km/h 0.3 s later.
    EXPECT_GT(Car().speed, speedBefore * 0.8f) << "a lamp is no wall once it gives";
    EXPECT_EQ(crashes, 1) << "the lamp's crash sounds once";
    game->SetKey("W", false);
    game->Run(0.7f);
    EXPECT_GT(Angle(lamp.prop->GetTransform().Up(), kUp), 30.0f) << "it has toppled";
    const art::PropModel& model = art::PropModelOf(PropKind::StreetLamp);
    EXPECT_EQ(lamp.prop->Get<MeshRenderer>()->mesh, model.darkMesh) << "and gone out";

    // The hit state clears again when the lamp is put back; its place, its tilt and its lit mesh
    // must then all be as they were.
    ASSERT_TRUE(game->RunUntil([&] { return !lamp.prop->IsHit(); }, 6.0f));
    game->Step();
    EXPECT_THAT(lamp.prop->GetTransform().Position(), IsNear(lamp.foot, 0.01f));
    EXPECT_LT(Angle(lamp.prop->GetTransform().Up(), kUp), 0.1f);
    EXPECT_EQ(lamp.prop->Get<MeshRenderer>()->mesh, model.mesh);
}

TEST_F(City, DrivingThroughTheTunnelTurnsItsEchoOnAtOneMouthAndOffAtTheOther) {
    StartDriving();
    const List<CityPlace>& ends = CityLayout::Current().tunnelEnds;
    ASSERT_EQ(ends.Count(), 2);
    const Vec3 inwards = FromYaw(ends.First().yaw) * kForward;
    int entries = 0;
    // The event is expected on the way out as well as on the way in, so the count is 1 inside the
    // tunnel and 2 at the far mouth.
    const Subscription counting = TunnelSound::OnPlayerEnterTunnel.Subscribe([&] { ++entries; });
    // The first end's yaw looks into the tunnel, so the car starts 12 m outside that mouth, facing
    // it, in the right-hand lane.
    game_view::Place(ends.First().position - inwards * 12.0f + city::RightOf(inwards) * city::kLaneOffset,
                     ends.First().yaw);
    game->Run(0.5f);
    game->SetKey("W", true);
    ASSERT_TRUE(game->RunUntil([&] { return entries == 1; }, 5.0f));
    EXPECT_LT(Distance(Position(), ends.First().position), 8.0f);
    ASSERT_TRUE(game->RunUntil([&] { return entries == 2; }, 20.0f));
    EXPECT_LT(Distance(Position(), ends.Last().position), 8.0f);
}

TEST_F(City, TheDayCityFadesToNightForAnEncounterAndBackAfterIt) {
    StartDriving();
    constexpr int kDayCity = 1;
    LoadMode(GameModeEnum::FreeRoaming, kDayCity);
    ASSERT_TRUE(game->LoadedScenes().Contains("DayCity"));
    const Environment& air = render::CurrentEnvironment();
    // Looked up after the mode has loaded, so that the light and the lamps are those of the city
    // now running. As references they show later changes without another lookup.
    const Light& sun = *FindNamed("Directional Light realtime")->Get<Light>();
    const HeadLamps& lamps = *Car().Get<HeadLamps>();
    const auto isNight = [&] {
        // Compared exactly, since a fade must land on its end value and not just near it.
        return air.night == 1.0f && air.lightMap.lampIntensity > 0.0f && sun.shadowStrength == 0.0f &&
               lamps.beam->IsEnabled();
    };
    const auto isDay = [&] {
        return air.night == 0.0f && air.lightMap.lampIntensity == 0.0f && !lamps.beam->IsEnabled();
    };
    game->Step();
    ASSERT_TRUE(isDay());
    const float daylight = sun.intensity;

    // Each switch walks the light there over about a second, in steps too small to see, and never cuts.
    const auto fadesTo = [&](auto& event, float night) {
        event.Raise(nullptr);
        float from = air.night;
        float largestStep = 0.0f;
        float seconds = 0.0f;
        // Stops on the exact end value, or after 3 s if that never comes, in which case the check
        // on the duration below fails.
        while (air.night != night && seconds < 3.0f) {
            game->Step();
            seconds += game->FrameSeconds();
            // At 60 frames a second an even fade of one second moves about 0.017 a frame, while a
            // cut would show up as a step of 1.
            largestStep = std::max(largestStep, std::abs(air.night - from));
            from = air.night;
        }
        EXPECT_NEAR(seconds, 1.0f, 0.1f);
        EXPECT_LT(largestStep, 0.05f);
    };
    using Manager = EncounterControllersManager;
    fadesTo(Manager::OnEncounterAccept, 1.0f);
    game->Step();
    EXPECT_TRUE(isNight());
    EXPECT_LT(sun.intensity, daylight / 4.0f);
    fadesTo(Manager::OnEncounterSuccess, 0.0f);
    game->Step();
    EXPECT_TRUE(isDay());
    EXPECT_EQ(sun.intensity, daylight);
    // It is day again by now, so the retry has the whole way to night to go, and the failure the
    // whole way back.
    fadesTo(Manager::OnEncounterRetry, 1.0f);
    fadesTo(Manager::OnEncounterFail, 0.0f);

    // Won again halfway into the night, it turns back from where it got to.
    Manager::OnEncounterAccept.Raise(nullptr);
    game->Run(0.5f);
    const float halfway = air.night;
    // Half a second into a fade of about one second. The band is wide because only being well
    // under way matters.
    EXPECT_GT(halfway, 0.2f);
    EXPECT_LT(halfway, 0.8f);
    Manager::OnEncounterSuccess.Raise(nullptr);
    game->Step();
    // A fade back that began from full night, or went straight to day, would be off by at least
    // 0.2 in this first frame.
    EXPECT_LT(std::abs(air.night - halfway), 0.05f);
    game->Run(1.1f);
    EXPECT_TRUE(isDay());
}

/// The id of the heat map's cell that holds the point, or -1 where none does.
int CellAt(const Vec3& point) {
    // The controller is found anew on each call, so after a change of city the cells are the new
    // city's. Where bounds overlap, the first cell in the list wins.
    for (const Ref<HeatMapGridBase>& cell : FindFirst<HeatMapGridController>()->listOfGridCell) {
        if (cell->Get<Collider>()->WorldBounds().Contains(point)) return cell->GetHeatMapId();
    }
    return -1;
}

TEST_F(City, EachEntryIntoACellAddsItsRunningCountToTheHeatMapOfThatCityOnClearedRoads) {
    StartDriving();
    ClearTheRoads();
    ASSERT_TRUE(game->LoadedScenes().Contains("NightCity"));
    // Backed from the start along its street into the next cell, clear of the speed trap ahead, and driven back.
    std::vector<int> cells{CellAt(Position())};
    Hold({"S"});
    ASSERT_TRUE(game->RunUntil(
        [&] {
            // Only a change from the last cell noted is added, so frames spent within one cell
            // count once.
            if (CellAt(Position()) != cells.back()) cells.push_back(CellAt(Position()));
            return cells.size() == 2;
        },
        20.0f));
    game->Run(0.5f);
    Hold({"W"});
    ASSERT_TRUE(game->RunUntil([&] { return CellAt(Position()) == cells[0]; }, 20.0f));
    Hold({}, 1.0f);
    const auto row = [](const char* city, int cell, int count) {
        return fmt::format("HeatMapData/{}/{}={}", city, cell, count);
    };
    // The order of the query does not matter to the comparison, as both sides are sorted again as
    // text, where cell 10 comes before cell 2.
    const auto stored = [&] {
        return QueryOnline(dataFolder,
                           "SELECT node || '/' || key || '=' || value FROM realtime ORDER BY node, key + 0");
    };
    // An entry adds the number of times that the cell has been entered so far. The start cell gets
    // 1 at the start and 2 on the return, which makes 3; the other is entered once and holds 1.
    std::vector<std::string> expected{row("NightCity", cells[0], 1 + 2), row("NightCity", cells[1], 1)};
    std::ranges::sort(expected);
    std::vector<std::string> night = stored();
    std::ranges::sort(night);
    EXPECT_EQ(night, expected);

    constexpr int kDayCity = 1;
    LoadMode(GameModeEnum::FreeRoaming, kDayCity);
    // The night rows stay in the expected list, so the day city must add a row of its own and
    // leave those as they were.
    expected.push_back(row("DayCity", CellAt(Position()), 1));
    std::ranges::sort(expected);
    std::vector<std::string> both = stored();
    std::ranges::sort(both);
    EXPECT_EQ(both, expected) << "each city its own map";
}

TEST_F(City, ACarThatHasFallenThroughTheGroundIsLiftedBackOntoItWhereItFellOnClearedRoads) {
    StartDriving();
    ClearTheRoads();
    const Vec3 street = Position();
    // Through the road, as a body that tunnelled through it would be.
    Car().GetTransform().SetPosition(street - kUp * 15.0f);
    // Time enough for the car to be lifted and to settle on its wheels.
    game->Run(2.0f);
    EXPECT_NEAR(Position().y, street.y, 0.3f);
    EXPECT_LT(Distance(Flatten(Position()), Flatten(street)), 0.5f);
    // The height of the up vector is the cosine of the tilt, so 0.95 allows about 18 degrees.
    EXPECT_GT(Car().GetTransform().Up().y, 0.95f) << "on its wheels";
    game->Shot(testing::TempDir() + "lifted_back.png");
}

}  // namespace
