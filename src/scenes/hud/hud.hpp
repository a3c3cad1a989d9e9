#pragma once

#include "game/modes/onfoot/on_foot.hpp"
#include "game/ui/hud/game_play_button.hpp"
#include "scenes/gameplay/setting.hpp"
#include "scenes/hud/give_way.hpp"
#include "scenes/ui/place.hpp"

class Button;
class GamePlayUIHandler;

/// The layers of a gameplay scene's screen, bottom first, for the scene's systems to build their screens in. Each fills
/// the screen. The hub switches them as their comments say; see docs/hud.md.
struct Hud {
    GamePlayUIHandler& hub;  ///< Give it its `endGameResultFreeRoamMenu`, and the pause screen offers EndDrive.
    SceneObject& listeners;  ///< Always active, and never drawn: for components that must hear every event.

    SceneObject& onFoot;      ///< Active while the driver walks.
    SceneObject& driving;     ///< Active while the player may drive.
    SceneObject& general;     ///< Inactive under the pause, the level-up screen and a level's result.
    SceneObject& minimap;     ///< Inactive under the pause and under results.
    SceneObject& score;       ///< Always active; faded out under the pause and under results.
    SceneObject& encounters;  ///< Always active; faded out under the pause.
    // The blur lies here.
    SceneObject& results;  ///< Always active. The player's bar lies over it, and the pause screen over that.
    SceneObject& overlay;  ///< Always active, and over everything: the fullscreen map, reveals.

    Ref<onfoot::UIMobileControlsManager> onFootControls;
    Ref<hud::GiveWay> stuntPopups;  ///< Once they are built: what a button must be shown over gives way to it.
};

/// Builds the controls, the dial, the balances, the mission line of the hotel, the pause and level-up screens, the
/// player's bar and the ad offers. Call it before the PlayerManager is built.
Hud BuildHud(Setting setting);

namespace hud {

// Places that the HUD keeps clear. The bottom 520 units on the right, 400 on the left and 380 in the middle are its
// own.

inline constexpr float kMinimapSize = 304.0f;      ///< At the top left edge.
inline constexpr float kBannerWidth = 800.0f;      ///< At the top edge, for a mission or an encounter.
inline constexpr float kPlayerBarHeight = 160.0f;  ///< From the top of the screen, over the results.

/// On the right, under the balances and the pause button: 232 units down to the offers.
inline ui::Place UnderBalances(Vec2 size = {}) { return ui::At(ui::kTopRight, {ui::kEdge, 184.0f}, size); }
/// On the right, over the pedals, for one button. The offer of a ticket for an ad slides in here too.
inline ui::Place OfferPlace(Vec2 size = {}) { return ui::At(ui::kBottomRight, {ui::kEdge, 544.0f}, size); }

/// Makes a click ask for that action.
Button& Bind(Button& button, GamePlayUIAction action);
/// Makes a click ask for an ad, which shows whether one is ready and holds a tap until it is.
Button& BindAdOffer(Button& button);

}  // namespace hud
