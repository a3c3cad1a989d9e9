#pragma once

#include "engine/scene/component.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

class MinimapItem;
class Spline;

/// Holds a race's course. Its finish line is a child, so that it listens only while its race runs.
class RaceEncounterCont final : public Component {
public:
    Ref<Spline> splineComputer;
    Ref<MinimapRoutes> routes;               ///< The course's route waypoints, for the map.
    Ref<MinimapItem> finishLineMiniMapItem;  ///< The finish line's icon on the map, where the route leads.
    std::string guid;

    // For preparing `routes` from the course line.
    void Test();
    void RemoveEverything();
    void ReesetGUID();

private:
    void OnDisable() override;
};
