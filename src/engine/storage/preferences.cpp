/*
 * Keeps texts in a single SQLite table, reached through a store object that lives for one run.
 * Reads and writes are single statements on its database, while the pause, focus and quit events
 * trigger the sync that carries them to the disk.
 */
#include "engine/storage/preferences.hpp"

#include "engine/core/per_run.hpp"
#include "engine/scene/application.hpp"
#include "engine/storage/database.hpp"

namespace {

class PreferenceStore final : public Object {
public:
    PreferenceStore() {
        // Coming back needs no sync, but it follows one closely and so has next to nothing to write.
        Application::OnPause.Subscribe(this, &PreferenceStore::Sync);
        Application::OnFocus.Subscribe(this, &PreferenceStore::Sync);
        Application::OnQuit.Subscribe(this, &PreferenceStore::Sync);
    }

    Database database{std::filesystem::path(Application::DataFolder()) / "game.db",
                      "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)"};

private:
    void Sync() { database.Sync(); }
};

PerRun<PreferenceStore> store;

}  // namespace

namespace preferences {

// The dereference alone builds the store, so a failure to open the database surfaces here.
void Open() { *store; }

std::optional<std::string> Get(std::string_view key) {
    auto rows = store->database.Run("SELECT value FROM preferences WHERE key = ?", {key});
    // A stored NULL reads as an empty text, so nullopt means only that the key has no row.
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().front());
}

void Set(std::string_view key, std::string_view value) {
    store->database.Run(
        "INSERT INTO preferences(key, value) VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        {key, value});
}

}  // namespace preferences
