/*
 * Boots the whole game against three stores in the data folder: the device's game.db, the online
 * cloud table and the online settings. The tests prepare these, launch, and then check the loaded
 * scenes, the save that won, the log and what was sent online. StoreOnDevice ends the running game
 * before it writes, so a test that uses it has to launch again afterwards.
 */
#include "engine/render/quality.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/services/account/platform_sign_in.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/ui/menus/main_menu_manager.hpp"
#include "kits/sound/sound.hpp"
#include "play_support/play_test.hpp"
#include "play_support/stored_save.hpp"
#include "support/online_files.hpp"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The break inside the raw string falls between two array elements, where JSON takes it as plain
// whitespace.
constexpr std::string_view kAllFailing = R"({"failing": ["platform-sign-in", "sign-in", "cloud-fetch", "cloud-upload",
                                                         "ad-load", "ad-show", "database", "preload"]})";

class BootTest : public PlayTest {
protected:
    /// The save of somebody who has driven before.
    static std::string SaveOf(std::string_view player, std::string_view timestamp) {
        // Doubled braces are fmt's escape for single ones. The values go in unescaped, so a quote
        // or backslash in them would spoil the JSON.
        return fmt::format(R"({{"timestamp":"{}","playerName":"{}","hasPlayedHisFirstLevel":true}})", timestamp,
                           player);
    }

    /// Ends a running game, so that the next one finds this save.
    void StoreOnDevice(const std::string& json) {
        // The old game has to be gone first, or it could still save over the record written below.
        game.reset();
        // Creates the table because a test may store a save before any game has run in this
        // folder. The primary key makes the insert replace an older record instead of adding a
        // second row.
        Database(dataFolder + "/game.db", "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)")
            .Run("INSERT OR REPLACE INTO preferences(key, value) VALUES('SaveData', ?)", {json});
    }

    void AwaitLoaded(std::string_view scene) {
        ASSERT_TRUE(AwaitScene(scene));
        // A failed ASSERT leaves only this helper, and the calling test runs on.
        ASSERT_TRUE(game->RunUntil([&] { return !game->ReadScreen().Shows("LOADING"); }));
        EXPECT_THAT(game->LoadedScenes(), ElementsAre("Boot", "Core", scene));
    }

    void LaunchIntoMenu() {
        StoreOnDevice(SaveOf("Local", "1000"));
        Launch();
        AwaitLoaded("MainMenu");
    }

    void PlayFirstAndLaterRun() {
        Launch();
        AwaitLoaded("NightCity");
        EXPECT_EQ(game_view::State(), "Playing");
        EXPECT_EQ(game_view::Mode(), "FreeRoaming");
        LaunchIntoMenu();
        EXPECT_EQ(game_view::State(), "Prepare");
    }

    std::vector<std::string> CloudCopies() const { return QueryOnline(dataFolder, "SELECT value FROM cloud"); }
};

TEST_F(BootTest, AFirstRunReachesTheNightCityAndALaterOneTheMenu) {
    PlayFirstAndLaterRun();
    EXPECT_THAT(CloudCopies(), ElementsAre(HasSubstr(R"("playerName":"Local")")));
    // The starting cash must be reported exactly once, although the game is launched twice.
    EXPECT_THAT(AnalyticsEvents(dataFolder, "resource"), Contains("Cash Source:0:General:General").Times(1));
    EXPECT_THAT(AnalyticsEvents(dataFolder, "dimension"), ElementsAre("02 Tier-0", "01 Level-1"));
    EXPECT_TRUE(Logged("SignIn is successful."));
    EXPECT_TRUE(Logged("Download Size : 0"));
    EXPECT_FALSE(Logged(*GoogleGameCenterSignIn::Token));
    EXPECT_FALSE(Logged(MaxAdsManager::instance->SDK_Key));
}

TEST_F(BootTest, TheyDoSoAlsoWithEveryOnlineCallFailing) {
    // Written before the first launch, so that the first run meets the failures too.
    WriteOnlineSettings(dataFolder, kAllFailing);
    PlayFirstAndLaterRun();
    EXPECT_THAT(CloudCopies(), testing::IsEmpty());
    for (const char* error : {"Could not resolve all Firebase dependencies", "sign-in failed", "not uploaded"}) {
        ExpectError(error);
    }
}

TEST_F(BootTest, TheNewerOfTheLocalAndTheCloudSaveWins) {
    // This run also puts a row into the cloud table. The UPDATE below would change nothing without
    // one.
    LaunchIntoMenu();
    // Stamps must compare as numbers: 1001 beats 1000 and a tie stays local, while 999 loses
    // although it would sort after 1000 as text. An empty stamp, a text cut off inside the key
    // playerName and a record whose cars is a number all lose as well.
    const struct {
        std::string cloud;
        std::string failing;
        std::string winner;
    } cases[] = {
        {SaveOf("Cloud", "1001"), "", "Cloud"},
        {SaveOf("Cloud", "10000000000"), R"("platform-sign-in")", "Cloud"},
        {SaveOf("Cloud", "1000"), "", "Local"},
        {SaveOf("Cloud", "999"), "", "Local"},
        {SaveOf("Cloud", "1001"), R"("cloud-fetch")", "Local"},
        {SaveOf("Cloud", ""), "", "Local"},
        {SaveOf("Cloud", "1001").substr(0, 30), "", "Local"},
        {R"({"timestamp":"1001","cars":7})", "", "Local"},
    };
    for (const auto& [cloud, failing, winner] : cases) {
        SCOPED_TRACE(cloud + failing);
        // Every case needs the same local save, whatever the run before it left on the device.
        StoreOnDevice(SaveOf("Local", "1000"));
        QueryOnline(dataFolder, "UPDATE cloud SET value = ?", {cloud});
        // The entry brings its own quotes, so an empty one gives a valid empty list.
        WriteOnlineSettings(dataFolder, R"({"failing":[)" + failing + "]}");
        Launch();
        ASSERT_TRUE(AwaitScene("Core"));
        EXPECT_EQ(SaveDataManager::SaveData().playerName, winner);
        EXPECT_FALSE(SaveDataManager::SaveData().cars.IsEmpty());
    }
}

TEST_F(BootTest, APurchaseMadeWithTheClockADayBackOutlivesTheCloudCopyOfTheDayBefore) {
    constexpr int64_t kDay = 24 * 60 * 60;
    StoreSave(dataFolder, ReturningPlayerSave(20'000));
    const auto toTheMenu = [&] {
        ASSERT_TRUE(AwaitScene("MainMenu"));
        TapWhenReady("Start", 20.0f);
        game->Run(1.5f);
    };
    const auto coins = [] { return PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins); };
    // Throws if the stamp is not a number, which also fails the test.
    const auto stamp = [] { return std::stoll(SaveDataManager::SaveData().timestamp); };
    Launch();
    toTheMenu();
    // Quitting stamps the save, and the cloud copy, with this day's clock.
    game->GetEngine().Quit();
    game.reset();

    // The second session runs 86,400 seconds behind the first, so its plain clock time would be
    // older than the cloud copy from the first quit.
    settings.engine.clock = kStartClock - kDay;
    Launch();
    toTheMenu();
    for (const char* tap : {"Garage", "Tune", "TURBO", "BuyUpgrade"}) {
        TapWhenReady(tap);
        game->Run(1.5f);
    }
    const int spent = 20'000 - coins();
    ASSERT_GT(spent, 0) << "nothing was bought";
    // The stamp has to move on from the stored one even though the clock is behind it. Otherwise
    // the older cloud copy would win at the next launch and undo the purchase.
    EXPECT_GT(stamp(), kStartClock);
    game->GetEngine().Quit();
    game.reset();

    // A minute later than the second session began, and still almost a day behind the first.
    settings.engine.clock = kStartClock - kDay + 60;
    Launch();
    ASSERT_TRUE(AwaitScene("MainMenu"));
    game->Run(1.0f);
    EXPECT_EQ(coins(), 20'000 - spent);
    EXPECT_GT(stamp(), kStartClock);
}

TEST_F(BootTest, ANewDeviceTakesOverTheCloudSaveEvenIfItSavesDuringTheLogo) {
    LaunchIntoMenu();
    game.reset();
    // A stamp of 5 is far older than anything the current clock would give.
    QueryOnline(dataFolder, "UPDATE cloud SET value = ?",
                {R"({"timestamp":"5","hasPlayedHisFirstLevel":true,"qualityLevel":0})"});
    // Without its database the device has no save of its own, while the cloud row stays.
    std::filesystem::remove(dataFolder + "/game.db");

    Launch();
    game->Run(0.5f);
    // Losing the focus makes the game save in the middle of the boot. That fresh record must not
    // beat the cloud's by its newer stamp.
    game->GetEngine().SetFocused(false);
    AwaitLoaded("MainMenu");
    // Quality level 0 comes from the cloud record, so its settings must be applied and not just
    // stored.
    EXPECT_EQ(render::Quality().shadows, ShadowQuality::Off);
}

TEST_F(BootTest, AMalformedOnlineJsonIsReportedAndIgnored) {
    StoreOnDevice(SaveOf("Local", "1000"));
    // Covers empty and cut-off text, wrong types, an unknown call name and a negative size. The
    // 100,000 open brackets would exhaust the stack of a parser that recursed without a limit.
    for (const std::string& text :
         {std::string(), std::string(R"({"failing": ["sign-in")"), std::string("[]"), std::string(100'000, '['),
          std::string(R"({"failing": "sign-in"})"), std::string(R"({"failing": ["sign-in", "weather"]})"),
          std::string(R"({"remoteConfig": {"g_l_t": "1", "gp_t": []}})"), std::string(R"({"preloadBytes": "many"})"),
          std::string(R"({"preloadBytes": -1})")}) {
        // Keeps the long bracket text out of the failure message.
        SCOPED_TRACE(text.substr(0, 60));
        WriteOnlineSettings(dataFolder, text);
        Launch();
        ASSERT_TRUE(AwaitScene("Core"));
        ExpectError("online.json is ignored");
        EXPECT_EQ(GameStatesticsManager::Instance()->PlayerLives(), 5);
    }
}

TEST_F(BootTest, APreloadShowsItsBytesAndTheBootGoesOnEvenIfItBreaksOff) {
    StoreOnDevice(SaveOf("Local", "1000"));
    for (const std::string failing : {"", R"("preload")"}) {
        // 3145728 is 3 * 1024 * 1024, shown as 3.00 MB.
        WriteOnlineSettings(dataFolder, R"({"preloadBytes": 3145728, "failing": [)" + failing + "]}");
        Launch();
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().Shows("1.00 MB / 3.00 MB"); }));
        // No further scene may load while the preload is under way.
        EXPECT_THAT(game->LoadedScenes(), ElementsAre("Boot"));
        AwaitLoaded("MainMenu");
        EXPECT_EQ(Logged("The preload broke off"), !failing.empty());
    }
}

TEST_F(BootTest, AnAdCoversAndFreezesTheGameUntilItIsClosed) {
    LaunchIntoMenu();
    bool resumed = false;
    MaxAdsManager::instance->ShowIntrestitialAds([&] { resumed = true; });
    game->Step(2);
    EXPECT_EQ(game->ReadScreen().buttons.Count(), 1);
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_TRUE(sound::IsMuted());
    game->Tap("CloseAd");
    game->Step(2);
    EXPECT_TRUE(resumed);
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_FALSE(sound::IsMuted());

    std::vector<bool> answers;
    MaxAdsManager::instance->ShowRewardedAds([&](bool rewarded) { answers.push_back(rewarded); });
    // The close button must be missing after 2.9 seconds and work by about 3.1, here through
    // Escape.
    game->Run(2.9f);
    EXPECT_THROW(game->Tap("CloseAd"), DriverError);
    game->Run(0.2f);
    game->Press("Escape");
    game->Step(2);
    // Exactly one answer may come, and it has to grant the reward.
    EXPECT_THAT(answers, ElementsAre(true));
    EXPECT_FALSE(game->ReadScreen().HasButton("CloseAd"));
}

TEST_F(BootTest, AResetLeavesAWholeNewRecordOnTheDeviceAndInTheCloud) {
    LaunchIntoMenu();
    // The reference turns false once its object is destroyed, which tells a reloaded menu from the
    // old one still standing.
    const Ref<MainMenuManager> oldMenu = MainMenuManager::Instance();
    MainMenuManager::ResetSaveData();
    game->Step();
    AwaitLoaded("MainMenu");
    EXPECT_FALSE(oldMenu);
    EXPECT_THAT(CloudCopies(), ElementsAre(HasSubstr(R"("playerName":"Quaystride")")));

    game.reset();
    // The game has ended, so this reads what really reached the device. A missing row makes at()
    // throw.
    const auto stored =
        Database(dataFolder + "/game.db", "").Run("SELECT value FROM preferences WHERE key = 'SaveData'");
    const SaveData record = SaveData::Parse(stored.at(0).at(0));
    EXPECT_EQ(record.playerName, "Quaystride");
    EXPECT_EQ(record.numberOfOwnedCars, 1);
    EXPECT_EQ(record.resourcesData.Count(), 4);
}

}  // namespace
