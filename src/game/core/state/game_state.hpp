#pragma once

#include "engine/core/event.hpp"

#include <utility>

enum class GameState { Prepare, Playing, Paused, PreGameOver, GameOver, PrePlaying, RePlaying, Continu };

/// The mode tables are indexed by this.
enum class GameModeEnum { ValetParking, Parking, HighWay, FreeRoaming };

/// With the new state and the old one.
using GameStateEvent = Event<GameState, GameState>;

/// Stores `next` in `state` and announces it, unless that changes nothing.
inline void ChangeGameState(GameState& state, GameState next, const GameStateEvent& changed) {
    if (state != next) changed.Raise(next, std::exchange(state, next));
}
