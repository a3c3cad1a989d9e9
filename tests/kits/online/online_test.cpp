/*
 * Calls the account, platform, realtime and analytics services and checks what they leave in the
 * store in the data folder, partly by reading its tables with SQL. Calls that return a task are
 * passed through Answered, which steps the one frame in which the answer must come. A restart
 * between writing and reading shows that a value came from the store and not from memory.
 */
#include "kits/online/account.hpp"
#include "kits/online/analytics.hpp"
#include "kits/online/platform.hpp"
#include "kits/online/realtime.hpp"
#include "support/engine_test.hpp"
#include "support/online_files.hpp"

#include <fmt/format.h>

using testing::ElementsAre;

namespace {

class OnlineTest : public EngineTest {
protected:
    // Holds each call to the same timing: not done when it returns, done one frame later. The task
    // is handed back so that the caller can read its result.
    template <class T>
    Task<T> Answered(Task<T> task) {
        EXPECT_FALSE(task.IsDone());
        Step();
        EXPECT_TRUE(task.IsDone());
        return task;
    }

    // Initialize has to come first, as a sign-in without it fails.
    void SignIn() {
        Answered(online::account::Initialize("production"));
        EXPECT_TRUE(Answered(online::account::SignInAnonymously()).Succeeded());
    }
};

TEST_F(OnlineTest, TheCloudNeedsASignInAndKeepsAnyTextOverARestart) {
    // The quote and the semicolon would end an SQL string early if the text were pasted into a
    // statement, so it comes back whole only if it is passed as data.
    const std::string text = "'); DROP TABLE cloud; --";
    EXPECT_FALSE(Answered(online::account::SignInAnonymously()).Succeeded());
    EXPECT_FALSE(Answered(online::account::SaveToCloud("key", text)).Succeeded());
    SignIn();
    // Finding nothing here also shows that the save refused before the sign-in wrote nothing.
    EXPECT_EQ(Answered(online::account::LoadFromCloud("key")).Result(), std::nullopt);
    Answered(online::account::SaveToCloud("key", text));

    Restart();
    SignIn();
    EXPECT_EQ(Answered(online::account::LoadFromCloud("key")).Result(), text);
}

TEST_F(OnlineTest, AchievementsAreStoredForASignedInPlayer) {
    EXPECT_FALSE(Answered(online::platform::ReportProgress("early", 100.0)).Succeeded());
    Answered(online::platform::Authenticate());
    for (const double progress : {20.0, 62.5}) Answered(online::platform::ReportProgress("drifter", progress));
    // Exactly one row: the refused "early" left none, and the second report for "drifter" replaced
    // 20 with 62.5 instead of adding a row.
    EXPECT_THAT(QueryOnline(dataFolder, "SELECT id || ' ' || progress FROM achievements"), ElementsAre("drifter 62.5"));
}

TEST_F(OnlineTest, OnlyTheLatestEventsAreKept) {
    online::analytics::DesignEvent("old");
    // The first event has made the table that this needs. A row numbered 10000 stands in for a
    // long history, so the next event pushes out "old" but leaves "recent", its near neighbour.
    QueryOnline(dataFolder, "INSERT INTO analytics(seq, kind, name, detail) VALUES(10000, 'design', 'recent', '')");
    online::analytics::DesignEvent("new", 1.5f);
    EXPECT_THAT(AnalyticsEvents(dataFolder, "design"), ElementsAre("recent", "new 1.5"));
}

TEST_F(OnlineTest, AStoreWithAColumnMoreInEachTableFromALaterVersionTakesWrites) {
    // Opening it makes the tables as this version knows them; a later one has added to each.
    online::analytics::DesignEvent("first");
    // An INSERT that does not name its columns fails once the table has one more, so the writes
    // below pass only if they name theirs.
    for (const char* table : {"cloud", "achievements", "realtime", "analytics"}) {
        QueryOnline(dataFolder, fmt::format("ALTER TABLE {} ADD COLUMN later TEXT", table));
    }
    SignIn();
    EXPECT_TRUE(Answered(online::account::SaveToCloud("key", "value")).Succeeded());
    Answered(online::platform::Authenticate());
    EXPECT_TRUE(Answered(online::platform::ReportProgress("drifter", 62.5)).Succeeded());
    EXPECT_TRUE(Answered(online::realtime::Node().Child("race").SetLeaves({{"lap", "2"}})).Succeeded());
    online::analytics::DesignEvent("second");
    // An analytics event returns no task to check, so a failed write would show only in the log.
    EXPECT_FALSE(Logged("lost"));

    Restart();
    SignIn();
    EXPECT_EQ(Answered(online::account::LoadFromCloud("key")).Result(), "value");
    EXPECT_THAT(QueryOnline(dataFolder, "SELECT id || ' ' || progress FROM achievements"), ElementsAre("drifter 62.5"));
    EXPECT_EQ(Answered(online::realtime::Node().Child("race").GetLeaves()).Result(),
              (online::realtime::Node::Leaves{{"lap", "2"}}));
    EXPECT_THAT(AnalyticsEvents(dataFolder, "design"), ElementsAre("first", "second"));
}

TEST_F(OnlineTest, AStoreThatCannotBeOpenedFailsCallsAndThrowsNothing) {
    // A folder of the database's name keeps it from being opened as a file. It must be there
    // before the first event, which opens the store.
    std::filesystem::create_directory(dataFolder + "/online.db");
    online::analytics::DesignEvent("lost");
    EXPECT_TRUE(Logged("Analytics events are lost"));
    // Signing in does not need the store and still succeeds; saving does and fails.
    SignIn();
    EXPECT_FALSE(Answered(online::account::SaveToCloud("key", "value")).Succeeded());
}

}  // namespace
