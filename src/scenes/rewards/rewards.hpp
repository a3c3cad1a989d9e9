#pragma once

#include "scenes/menu/menu_parts.hpp"

/// The daily calendar and the weekly challenges of the main menu, with their reveals. See docs/rewards.md.
namespace rewards {

/// The items that the reveals show for coins, gems, tickets and kit parts; content names them.
void RegisterRewardTemplates();

void BuildDailyRewards(const menu::Frame& frame, const menu::Home& home);
void BuildWeeklyRewards(const menu::Frame& frame, const menu::Home& home);

/// The full-screen reveal of a claimed reward, on `parent`: the panel and its content controller, of the given
/// classes, and the caption of each of the two stages.
template <class Panel, class Content>
Panel& BuildExplosionReveal(SceneObject& parent, std::string name, std::string firstCaption, std::string secondCaption);

}  // namespace rewards
