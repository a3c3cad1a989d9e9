/*
 * Answers questions about the running game by reading its singletons and registries afresh on each
 * call, and keeps no state of its own. The readers return an empty optional when the manager or
 * player they depend on is absent, so a caller can ask at any moment. Finding and placing the
 * player both try the active vehicle first and fall back to the walker, so they agree on which
 * body counts as the player.
 */
#include "driver/game_view.hpp"

#include "engine/assets/enum_name.hpp"
#include "engine/canvas/inspect.hpp"
#include "engine/canvas/label.hpp"
#include "engine/render/screen.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/ui/menus/levels/level_select.hpp"
#include "kits/car/chassis.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/character/character_motor.hpp"

#include <charconv>

namespace {

/// The number of a tile's label, "Level 12"; 0 for any other text.
int LevelOf(std::string_view label) {
    constexpr std::string_view kLevel = "Level ";
    int number = 0;
    // from_chars leaves the number at 0 when no digits follow or the value overflows, and it
    // ignores text after the digits, so "Level 12 x" still gives 12.
    if (label.starts_with(kLevel)) std::from_chars(label.data() + kLevel.size(), label.data() + label.size(), number);
    return number;
}

}  // namespace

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

std::optional<Player> FindPlayer() {
    if (const auto car = VehicleRegistry::Get().activePlayerVehicle) {
        return Player{car->GetTransform().Position(), car->GetTransform().Yaw(), car->speed, true};
    }
    const auto walker = DriverSeat::Get().activePlayer;
    if (!walker) return std::nullopt;
    // The car's speed is already in km/h, but the motor's velocity is in metres a second: a walk
    // at 2 m/s is reported as 7.2.
    const float speed = Length(walker->Get<CharacterMotor>()->Velocity()) * kKmhPerMetreASecond;
    return Player{walker->GetTransform().Position(), walker->GetTransform().Yaw(), speed, false};
}

std::optional<int> LevelNumber() {
    const auto settings = GameStatesticsManager::Instance();
    if (!settings) return std::nullopt;
    const GameModeEnum mode = settings->GameMode();
    if (mode != GameModeEnum::ValetParking && mode != GameModeEnum::Parking) return std::nullopt;
    // The saved index counts from 0, so a stored 4 is level 5.
    return SaveDataManager::SaveData().levelIndex + 1;
}

std::optional<int> Tier() {
    // The record is read at the start; before the game's settings are up there is nothing to tell.
    if (!GameStatesticsManager::Instance()) return std::nullopt;
    return SaveDataManager::SaveData().currentIndexPlayerTier;
}

List<LevelTile> LevelTiles() {
    List<LevelTile> tiles;
    for (const std::string& text : canvas::VisibleTexts()) {
        if (const int level = LevelOf(text); level > 0) tiles.Add({level});
    }
    // A second pass attaches buttons to the tiles found by their text; a tile with no tappable
    // keeps an empty button.
    for (const canvas::Tappable& button : canvas::FindTappables()) {
        const Ref<LevelIconUIBase> icon = button.object->GetInParents<LevelIconUIBase>();
        if (!icon || !icon->levelNumber) continue;
        // A label that is no level gives 0, which matches no tile, since only levels above 0 were
        // added.
        const int level = LevelOf(icon->levelNumber->text);
        for (LevelTile& tile : tiles) {
            // Flips the vertical axis: on a screen 1080 high, y 200 becomes 880.
            if (tile.level == level) tile.button = Vec2(button.point.x, screen::Size().y - button.point.y);
        }
    }
    // PageToLevel relies on this order, taking the first tile as the page's lowest level when it
    // picks a direction.
    std::ranges::sort(tiles.Span(), {}, &LevelTile::level);
    return tiles;
}

void Place(const Vec3& position, float yaw) {
    if (const auto car = VehicleRegistry::Get().activePlayerVehicle) {
        // Only a height below the chassis root's is raised; a higher one is kept, so the car can
        // be placed above the ground.
        car->PlaceAtRest({position.x, std::max(position.y, Chassis::kRootHeight), position.z}, FromYaw(yaw));
        return;
    }
    const auto walker = DriverSeat::Get().activePlayer;
    if (!walker) throw DriverError("there is no player");
    CharacterMotor& motor = *walker->Get<CharacterMotor>();
    motor.SetPosition(position);
    motor.SetRotation(FromYaw(yaw));
}

std::string SaveJson() { return SaveDataManager::GetSerilizedSaveData(); }

}  // namespace game_view
