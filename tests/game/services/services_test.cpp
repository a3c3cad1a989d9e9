/*
 * Checks the game's services from outside: each test spawns the components it needs, drives them
 * by direct calls and Step(), and reads the result from events, fields or the records kept under
 * dataFolder. Remote values and map data arrive only in a later frame, so a Step() stands between
 * the request and its check. The start-up queue and the heat map keep state between calls, which
 * makes the order of calls part of what is tested.
 */
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/tags.hpp"
#include "game/core/threading/main_thread.hpp"
#include "game/services/analytics/analytics_manager.hpp"
#include "game/services/analytics/game_custom_dimensions.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/services/config/remote_config_manager.hpp"
#include "game/services/heat_map/heat_map.hpp"
#include "game/services/preload/preload_progress.hpp"
#include "game/services/startup/startup_steps.hpp"
#include "kits/online/analytics.hpp"
#include "support/engine_test.hpp"
#include "support/online_files.hpp"

using testing::ElementsAre;

namespace {

using ServicesTest = EngineTest;

// It never reports its own end; the test does that through QeueableExite and so decides when the
// queue may move on.
struct SlowStep final : IQeueable {
    bool begun = false;

    void Init() override { begun = true; }
};

TEST_F(ServicesTest, TheQueueWaitsForEachStepOnceAndPassesThoseThatFail) {
    int finishes = 0;
    const Subscription hearingAllSDksInitiFinished =
        SDKsInitializer::OnAllSDksInitiFinished.Subscribe([&] { ++finishes; });
    // The steps run in the order they are added, so the failing ones stand at both ends, one
    // before the slow steps and one just before the finish.
    auto& queue = Spawn<SDKsInitializer>([](SDKsInitializer& made) {
        made.Owner().Add<AdjustQueue>();  // It has no token.
        made.Owner().Add<SlowStep>();
        made.Owner().Add<SlowStep>();
        made.Owner().Add<AuthQueue>();  // It has no manager.
    });
    const auto slow = queue.Owner().GetAll<SlowStep>();
    Step();
    EXPECT_TRUE(online::analytics::AreRemoteConfigsReady()) << "analytics comes up before the first step";

    queue.InitSdks();
    EXPECT_TRUE(slow[0]->begun);
    EXPECT_FALSE(slow[1]->begun);
    slow[0]->QeueableExite();
    // A second exit of the same step has to be ignored. If it counted for slow[1], the queue would
    // run on through the last step and finishes would already be 1.
    slow[0]->QeueableExite();
    EXPECT_TRUE(slow[1]->begun);
    EXPECT_EQ(finishes, 0);
    slow[1]->QeueableExite();
    EXPECT_EQ(finishes, 1);
    ExpectError("AuthSignInManager");
}

TEST_F(ServicesTest, RemoteValuesArriveLaterAndBadOnesReadAsZeroOrFalse) {
    WriteOnlineSettings(dataFolder,
                        R"({"remoteConfig": {"g_l_t": "three", "ad_show": "TRUE", "gp_t": "yes", "ad_ftc": 7}})");
    const auto& config = Spawn<RemoteConfigManager>();
    auto& game = Spawn<GameStatesticsManager>();
    // Start() only asks for the values, so the default of 5 lives holds until the next Step()
    // brings "three", which is no number and reads as 0.
    online::analytics::Start();
    EXPECT_EQ(game.PlayerLives(), 5);

    Step();
    EXPECT_EQ(game.PlayerLives(), 0);
    EXPECT_EQ(game.LevelIndexToShowAds(), 7);
    EXPECT_FALSE(game.UsingTimer());
    EXPECT_TRUE(game.ShowAds());
    game.testNoAds = true;
    EXPECT_FALSE(game.ShowAds());
    EXPECT_EQ(config.TryGetIntFromConfigs("tides"), -1);
    ExpectError("tides");
}

TEST_F(ServicesTest, ThePlayerIsFiledUnderTheFirstRangeThatHoldsThem) {
    auto& dimensions = assets::Create<GameCustomDimensions>("GameCustomDimensions");
    dimensions.CutomDimensions01 = {"A-1-10", "B-11-20", "C-12"};
    dimensions.CutomDimensions02 = {"T-0", "U-1-3"};
    dimensions.CopyDataFromList();
    dimensions.SetGameanalyticsCutomDimensions01();
    dimensions.SetGameanalyticsCutomDimensions02();

    // Level 12 lies in both B-11-20 and C-12, and the earlier entry wins. Tier 4 lies in neither
    // T-0 nor U-1-3, so it adds no event.
    SaveDataManager::SaveData().reputationLevel = 12.0f;
    AnalyticsManager::SetupCustomDimension();
    SaveDataManager::SaveData().currentIndexPlayerTier = 4;
    AnalyticsManager::GamePlayDimension();
    EXPECT_THAT(AnalyticsEvents(dataFolder, "dimension"), ElementsAre("02 T-0", "01 B-11-20"));
}

TEST_F(ServicesTest, FileSizesReadInTheLargestUnitThatFits) {
    // Each unit is 1024 of the one before: 1536 / 1024 gives 1.50 KB, while 1023 is still bytes.
    // INT64_MAX is just under 2^63, and 2^63 / 2^60 is 8 EB. A negative size stays in bytes.
    for (const auto& [bytes, text] : std::map<int64_t, std::string>{{-5, "-5 B"},
                                                                    {1023, "1023 B"},
                                                                    {1024, "1.00 KB"},
                                                                    {1536, "1.50 KB"},
                                                                    {1 << 20, "1.00 MB"},
                                                                    {INT64_MAX, "8.00 EB"}}) {
        EXPECT_EQ(PreLoadAddressableProgress::FormatFileSize(bytes), text);
    }
}

TEST_F(ServicesTest, EachEntryOfThePlayersCarAddsItsRunningCountToTheHeatMap) {
    Spawn<Tarnwick::Utilities::MainThread::MainThread>();
    Spawn<FirebaseDatabaseController>();
    auto& manager = Spawn<HeatMapManager>();
    manager.mapName = "Quay";
    auto& cell = Spawn<HeatMapGrid>([](HeatMapGrid& made) { made.Owner().Add<BoxCollider>().SetTrigger(true); });
    Spawn<HeatMapGridController>([&](HeatMapGridController& grid) { grid.listOfGridCell = {cell}; });
    SceneObject& car =
        Spawn<RigidBody>([](RigidBody& body) { body.Owner().AddChild("Shell").Add<BoxCollider>(); }).Owner();
    const auto driveThrough = [&] {
        for (const float z : {0.0f, 20.0f}) {
            car.GetTransform().SetPosition({0.0f, 0.0f, z});
            Step(3);
        }
    };
    const auto stored = [&] {
        return QueryOnline(dataFolder, "SELECT node || '/' || key || '=' || value FROM realtime");
    };

    car.tag = tags::kPlayer;
    driveThrough();
    Spawn<FirebaseManager>().Init();
    Step();
    driveThrough();
    driveThrough();
    car.tag = tags::kCar;
    driveThrough();
    HeatMapGridBase::OnTriggerEnterEvent.Raise(7);
    Step();
    // The player's three entries count 1, 2 and 3. The first finds no database and is lost, so 2 +
    // 3 = 5 is stored; the pass as kCar and the event for 7, which is no cell of this grid, add
    // nothing.
    EXPECT_THAT(stored(), ElementsAre("HeatMapData/Quay/0=5")) << "the first entry came before the database";

    manager.GetMapData();
    Step(2);
    EXPECT_EQ(manager.m_MaxValue, 5);
    EXPECT_NEAR(cell.HeatMapValue().r, manager.hotColour.r, 1e-5f);
}

}  // namespace
