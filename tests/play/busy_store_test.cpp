/*
 * Locks game.db from a second connection, as another program would, and compares the coins in
 * memory with those in the stored record. While driving, a save must be put off without holding up
 * a frame; on quitting, the game has to wait until the save is written.
 */
#include "engine/storage/database.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/resources/player_resources_controller.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "play_support/driving_test.hpp"

#include <chrono>
#include <latch>
#include <thread>

namespace {

using BusyStore = DrivingTest;

/// The record's text as the store holds it.
std::string StoredRecord(const std::string& dataFolder) {
    const auto rows = Database(dataFolder + "/game.db", "")
                          .Run("SELECT value FROM preferences WHERE key = ?", {SaveDataManager::kKey});
    return rows.empty() ? "" : rows.front().front();
}

/// The coin balance in the record that the store holds.
int StoredCoins(const std::string& dataFolder) {
    // Finds the balance by the record's exact text, so spaces or another order of the fields would
    // break the match. An entry that goes on with 250} gives 250, and a missing one gives -1,
    // which no real balance should equal.
    const std::string record = StoredRecord(dataFolder);
    constexpr std::string_view kEntry = R"({"ID":"Coins","_Value":)";
    const size_t at = record.find(kEntry);
    return at == std::string::npos ? -1 : std::atoi(record.c_str() + at + kEntry.size());
}

int Coins() { return PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins); }

TEST_F(BusyStore, ADriftThatSavesWhileAnotherProgramHoldsTheStoreForTenSecondsNeverWaitsAndIsStoredOnceItIsFree) {
    StartDriving();
    DriftOnTheProvingGround(2.0f);

    int saves = 0;
    Subscription counting = PlayerResourcesController::OnResourcesAdded.Subscribe([&saves] { ++saves; });
    const int coinsBefore = Coins();
    double longestFrame = 0.0;
    {
        Database other(dataFolder + "/game.db", "");
        // Takes SQLite's write lock at once instead of at the first write. Reading stays possible,
        // which the check of the stored coins below relies on.
        other.Run("BEGIN IMMEDIATE");
        for (int frame = RoundToInt(10.0f / game->FrameSeconds()); frame > 0; --frame) {
            // Real time, not game time, since a wait for the lock would not show in the game's own
            // clock.
            const auto start = std::chrono::steady_clock::now();
            game->Step();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            longestFrame = std::max(longestFrame, took.count());
        }
        EXPECT_EQ(StoredCoins(dataFolder), coinsBefore) << "the store was never held";
        other.Run("ROLLBACK");
    }
    counting.Cancel();
    EXPECT_GE(saves, 15) << "the drift paid coins, and saved, less often than twice a second";
    EXPECT_GT(Coins(), coinsBefore);
    // A save that waited would stand for the store's whole wait on opening, a second; a frame of a busy machine may
    // take some tens of milliseconds with no wait in it.
    EXPECT_LT(longestFrame, 0.25) << "a frame waited for the store";
    EXPECT_TRUE(Logged("The save waits while another program holds the store"));

    // Gives the game frames after the release in which to write the save that was put off.
    Hold({"Space"}, 2.0f);
    EXPECT_EQ(StoredCoins(dataFolder), Coins());
    EXPECT_TRUE(Logged("The save is written, now that the store is free"));
}

TEST_F(BusyStore, AQuitWhileAnotherProgramHoldsTheStoreWaitsForItAMoment) {
    Launch();
    ASSERT_TRUE(AwaitScene("NightCity"));
    // Makes sure that the other thread has the lock before the coins are added. Otherwise the save
    // could slip through before it.
    std::latch held(1);
    std::thread other([&] {
        Database store(dataFolder + "/game.db", "");
        store.Run("BEGIN IMMEDIATE");
        held.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        store.Run("ROLLBACK");
    });
    held.wait();
    PlayerDataManager::AddResources(PlayerResourcesName::Coins, 25);
    const int coins = Coins();
    game->GetEngine().Quit();
    // The thread must be joined before it goes out of scope, or its destructor ends the whole
    // program.
    other.join();
    EXPECT_EQ(StoredCoins(dataFolder), coins);
    EXPECT_TRUE(Logged("The save is written, now that the store is free"));
}

}  // namespace
