#pragma once

#include "engine/storage/database.hpp"
#include "game/core/save/save_data_manager.hpp"

#include <string>

/// Stores a save record in a data folder, as a player who has played before would have it; the next start reads it.
inline void StoreSave(const std::string& dataFolder, const std::string& json) {
    Database(dataFolder + "/game.db", "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)")
        .Run("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)", {SaveDataManager::kKey, json});
}
