#pragma once

#include "game/modes/onfoot/controls/ui_mobile_controls_manager.hpp"

/// Fills `parent`, a rectangle of the HUD as large as the screen, with the move stick at the bottom left, the dash
/// button in the bottom right corner, and behind both the area that is dragged to look around. That area takes every
/// touch that nothing in front of it does, so build other buttons later. Show and hide the controls by `parent`.
onfoot::UIMobileControlsManager& BuildOnFootControls(SceneObject& parent);
