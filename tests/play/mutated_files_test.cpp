#include "engine/assets/json.hpp"
#include "engine/core/log.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "play_support/play_test.hpp"
#include "play_support/stored_save.hpp"
#include "support/mutator.hpp"
#include "support/online_files.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

// Thousands of spoilt saves, cloud copies, service files and content files, each through the real start of the
// game: every one ends in a clear error that names the file, or in a game that plays on what could be read.
// QUAYSTRIDE_MUTATIONS sets how many of each kind; the seed of a case is its number, so a failure can be replayed.

namespace fs = std::filesystem;

namespace {

constexpr int kCoins = 4321;
constexpr std::string_view kPlayer = "Keeper";

int Cases(int usual) {
    const char* asked = std::getenv("QUAYSTRIDE_MUTATIONS");
    return asked != nullptr ? std::max(std::atoi(asked), 1) : usual;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

class MutatedFiles : public PlayTest {
protected:
    /// The save of a player who has driven before; what a mutation did not touch must come through.
    static std::string Save() {
        return ReturningPlayerSave(kCoins, 12, 5, fmt::format(R"(,"playerName":"{}","musicVolume":0.25)", kPlayer));
    }

    struct Outcome {
        std::optional<std::string> dataError;  ///< The content was refused with this.
        bool reached = false;                  ///< A playable scene loaded.
        std::vector<std::string> errors;
    };

    /// Starts the game on that data folder and content, and plays until the first scene that the player sees.
    Outcome Start(const std::string& folder, const std::string& content) {
        Outcome outcome;
        game.reset();
        settings.engine.dataFolder = folder;
        settings.engine.contentFolder = content;
        Log::SetSink([&outcome](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error) outcome.errors.emplace_back(line);
        });
        try {
            game.emplace(settings);
            outcome.reached = game->RunUntil(
                [&] {
                    const List<std::string> scenes = game->LoadedScenes();
                    return scenes.Contains("MainMenu") || scenes.Contains("NightCity");
                },
                30.0f);
            game->Run(1.0f);
        } catch (const DataError& error) {
            outcome.dataError = error.what();
            game.reset();
        }
        return outcome;
    }

    /// Ends the run as a closed window does, and forgets the log sink.
    void Stop() {
        if (game) game->GetEngine().Quit();
        game.reset();
        Log::SetSink({});
    }

    /// A fresh data folder for one case.
    std::string CaseFolder(std::string_view kind, int seed) const {
        std::string folder = fmt::format("{}/{}-{}", dataFolder, kind, seed);
        fs::create_directories(folder);
        return folder;
    }

    /// A new case's folder holding a copy of the played data.
    std::string CopyOfPlayed(const std::string& played, std::string_view kind, int seed) const {
        std::string folder = CaseFolder(kind, seed);
        fs::copy(played, folder, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
        return folder;
    }

    /// Every error line must say which file it is about, in one of these words.
    static void ExpectOnlyClearErrors(const Outcome& outcome, std::initializer_list<std::string_view> words,
                                      const std::string& context) {
        for (const std::string& line : outcome.errors) {
            EXPECT_TRUE(
                std::ranges::any_of(words, [&](std::string_view word) { return line.find(word) != std::string::npos; }))
                << context << ": an unclear error: " << line;
        }
    }

    static std::optional<std::string> Stored(const std::string& folder, std::string_view key) {
        const auto rows =
            Database(folder + "/game.db", "").Run("SELECT value FROM preferences WHERE key = ?", {std::string(key)});
        if (rows.empty()) return std::nullopt;
        return rows.front().front();
    }

    /// A game's data folder after a first run and a visit to the menu: the save, its cloud copy and the analytics.
    std::string PlayedFolder() {
        std::string folder = CaseFolder("played", 0);
        StoreSave(folder, Save());
        const Outcome outcome = Start(folder, contentFolder);
        EXPECT_TRUE(outcome.reached && outcome.errors.empty());
        Stop();
        return folder;
    }
};

TEST_F(MutatedFiles, ASpoiltSaveStartsTheGameAndKeepsWhatCouldBeRead) {
    const int cases = Cases(120);
    std::map<std::string, int> tally;
    for (int seed = 1; seed <= cases; ++seed) {
        Mutator mutator(seed);
        const Mutator::Mutation mutation = mutator.Spoil(Save());
        const std::string context = fmt::format("seed {}, {}", seed, mutation.Describe());
        const std::string folder = CaseFolder("save", seed);
        StoreSave(folder, mutation.text);

        const Outcome outcome = Start(folder, contentFolder);
        ASSERT_TRUE(outcome.reached) << context;
        ExpectOnlyClearErrors(outcome, {"SaveData"}, context);
        const bool named = SaveDataManager::SaveData().playerName == kPlayer;
        const int coins = PlayerDataManager::GetResourcesValueByID("Coins");
        Stop();

        const std::optional<std::string> kept = Stored(folder, SaveDataManager::kUnreadableKey);
        if (kept) {
            // Started over: the text that could not be read is kept as it was.
            EXPECT_EQ(*kept, mutation.text) << context;
            ++tally[fmt::format("{}, started over", mutation.KindName())];
            Log::Info("{}: started over", context);
            continue;
        }
        ++tally[fmt::format("{}, read", mutation.KindName())];
        if (!mutation.path.empty() && !mutation.path.starts_with("playerName")) {
            EXPECT_TRUE(named) << context << ": the player's name was lost";
        }
        if (!mutation.path.empty() && !mutation.path.starts_with("resourcesData")) {
            EXPECT_EQ(coins, kCoins) << context << ": the coins were lost";
        }
    }
    Log::Info("{} spoilt saves: {}", cases, fmt::format("{}", fmt::join(tally, ", ")));
}

TEST_F(MutatedFiles, ASpoiltCloudCopyOrServiceFileLeavesTheLocalSave) {
    const std::string played = PlayedFolder();
    const int cases = Cases(60);
    for (int seed = 1; seed <= cases; ++seed) {
        Mutator mutator(seed);
        const std::string folder = CopyOfPlayed(played, "online", seed);
        std::string context;
        if (seed % 2 == 0) {
            const Mutator::Mutation mutation =
                mutator.Spoil(R"({"remoteConfig": {"ad_show": "false", "gp_t": "true"}, "failing": ["cloud-upload"],)"
                              R"( "preloadBytes": 2048})");
            context = fmt::format("seed {}, online.json: {}", seed, mutation.Describe());
            WriteOnlineSettings(folder, mutation.text);
        } else {
            const std::string cloud = QueryOnline(folder, "SELECT value FROM cloud").front();
            const Mutator::Mutation mutation = mutator.Spoil(cloud);
            context = fmt::format("seed {}, the cloud copy: {}", seed, mutation.Describe());
            Database(folder + "/online.db", "").Run("UPDATE cloud SET value = ?", {mutation.text});
        }

        const Outcome outcome = Start(folder, contentFolder);
        ASSERT_TRUE(outcome.reached) << context;
        ExpectOnlyClearErrors(outcome, {"online.json", "cloud", "SaveData", "not uploaded"}, context);
        EXPECT_EQ(SaveDataManager::SaveData().playerName, kPlayer) << context;
        Stop();
    }
}

TEST_F(MutatedFiles, DamagedDatabaseFilesAreSetAsideAndTheGameStarts) {
    const std::string played = PlayedFolder();
    const int cases = Cases(40);
    for (int seed = 1; seed <= cases; ++seed) {
        Mutator mutator(seed);
        const std::string folder = CopyOfPlayed(played, "databases", seed);
        const std::string file = seed % 2 == 0 ? "game.db" : "online.db";
        const fs::path spoilt = fs::path(folder) / file;
        const Mutator::Mutation mutation = mutator.SpoilBytes(ReadFile(spoilt));
        WriteFile(spoilt, mutation.text);
        const std::string context = fmt::format("seed {}, {}: {}", seed, file, mutation.Describe());

        const Outcome outcome = Start(folder, contentFolder);
        ASSERT_TRUE(outcome.reached) << context;
        ExpectOnlyClearErrors(outcome, {file, "damaged", "SaveData", "cloud"}, context);
        Stop();
    }
}

/// Every kind of content file, spoilt in turn.
class MutatedContent : public MutatedFiles {
protected:
    MutatedContent() {
        fs::copy(contentFolder, content, fs::copy_options::recursive);
        std::map<std::string, std::vector<std::string>> byType;
        for (const auto& entry : fs::recursive_directory_iterator(content)) {
            if (entry.path().extension() != ".json") continue;
            std::string type = "(untyped)";
            try {
                const Json tree = Json::Parse(ReadFile(entry.path()));
                if (const Json* named = tree.Find("$type")) type = named->AsText();
                if (const Json* base = tree.Find("$base")) bases.insert(base->AsText() + ".json");
            } catch (const DataError&) {
            }
            byType[type].push_back(fs::relative(entry.path(), content).string());
        }
        for (auto& [type, files] : byType) {
            std::ranges::sort(files);
            kinds.push_back(std::move(files));
        }
    }

    const std::string content = dataFolder + "/content";
    std::vector<std::vector<std::string>> kinds;  ///< Files by their type.
    std::set<std::string> bases;                  ///< Files that others name as their "$base".
};

TEST_F(MutatedContent, ASpoiltContentFileStopsTheStartWithItsNameOrPlaysOn) {
    const int cases = Cases(static_cast<int>(kinds.size()) * 2);
    int refused = 0;
    for (int seed = 1; seed <= cases; ++seed) {
        Mutator mutator(seed);
        const std::vector<std::string>& files = kinds[static_cast<size_t>(seed) % kinds.size()];
        const std::string& file = files[static_cast<size_t>(seed / kinds.size()) % files.size()];
        const fs::path path = fs::path(content) / file;
        const std::string original = ReadFile(path);
        const Mutator::Mutation mutation = mutator.Spoil(original);
        WriteFile(path, mutation.text);
        const std::string context = fmt::format("seed {}, {}: {}", seed, file, mutation.Describe());

        const Outcome outcome = Start(CaseFolder("content", seed), content);
        if (outcome.dataError) {
            ++refused;
            // A fault in a base file may show in the first file that builds on it.
            const bool named = outcome.dataError->find(bases.contains(file) ? ".json: " : file) != std::string::npos;
            EXPECT_TRUE(named) << context << ": " << *outcome.dataError;
        } else {
            EXPECT_TRUE(outcome.reached) << context;
            ExpectOnlyClearErrors(outcome, {file}, context);
        }
        Stop();
        WriteFile(path, original);
        if (HasFatalFailure()) return;
    }
    Log::Info("{} spoilt content files over {} kinds, {} refused", cases, kinds.size(), refused);
}

}  // namespace

namespace {

TEST_F(MutatedContent, AMissingPartOfTheContentStopsTheStartWithOneClearLine) {
    struct Removal {
        const char* what;    ///< A file or a folder below content/.
        const char* key;     ///< Only this key of the file, when given.
        const char* blamed;  ///< The file that the line names.
    };
    const Removal removals[] = {
        {"cars", nullptr, "cars/"},
        {"cars/container.json", nullptr, "cars/container.json"},
        {"chassis", nullptr, "chassis/"},
        {"driver/skins.json", "$address", "driver/skins.json"},
        {"player/resources.json", "$address", "player/resources.json"},
        {"player/tickets.json", nullptr, "player/tickets.json"},
        {"levels", nullptr, "levels/"},
        {"rewards", nullptr, "rewards/"},
        {"progression", nullptr, "progression/"},
        {"services", nullptr, "services/"},
    };
    for (const Removal& removal : removals) {
        const fs::path path = fs::path(content) / removal.what;
        const fs::path aside = fs::path(dataFolder) / "aside";
        fs::rename(path, aside);
        if (removal.key != nullptr) {
            std::string text = ReadFile(aside);
            const size_t at = text.find(fmt::format("\"{}\"", removal.key));
            text.erase(at, text.find('\n', at) - at + 1);
            WriteFile(path, text);
        }
        const Outcome outcome = Start(CaseFolder("missing", 0), content);
        Stop();
        fs::remove_all(path);
        fs::rename(aside, path);
        ASSERT_TRUE(outcome.dataError) << removal.what << " went unnoticed";
        EXPECT_THAT(*outcome.dataError, testing::HasSubstr(removal.blamed)) << removal.what;
        EXPECT_THAT(outcome.errors, testing::IsEmpty()) << removal.what;
    }
}

}  // namespace
