/*
 * Checks that stored preferences survive restarts, damage, a full disk and a widened table, and
 * that the database beneath keeps transactions and statement arguments apart. Restart makes the
 * next access open the file afresh, so values read after it come from disk. Some tests go around
 * the preferences and work on the same file through Database.
 */
#include "engine/storage/preferences.hpp"

#include "engine/storage/database.hpp"
#include "support/engine_test.hpp"
#include "support/full_disk.hpp"

#include <fstream>

namespace {

namespace fs = std::filesystem;

class PreferencesTest : public EngineTest {
protected:
    const fs::path file = fs::path(dataFolder) / "game.db";
};

TEST_F(PreferencesTest, KeepsAnyTextOverARestart) {
    const std::string key = "'; DROP TABLE preferences; --";
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    const std::string value("a\0\"b", 4);
    preferences::Set(key, "old");
    preferences::Set(key, value);
    preferences::Set("empty", {});
    Restart();
    EXPECT_EQ(preferences::Get(key), value);
    // A stored empty text stays distinct from a key that was not set.
    EXPECT_EQ(preferences::Get("empty"), "");
    EXPECT_EQ(preferences::Get("other"), std::nullopt);
}

TEST_F(PreferencesTest, PauseFocusLossAndQuitBringValuesIntoTheMainFile) {
    const std::map<std::string, std::function<void()>> moments{{"paused", [&] { engine->SetPaused(true); }},
                                                               {"unfocused", [&] { engine->SetFocused(false); }},
                                                               {"quitting", [&] { engine->Quit(); }}};
    const auto mainFile = [&] { return (std::ostringstream() << std::ifstream(file).rdbuf()).str(); };
    // The map runs by name, so quitting comes second and a Set after Quit must still work. Each
    // value is first shown to be absent from the main file's raw bytes, so that finding it later
    // is down to the event.
    for (const auto& [name, happen] : moments) {
        preferences::Set("key", name);
        EXPECT_EQ(mainFile().find(name), std::string::npos) << name;
        happen();
        EXPECT_NE(mainFile().find(name), std::string::npos) << name;
    }
}

TEST_F(PreferencesTest, DamagedFilesAreMovedAsideAndNeverOverwritten) {
    // The first damage covers SQLite's 100-byte header, the second leaves the header whole and
    // hits further in. Since the first file set aside is still there, the second gets a new
    // suffix.
    const std::map<std::string, int> damageAt{{".damaged", 0}, {".damaged2", 16384}};
    for (const auto& [suffix, offset] : damageAt) {
        preferences::Set("key", "value");
        Restart();
        std::fstream(file).seekp(offset) << std::string(100, 'x');
        EXPECT_EQ(preferences::Get("key"), std::nullopt);
        EXPECT_TRUE(fs::exists(file.string() + suffix));
    }
}

TEST_F(PreferencesTest, AFullDiskFailsTheWriteAndKeepsTheOldValueReadable) {
    preferences::Set("key", "old");
    // After the restart the store is first touched on the full disk, so the old value has to be
    // readable there too.
    Restart();
    {
        const FullDisk full;
        EXPECT_THROW(preferences::Set("key", "new"), StorageError);
        EXPECT_EQ(preferences::Get("key"), "old");
    }
    preferences::Set("key", "newer");
    Restart();
    EXPECT_EQ(preferences::Get("key"), "newer");
}

TEST_F(PreferencesTest, AFileWithAColumnMoreFromALaterVersionTakesWritesAndKeepsItsColumn) {
    preferences::Set("key", "old");
    Restart();
    // A write that did not name its columns would fail here, as the table now has one more than it
    // has values for.
    Database(file, "").Run("ALTER TABLE preferences ADD COLUMN written INTEGER NOT NULL DEFAULT 7");
    preferences::Set("key", "new");
    preferences::Set("other", "value");
    Restart();
    EXPECT_EQ(preferences::Get("key"), "new");
    EXPECT_EQ(preferences::Get("other"), "value");
    const std::vector<Database::Row> columns{{"7"}, {"7"}};
    EXPECT_EQ(Database(file, "").Run("SELECT written FROM preferences"), columns);
}

TEST_F(PreferencesTest, AFailedTransactionStoresNothing) {
    Database database(file, "CREATE TABLE numbers(n INTEGER UNIQUE)");
    const auto insert = [&](int64_t n) { database.Run("INSERT INTO numbers VALUES(?)", {n}); };
    // The second insert breaks UNIQUE and takes the first one back with it. The transaction after
    // it succeeds, so the failed one was properly ended.
    EXPECT_THROW(database.Transaction([&] { insert(1), insert(1); }), StorageError);
    database.Transaction([&] { insert(2); });
    EXPECT_EQ(database.Run("SELECT n FROM numbers"), std::vector<Database::Row>{{"2"}});
}

TEST_F(PreferencesTest, AStatementRunAgainTakesOnlyItsNewArguments) {
    Database database(file, "CREATE TABLE pairs(a TEXT, b TEXT)");
    database.Run("INSERT INTO pairs VALUES(?, ?)", {"one", "two"});
    // SQLite keeps bound values when a statement is reset, so without clearing them the second row
    // would get "two" again.
    database.Run("INSERT INTO pairs VALUES(?, ?)", {"three"});
    const std::vector<Database::Row> expected{{"one", "two"}, {"three", ""}};
    EXPECT_EQ(database.Run("SELECT a, ifnull(b, '') FROM pairs ORDER BY rowid"), expected);
}

}  // namespace
