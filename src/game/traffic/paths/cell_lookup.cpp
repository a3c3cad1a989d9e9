/*
 * Finds waypoint cells by position, by id or by first neighbour, giving null when there is none.
 */
#include "game/traffic/paths/cell_lookup.hpp"

#include "engine/physics/physics.hpp"

Ref<WayPointCell> CellUnder(const Vec3& position, LayerMask cellsMask) {
    constexpr float kRayLength = 5.0f;
    // Starting 1 m above the position, the 5 m ray reaches 4 m below it.
    const auto hit = physics::Raycast({position + kUp, -kUp}, kRayLength, {.layers = cellsMask});
    return hit ? hit->collider->Get<WayPointCell>() : nullptr;
}

Ref<WayPointCell> FindCell(Ref<MinimapRoutes> routes, int id) {
    if (!routes || !routes->currentExistingCellsItems.HasIndex(id)) return nullptr;
    return routes->GetWayPointCell(id);
}

Ref<WayPointCell> FirstExit(Ref<MinimapRoutes> routes, Ref<WayPointCell> cell) {
    return cell && !cell->cellNeighbors.IsEmpty() ? FindCell(routes, cell->cellNeighbors.First()) : nullptr;
}
