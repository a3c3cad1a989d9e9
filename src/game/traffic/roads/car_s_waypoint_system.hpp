#pragma once

#include "game/traffic/roads/minimap_routes.hpp"

/// For trying a graph out: puts an object on one of the waypoints of the graph beside it.
class CarSWaypointSystem final : public Component {
public:
    Ref<SceneObject> Dest;
    int myPoint = 15;  ///< A waypoint's id.

private:
    void Start() override {
        const auto routes = Get<io::Tarnwick::WayPointSystem::MinimapRoutes>();
        Dest->GetTransform().SetPosition(routes->GetWaypointPosition(myPoint));
    }
};
