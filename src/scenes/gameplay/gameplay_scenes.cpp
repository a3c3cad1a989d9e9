#include "game/core/state/player_manager.hpp"
#include "game/core/state/ui_manager.hpp"
#include "game/modes/spawning/player_spawner_template.hpp"
#include "scenes/city/city.hpp"
#include "scenes/city/heat_map_cells.hpp"
#include "scenes/driver/hotel_cut_scenes.hpp"
#include "scenes/encounters/encounters.hpp"
#include "scenes/gameplay/player_setup.hpp"
#include "scenes/gameplay/staff_door.hpp"
#include "scenes/highway/highway_scene.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/levels/level_systems.hpp"
#include "scenes/map/map.hpp"
#include "scenes/route/route_guidance.hpp"
#include "scenes/scenes.hpp"
#include "scenes/scoring/scoring.hpp"
#include "scenes/sound/scene_sound.hpp"
#include "scenes/traffic/city_traffic.hpp"

namespace {

/// The open city, with what lives in it.
CityScene BuildOpenCity(TimeOfDay time, const PlayerSetup& player) {
    CityScene city = BuildCity(time);
    player.StartAt(city.layout.plan.playerStart);
    scoring::AddPassThroughGates(city.layout);
    BuildCityTraffic(city.layout);
    BuildRouteGuidance(city.layout);
    BuildHeatMap(city.layout, time == TimeOfDay::Night ? "NightCity" : "DayCity");
    return city;
}

/// The hotel in its city, with the missions of the valet and parking levels.
void BuildHotel(const PlayerSetup& player, const Hud& hud) {
    const CityScene city = BuildCity(TimeOfDay::Day);
    player.StartLevelsAt(city.layout.hotel);
    BuildLevelSystems(hud, city.layout.hotel);
    BuildRouteGuidance(city.layout);
    BuildStaffDoor(city.layout.hotel);
    BuildHotelCutScenes(city.layout.hotel);
    AddLevelSound();
}

/// PlayerManager raises Init as it is created, and play begins once everything else has started: both come last.
void BuildPlayerManager(Setting setting) {
    SceneObject& object = SceneObject::Create("PlayerManager");
    object.Add<PlayerManager>().infinitHelath = setting != Setting::Hotel;
    object.Add<PlayOnStart>();
}

/// The order here is the order in which the scene's parts hear the mode's events.
void BuildGameplayScene(Setting setting, TimeOfDay time) {
    if (setting == Setting::Highway) BuildHighwayRoad();
    scoring::BuildScoring();
    const PlayerSetup player = BuildModesAndSpawners();
    Hud hud = BuildHud(setting);
    hud.stuntPopups = scoring::BuildScorePopups(hud);
    if (setting != Setting::Hotel) scoring::BuildDriveResult(hud);
    player.driverSpawner.m_UIMobileInputs = hud.onFootControls;

    // The world, with the systems that only this setting has.
    if (setting == Setting::City) {
        const CityScene city = BuildOpenCity(time, player);
        BuildEncounters(city, hud);
        BuildMap(city, hud);
    }
    if (setting == Setting::Highway) BuildHighway(player, hud);
    if (setting == Setting::Hotel) BuildHotel(player, hud);

    // What every setting has.
    BuildDrivingCamera();
    AddSoundHub();

    BuildPlayerManager(setting);
}

}  // namespace

void BuildNightCityScene() { BuildGameplayScene(Setting::City, TimeOfDay::Night); }

void BuildDayCityScene() {
    const bool isHighway = PlayerManager::GetGameMode() == GameModeEnum::HighWay;
    BuildGameplayScene(isHighway ? Setting::Highway : Setting::City, TimeOfDay::Day);
}

void BuildHotelScene() { BuildGameplayScene(Setting::Hotel, TimeOfDay::Day); }
