#include "driver/level_pages.hpp"

#include "driver/game_view.hpp"
#include "game/core/save/save_data.hpp"
#include "game/ui/menus/levels/level_select.hpp"

std::optional<Vec2> PageToLevel(Driver& game, int level) {
    constexpr float kSlide = 1.0f;  ///< Seconds for a page to come in.
    // From any page to either end and back is at most twice the pages.
    for (int turn = 0; turn <= 2 * SaveData::kLevelCount / MainMenuInitializer::kPerPage; ++turn) {
        const List<game_view::LevelTile> tiles = game_view::LevelTiles();
        if (tiles.IsEmpty()) return std::nullopt;
        for (const game_view::LevelTile& tile : tiles) {
            if (tile.level == level) return tile.button;
        }
        const std::string way = tiles[0].level > level ? "PreviousPage" : "NextPage";
        if (!game.ReadScreen().HasButton(way)) return std::nullopt;
        game.Tap(way);
        game.Run(kSlide);
    }
    return std::nullopt;
}
