#pragma once

#include "scenes/ui/place.hpp"

class EncounterInGamePanel;
class RaceCountDown;

/// Widgets of the HUD that belong on the encounters' screens.
namespace hud {

/// The police's heat, as a red and a blue bar that close in on a badge. They start when `panel` has opened.
/// Returns the whole widget, 640 by 72 units unless `place` says otherwise.
SceneObject& AddHeatBars(SceneObject& parent, EncounterInGamePanel& panel, const ui::Place& place = {});

/// "3, 2, 1, GO!" with its beeps, over the road. It is inactive; activating its object plays it from the start.
RaceCountDown& AddRaceCountDown(SceneObject& parent);

}  // namespace hud
