#include "driver/game_view.hpp"

namespace game_view {

std::optional<std::string> Mode() { return std::nullopt; }

std::optional<std::string> State() { return std::nullopt; }

std::optional<Player> FindPlayer() { return std::nullopt; }

void Place(const Vec3&, float) { throw DriverError("there is no player"); }

std::string SaveJson() { throw DriverError("there is no save"); }

}  // namespace game_view
