#pragma once

#include "driver/stored_save.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>

/// The record of a player who has driven before, holding these resources; `more` adds fields, each with a leading
/// comma.
inline std::string ReturningPlayerSave(long long coins, long long gems = 0, long long tickets = 0,
                                       std::string_view more = "") {
    return fmt::format(
        R"({{"timestamp":"1000","hasPlayedHisFirstLevel":true,"resourcesData":[{{"ID":"Coins","_Value":{}}},)"
        R"({{"ID":"Gems","_Value":{}}},{{"ID":"Tickets","_Value":{}}},{{"ID":"StreetCredits","_Value":0}}]{}}})",
        coins, gems, tickets, more);
}
