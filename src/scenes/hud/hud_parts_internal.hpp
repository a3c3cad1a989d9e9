#pragma once

#include "engine/canvas/paint/painter.hpp"
#include "scenes/hud/hud.hpp"

/// The parts of BuildHud, for this folder only.
namespace hud {

/// Steering, pedals and the dial.
void BuildDrivingControls(const Hud& hud);
void BuildDoorButtons(const Hud& hud);

/// These make their screen inactive, and give it to the hub.
void BuildPauseScreen(const Hud& hud, SceneObject& parent, Setting setting);
void BuildLevelUpScreen(const Hud& hud, SceneObject& parent, Setting setting);

void BuildFirstControlChoice(SceneObject& parent);

/// As large as fits the rectangle.
void PaintSteeringWheel(const Painter& painter, const Rect& rect);

}  // namespace hud
