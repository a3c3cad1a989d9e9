#pragma once

#include "engine/core/event.hpp"

#include <string_view>
#include <utility>

enum class GameState { Prepare, Playing, Paused, PreGameOver, GameOver, PrePlaying, RePlaying, Continu };

/// The mode tables are indexed by this.
enum class GameModeEnum { ValetParking, Parking, HighWay, FreeRoaming };

std::string_view ToText(GameState state);
std::string_view ToText(GameModeEnum mode);

/// With the new state and the old one.
using GameStateEvent = Event<GameState, GameState>;

/// Stores `next` in `state` and announces it, unless that changes nothing.
inline void ChangeGameState(GameState& state, GameState next, const GameStateEvent& changed) {
    if (state != next) changed.Raise(next, std::exchange(state, next));
}
