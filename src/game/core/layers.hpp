#pragma once

#include "engine/scene/layer.hpp"

/// The game's layers, for physics queries and cameras.
namespace layers {

inline constexpr Layer kDefault = 0;               ///< Buildings, walls and other solid scenery.
inline constexpr Layer kGround = 1;                ///< Roads, kerbs and whatever else is driven or walked on.
inline constexpr Layer kVehicle = 2;               ///< Every car, the player's included.
inline constexpr Layer kCharacter = 3;             ///< The walking driver.
inline constexpr Layer kDestructible = 4;          ///< Props that still stand.
inline constexpr Layer kUI = 5;                    ///< Screens, and the route line that only the map's camera draws.
inline constexpr Layer kAnimatedDestructible = 6;  ///< Props that have been knocked loose.
inline constexpr Layer kTrafficCell = 7;           ///< Cells of the city's waypoint graph, where traffic also spawns.
inline constexpr Layer kHighwayCell = 8;           ///< Kept apart, so that city traffic never finds them.
inline constexpr Layer kRoadGrid = 9;              ///< Tiles of the route search.
inline constexpr Layer kEncounterPoint = 10;
inline constexpr Layer kZone = 11;         ///< Other triggers: park spots, signals, tunnels, gates, road segments.
inline constexpr Layer kHeatMapCell = 12;  ///< The heat map's cells, which only cars enter.

/// What never moves, and what a camera must stay out of.
inline constexpr LayerMask kScenery{kDefault, kGround};
/// What a bot driver brakes for or steers round.
inline constexpr LayerMask kObstacles{kDefault, kVehicle};

}  // namespace layers
