#pragma once

#include "engine/storage/database.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>

/// Stores a save record in a data folder, as a player who has played before would have it; the next launch reads it.
inline void StoreSave(const std::string& dataFolder, const std::string& json) {
    Database(dataFolder + "/game.db", "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT)")
        .Run("INSERT OR REPLACE INTO preferences VALUES('SaveData', ?)", {json});
}

/// The record of a player who has driven before, holding these resources; `more` adds fields, each with a leading
/// comma.
inline std::string ReturningPlayerSave(long long coins, long long gems = 0, long long tickets = 0,
                                       std::string_view more = "") {
    return fmt::format(
        R"({{"timestamp":"1000","hasPlayedHisFirstLevel":true,"resourcesData":[{{"ID":"Coins","_Value":{}}},)"
        R"({{"ID":"Gems","_Value":{}}},{{"ID":"Tickets","_Value":{}}},{{"ID":"StreetCredits","_Value":0}}]{}}})",
        coins, gems, tickets, more);
}
