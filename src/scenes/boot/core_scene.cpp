/*
 * Creates the managers for play, each on an object of its own, and fills the game manager with the
 * car, upgrade and level reward assets. Player data, developer tools and progression come from
 * builders in other files.
 */
#include "game/core/loading/scene_load_manger.hpp"
#include "game/core/pause/pause_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/core/threading/i_enumerator_tools.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/services/analytics/analytics_manager.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "scenes/devtools/devtools.hpp"
#include "scenes/player_data.hpp"
#include "scenes/progression/progression_core.hpp"
#include "scenes/scenes.hpp"

void BuildCoreScene() {
    auto& settings = SceneObject::Create("GameStatesticsManager").Add<GameStatesticsManager>();
    settings.AfterClickMode = true;
    settings.infintNitro = false;
    settings.AdsAfterTimeGamePlay = true;

    auto& game = SceneObject::Create("GameManager").Add<GameManager>();
    // LoadFirst is told only the class, so content should hold a single asset of it. The upgrades
    // are asked for by path instead, which picks out the default set.
    game.carContainer = assets::LoadFirst<CarContainerScriptableObject>();
    game.orgCarUpgrades = assets::Load<CarUpgradesScriptableObjects>(CarUpgradesScriptableObjects::kDefaults);
    game.levelsRewardScriptableObject = assets::LoadFirst<LevelsRewardScriptableObject>();

    BuildPlayerData();
    SceneObject::Create("PauseManager").Add<PauseManager>();
    SceneObject::Create("AnalyticsManager").Add<AnalyticsManager>();
    SceneObject::Create("IEnumeratorTools").Add<IEnumeratorTools>();
    SceneObject::Create("SceneLoadManger").Add<SceneLoadManger>();
    devtools::BuildDeveloperTools();
    BuildProgressionCore();
}
