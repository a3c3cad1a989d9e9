#pragma once

#include "engine/scene/scene_object.hpp"
#include "scenes/gameplay/setting.hpp"

struct CityLayout;
struct Chassis;
struct Hud;
namespace hud {
class GiveWay;
}

/// Stunts, score, reputation and the results of a drive.
namespace scoring {

/// The eight stunt detectors and the pass-through sensor, on a car that the player drives.
void AddStuntDetectors(const Chassis& chassis);

/// Gates at the tunnel's mouth and in it, which a car rushes through with a whoosh.
void AddPassThroughGates(const CityLayout& layout);

/// The score system and the reputation handler of a gameplay scene. Build them before the modes, so that they hear
/// the modes' events first.
void BuildScoring();

/// The stunts' popups and the combo, on the HUD, with the collectors that feed them. Gives what hides the popups while
/// a button that may lie under them shows.
hud::GiveWay& BuildScorePopups(const Hud& hud);

/// The result of a free drive or a highway run, which EndDrive opens.
void BuildDriveResult(const Hud& hud);

/// The level-up panels of the main menu, over `parent`, with the reward manager that queues them. `startPanel`
/// waits behind them.
void BuildLevelUpPanels(SceneObject& parent, Ref<SceneObject> startPanel);

/// The face of a car's reward in a reveal or a level-up panel: a tile with the car's name.
void BuildCarRewardCard(SceneObject& root, const std::string& carName);

}  // namespace scoring
