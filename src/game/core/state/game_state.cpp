/*
 * Turns a game state or mode into text by its position in a name table, so each table must keep
 * the enum's order.
 */
#include "game/core/state/game_state.hpp"

#include <array>

std::string_view ToText(GameState state) {
    constexpr std::array kNames = {"Prepare",  "Playing",    "Paused",    "PreGameOver",
                                   "GameOver", "PrePlaying", "RePlaying", "Continu"};
    return kNames.at(static_cast<size_t>(state));
}

std::string_view ToText(GameModeEnum mode) {
    constexpr std::array kNames = {"ValetParking", "Parking", "HighWay", "FreeRoaming"};
    return kNames.at(static_cast<size_t>(mode));
}
