/*
 * Checks that the player's record survives being written, read, damaged, replaced and interrupted.
 * The tests launch the game with a given text, change the live record and compare it with the
 * stored text or with the record after another launch. Values that are merely out of range are
 * corrected, while text of the wrong form is refused as a whole and set aside. The last test kills
 * a child process in the middle of saving to check that the stored record stays whole.
 */
#include "engine/assets/json.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/player_data_test.hpp"
#include "support/full_disk.hpp"
#include "support/shipped_content.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <random>

namespace {

using SaveTest = PlayerDataTest;

// Read from the shipped content, so that a car added to the catalogue does not break the tests
// that compare counts.
int ShippedCarCount() { return static_cast<int>(ShippedList("cars/container", "gamePlayCarsCollection").size()); }

// Joins the keys in stored order, so one comparison covers names, order and completeness.
std::string KeysOf(const Json& object) {
    std::string keys;
    for (const Json& member : object.Members()) keys += (keys.empty() ? "" : " ") + member.Key();
    return keys;
}

TEST_F(SaveTest, TheStoredTextHasItsFixedShape) {
    Launch();
    engine->Quit();
    const Json stored = Json::Parse(StoredText());
    EXPECT_EQ(stored.Members().size(), 56U);
    EXPECT_EQ(KeysOf(stored),
              "timestamp carsGUID coins coinsGainedAndNotClaimed watchAdSkips noAds vibrations sfxVolume musicVolume "
              "sfxIsPlaying backGroundIsPlaying isUsingSteeringWheel lastLevelOpened levelIndex levels cars "
              "encounterDatas levelElements firstLevelTimeExp firstTimeTwoCars playerCash firstTimeControlChoice "
              "hasPlayedHisFirstLevel currentSelectedCarIndex currentCarGUID reputationScore reputationLevel "
              "oldReputationLevel reputationFillBar playerName firstTimeEnterFreeRoam highestScoreInFreeRoam "
              "oldReputationScore oldReputationFilling timesEnteredMainMenu currentIndexPlayerTier tickets "
              "streetCredit playerGems numberOfOwnedCars m_dailyRewarddata weeklySaveData adsPlayed qualityLevel "
              "finishedAutoGraphics lowQuality TicketTimer resourcesData cameraStatistics chaseStatistics "
              "checkPointStatistics coinsStatistics driftStatistics raceStatistics tierDataBase Achievements");
    const Json& car = stored["cars"].Items().at(0);
    EXPECT_EQ(KeysOf(car),
              "indexCar indexWhenCarIsOwned carPrice isPurchased carName reminingAdsToWatch GUIDID "
              "isItFirstTimeCarUnlocked carUpgrades carPartSaveDatas carBodyCustomizeData carPaintCustomizeData "
              "carPartObjectHolder");
    EXPECT_EQ(KeysOf(car["carUpgrades"]), "instanceID");
    EXPECT_EQ(KeysOf(stored["resourcesData"].Items().at(0)), "ID _Value");
    EXPECT_EQ(stored["levels"].Items().size(), 30U);
    // The time stamp stays "0" because stamping is off until canRefreshTheSaveDataTimeStamp is
    // set.
    EXPECT_EQ(stored["timestamp"].AsText(), "0");

    // Loading a text and writing it again must give the same text; a field that is dropped or
    // reordered on the way would show here.
    const std::string before = StoredText();
    Launch();
    EXPECT_EQ(SaveDataManager::GetSerilizedSaveData(), before);
}

TEST_F(SaveTest, PausingAndLosingTheFocusSaveAndStampOnceAllowed) {
    Launch();
    Record().playerName = "Paused";
    engine->SetPaused(true);
    EXPECT_EQ(SaveData::Parse(StoredText()).playerName, "Paused");

    // With the flag set, the next save also writes the clock, stored as decimal text.
    SaveDataManager::Instance()->canRefreshTheSaveDataTimeStamp = true;
    engine->SetFocused(false);
    EXPECT_EQ(SaveData::Parse(StoredText()).timestamp, std::to_string(kStartClock));
}

TEST_F(SaveTest, AnUnreadableTextIsKeptAndThePlayerStartsOver) {
    Launch();
    PlayerDataManager::AddResources("Coins", 500);
    const std::string good = StoredText();
    // The cases include text cut in half, text short by its last character, valid JSON of the
    // wrong type, a null car and a number too large for a double. One bad field is enough to
    // refuse the whole text.
    const std::string cases[] = {"",
                                 "garbage",
                                 "[]",
                                 good.substr(0, good.size() / 2),
                                 good.substr(0, good.size() - 1),
                                 R"({"levels": 7})",
                                 R"({"playerName": 7})",
                                 R"({"cars": [null]})",
                                 R"({"sfxVolume": 1e999})",
                                 R"({"resourcesData": [{"ID": "Coins", "_Value": "9"}]})"};
    for (const std::string& text : cases) {
        LaunchWith(text);
        EXPECT_EQ(Balance("Coins"), 0);
        // Launching alone leaves the bad text where it is. Only the next Save replaces it, and by
        // then the old text can be found under kUnreadableKey.
        EXPECT_EQ(StoredText(), text);
        SaveDataManager::Save();
        EXPECT_EQ(SaveData::Parse(StoredText()).cars.Count(), ShippedCarCount());
        EXPECT_EQ(preferences::Get(SaveDataManager::kUnreadableKey), text);
    }
    EXPECT_TRUE(Logged("playerName: expected a text, found a whole number"));
    EXPECT_TRUE(Logged("The game starts over; the old save is kept as SaveData.unreadable"));
}

TEST_F(SaveTest, MissingUnknownAndOutOfRangeValuesLoseNoProgress) {
    // Here the form is right and just the values are off, so each is corrected alone: 99 stars
    // become 3, upgrade 77 becomes 5, and level index 30 falls to 0 because the 30 records end at
    // 29. A balance of 1e12 is held to INT32_MAX, which is above the limit applied when resources
    // are added. The car that was bought stays bought.
    LaunchWith(R"({"fromTheFuture": {}, "levels": [{"highestStarsInLevel": 99}], "levelIndex": 30, "qualityLevel": -4,
                   "reputationLevel": 0, "musicVolume": -2, "TicketTimer": -5, "currentIndexPlayerTier": -1,
                   "resourcesData": [{"ID": "Coins", "_Value": 1e12}, {"ID": "Gems", "_Value": -3}],
                   "cars": [{"carName": "Halyard", "isPurchased": true,
                             "carPartSaveDatas": [{"classType": "Wheels", "upgradeIndex": 77}]}]})");
    EXPECT_EQ(Record().levels.Count(), 30);
    EXPECT_EQ(Record().levels[0]->highestStarsInLevel, 3);
    EXPECT_EQ(Record().levelIndex, 0);
    EXPECT_EQ(Record().qualityLevel, 0);
    EXPECT_EQ(Record().reputationLevel, 1.0f);
    EXPECT_EQ(Record().musicVolume, 0.0f);
    EXPECT_EQ(Record().currentIndexPlayerTier, 0);
    EXPECT_EQ(Record().playerName, "Quaystride");
    EXPECT_GT(Record().TicketTimer, 0);
    EXPECT_EQ(Balance("Coins"), INT32_MAX);
    EXPECT_EQ(Balance("Gems"), 0);
    EXPECT_TRUE(Car("Halyard").isPurchased);
    EXPECT_EQ(Car("Halyard").GetCarPartValue("Wheels"), 5);
    // Nothing is set aside, since the text counts as readable.
    EXPECT_EQ(preferences::Get(SaveDataManager::kUnreadableKey), std::nullopt);
}

TEST_F(SaveTest, ALevelRecordPastTheFirstThirtyKeepsItsStars) {
    // A level added to the catalogue after the first release has its record after the thirty of a new save.
    std::string levels;
    for (int level = 0; level < 30; ++level) levels += "{},";
    // Thirty empty records and one more make 31, so index 30 is valid here, unlike in a save with
    // 30 records. Cutting the list to the size of a new save would lose the two stars.
    LaunchWith(R"({"levelIndex": 30, "levels": [)" + levels + R"({"highestStarsInLevel": 2}]})");
    ASSERT_EQ(Record().levels.Count(), 31);
    EXPECT_EQ(Record().levels[30]->highestStarsInLevel, 2);
    EXPECT_EQ(Record().levelIndex, 30);
}

TEST_F(SaveTest, AReplacedRecordIsFilledAgainAndABadTextReplacesNothing) {
    Launch();
    // Taken before the replacement and read after it, so the record has to be replaced in place; a
    // new object would leave this reference dangling.
    const SaveData& record = Record();
    SaveDataManager::SetSaveData(R"({"playerName": "Cloud"})");
    SaveDataManager::SetSaveData(R"({"playerName": "Broken", "levels": 1})");
    EXPECT_EQ(record.playerName, "Cloud");

    PlayerDataManager::AddResources("Coins", 5);
    // This call returns the text of an empty record and also resets the live one: the 5 coins are
    // gone and the shipped cars are filled in again. The reset is not saved, so the stored name is
    // still "Cloud".
    EXPECT_TRUE(SaveData::Parse(SaveDataManager::GetNewSerilizedSaveData()).cars.IsEmpty());
    EXPECT_EQ(record.cars.Count(), ShippedCarCount());
    EXPECT_EQ(Balance("Coins"), 0);
    EXPECT_EQ(SaveData::Parse(StoredText()).playerName, "Cloud");
}

TEST_F(SaveTest, AFullDiskIsLoggedAndLosesNothing) {
    Launch();
    PlayerDataManager::AddResources("Coins", 100);
    const std::string before = StoredText();
    {
        const FullDisk full;
        // The write fails, but the 20 coins stay in memory. The next save that succeeds writes
        // them as well: 100 + 20 + 3 = 123.
        PlayerDataManager::AddResources("Coins", 20);
        ExpectError("SaveData -> Save : ");
        EXPECT_EQ(StoredText(), before);
    }
    PlayerDataManager::AddResources("Coins", 3);
    Launch();
    EXPECT_EQ(Balance("Coins"), 123);
}

TEST_F(SaveTest, NestedBatchesWriteOnceAtTheEnd) {
    Launch();
    {
        const SaveBatch outer;
        {
            const SaveBatch inner;
            PlayerDataManager::AddResources("Coins", 100);
        }
        EXPECT_EQ(StoredText(), "");
        // Changed after the inner batch has ended and before the outer one does. The name is
        // stored too, so the single write happens when the outer batch ends.
        Record().playerName = "Paid";
    }
    Launch();
    EXPECT_EQ(Balance("Coins"), 100);
    EXPECT_EQ(Record().playerName, "Paid");
}

TEST_F(SaveTest, AnEncounterHasOneEntry) {
    auto& race = assets::Create<EncounterDataTypeBase>();
    race.guid = "race";
    // An unknown encounter gives an unfinished entry, not null.
    EXPECT_FALSE(Record().LoadEncounterData("race")->isItFinished);
    // Going from true back to false shows that the second save updates the existing entry and does
    // not add another.
    for (const bool finished : {true, false}) {
        race.isItFinished = finished;
        Record().SaveEncounterData(race);
        EXPECT_EQ(Record().LoadEncounterData("race")->isItFinished, finished);
    }
    EXPECT_EQ(Record().encounterDatas.Count(), 1);
}

class LongSaveTest : public PlayerDataTest {
protected:
    /// In a child process: earns a coin and counts it in a second field, for ever, and reports each finished save.
    [[noreturn]] void SaveUntilKilled(int reportPipe) {
        Launch();
        for (;;) {
            // Read at the top of the loop, after the previous batch has ended, so the number
            // reported is one whose save is complete.
            const int coins = Balance("Coins");
            if (write(reportPipe, &coins, sizeof coins) < 0) _exit(1);
            // The batch joins the coin and the counter in one write. Without it, a kill between
            // two writes could leave the two fields different.
            const SaveBatch batch;
            PlayerDataManager::AddResources("Coins", 1, [](const auto&) { ++Record().highestScoreInFreeRoam; });
        }
    }
};

TEST_F(LongSaveTest, AKillWhileSavingLeavesTheLastOrThePreviousRecord) {
    std::mt19937 random(1);
    for (int round = 0; round < 200; ++round) {
        // No open database may cross the fork.
        Restart();
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(ends[1]);
        // The parent must close its copy of the writing end, or the reads below would never see
        // the end of the pipe and would wait for ever.
        close(ends[1]);

        int reported = -1;
        const auto readReport = [&] { return read(ends[0], &reported, sizeof reported) > 0; };
        // The first report shows that the child is up and running before the random delay starts.
        ASSERT_TRUE(readReport());
        // Now and then long enough for the log to be folded into the main file.
        usleep(random() % (round % 20 == 0 ? 200'000 : 5'000));
        kill(child, SIGKILL);
        // Once the child is gone, the rest of the pipe is read out, so that reported holds the
        // last number sent.
        waitpid(child, nullptr, 0);
        while (readReport()) continue;
        close(ends[0]);

        // The kill may fall after a save and before its report, so the record may be one ahead.
        // With 57 reported, 57 and 58 are both right, but 56 would be a lost save.
        ASSERT_THAT(Record().highestScoreInFreeRoam, testing::AnyOf(reported, reported + 1)) << "round " << round;
        // A missing balance reads as -1 and is taken as no coins, for a child killed before its
        // first save.
        ASSERT_EQ(std::max(Balance("Coins"), 0), Record().highestScoreInFreeRoam) << "round " << round;
    }
    // Coins carry over between rounds, so this total shows that the children saved more than once
    // per round on average.
    EXPECT_GT(Balance("Coins"), 200);
}

}  // namespace
