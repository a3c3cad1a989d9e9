#pragma once

#include "driver/driver.hpp"

/// The driver's window into the rules of the running game. Only Place changes anything.
namespace game_view {

struct Player {
    Vec3 position;
    float yaw = 0.0f;
    float speed = 0.0f;  ///< km/h.
    bool inCar = false;
};

// Each is empty while the game has no such thing.
std::optional<std::string> Mode();
std::optional<std::string> State();
std::optional<Player> FindPlayer();
/// The valet or parking level being played, counted from 1.
std::optional<int> LevelNumber();
/// The tier of the city's encounters that the player is on, counted from 0.
std::optional<int> Tier();

/// A tile of the level select's page in view.
struct LevelTile {
    int level = 0;               ///< Counted from 1.
    std::optional<Vec2> button;  ///< Where its play or replay button can be tapped, while the level is open.
};
/// The tiles that the level select shows, by level; none while it is not in view.
List<LevelTile> LevelTiles();

/// Puts the player there at rest, in or out of the car; a car is lifted on to its wheels.
/// Throws a DriverError when there is no player.
void Place(const Vec3& position, float yaw);

/// The record in memory, as it would be stored.
std::string SaveJson();

}  // namespace game_view
