#pragma once

#include "engine/scene/scene_object.hpp"

class PanleBase;
class PlayerDataUIGamePlayMenu;

/// The player's name, reputation and balances, which slide down over the top edge of a result.
namespace hud {

/// It opens by itself with the result of an encounter or of a drive. BuildHud adds it outside the hotel.
PlayerDataUIGamePlayMenu& AddPlayerDataMenu(SceneObject& parent);

/// For the menu of a level's result to list. It also opens while time stands still.
PanleBase& AddValetPlayerPanel(SceneObject& parent);

}  // namespace hud
