/*
 * Holds the one table of encounter kinds and gives a kind its icon component on the map. The
 * filter buttons, the map icons and the names of the tier templates all come from this table, in
 * its order, so a new kind needs a row here and a case in AddIcons.
 */
#include "scenes/map/map_kinds.hpp"

#include "game/encounters/points/encounters_points_manager.hpp"
#include "game/ui/hud/map/mini_map_encounter_icons.hpp"
#include "scenes/ui/theme.hpp"

// The table is built on the first call and lives until the program ends, so references into it
// stay good.
const std::vector<MapKind>& MapKinds() {
    static const std::vector<MapKind> kinds{
        {MiniMapFilter::ChaseEncounter, "Chase", "FilterChase", "CHASE", "local_police", ui::kBad},
        {MiniMapFilter::RaceEncounter, "Race", "FilterRace", "RACE", "sports_score", ui::kPrimary},
        {MiniMapFilter::DriftEncounter, "Drift", "FilterDrift", "DRIFT", "tire_repair", ui::kGems},
        {MiniMapFilter::CheckPointEncounter, "Checkpoint", "FilterCheckpoint", "GATES", "flag", ui::kAccent},
        {MiniMapFilter::CameraEncounter, "Camera", "FilterCamera", "CAMERA", "photo_camera", ui::kGood},
    };
    return kinds;
}

namespace {

template <class Handler>
MiniMapEncounterIconsOnMap& IconsFor(SceneObject& object) {
    // Each handler type makes a component type of its own. Returning the common base lets AddIcons
    // set the look in one place.
    return object.Add<MiniMapEncounterIconsOf<Handler>>();
}

}  // namespace

void AddIcons(SceneObject& world, const MapKind& kind) {
    SceneObject& object = world.AddChild(kind.label + " Icons");
    MiniMapEncounterIconsOnMap* icons = nullptr;
    switch (kind.filter) {
        case MiniMapFilter::ChaseEncounter: icons = &IconsFor<ChaseEncounterPointsHandler>(object); break;
        case MiniMapFilter::RaceEncounter: icons = &IconsFor<RaceEncounterPointsHandler>(object); break;
        case MiniMapFilter::DriftEncounter: icons = &IconsFor<DriftEncounterPointsHandler>(object); break;
        case MiniMapFilter::CheckPointEncounter: icons = &IconsFor<CheckPointsEncounterPointsHandler>(object); break;
        case MiniMapFilter::CameraEncounter: icons = &IconsFor<CameraEncounterPointsHandler>(object); break;
        // An action and not a kind of encounter. It returns here because icons is still null and
        // is used right after the switch.
        case MiniMapFilter::ClearFilters: return;
    }
    icons->unCompletedIconOnMap = kind.icon;
    icons->spriteColor = kind.color;
    icons->sizeOnMap = 52.0f;
}
