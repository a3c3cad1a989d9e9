#include "driver/game_view.hpp"

#include "engine/assets/enum_name.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/services/config/game_statestics_manager.hpp"

namespace game_view {

std::optional<std::string> Mode() {
    const auto settings = GameStatesticsManager::Instance();
    if (!settings) return std::nullopt;
    return std::string(EnumName(settings->GameMode()));
}

std::optional<std::string> State() {
    // Only a gameplay scene's own state knows of the pause.
    if (const auto player = PlayerManager::Instance()) return std::string(EnumName(player->GetGameState()));
    if (const auto game = GameManager::Instance()) return std::string(EnumName(game->GetGameState()));
    return std::nullopt;
}

std::optional<Player> FindPlayer() { return std::nullopt; }

void Place(const Vec3&, float) { throw DriverError("there is no player"); }

std::string SaveJson() { return SaveDataManager::GetSerilizedSaveData(); }

}  // namespace game_view
