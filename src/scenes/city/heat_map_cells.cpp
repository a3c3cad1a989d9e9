#include "scenes/city/heat_map_cells.hpp"

#include "art/city/plan/city_layout.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/core/layers.hpp"
#include "game/services/heat_map/heat_map.hpp"

#include <cmath>

namespace {

/// A cell is centred on a junction and holds half of each street that leaves it, so that a street is counted near where
/// it is driven.
constexpr float kCellSize = city::kJunctionSpacing;  ///< Metres.
/// From below the tunnel's floor to above the highest jump.
constexpr float kCellBottom = -10.0f;
constexpr float kCellHeight = 60.0f;

}  // namespace

void BuildHeatMap(const CityLayout& layout, std::string mapName) {
    SceneObject& root = SceneObject::Create("HeatMap");
    root.Add<HeatMapManager>().mapName = std::move(mapName);

    // Cells line up with the junctions, a centre line through the middle of each, and cover everything inside the
    // walls.
    const Rect& area = layout.limits;
    const Vec2 origin = layout.grid.min - Vec2(kCellSize * 0.5f);
    const auto firstAndCount = [&](float from, float to, float start) {
        const float first = std::floor((from - start) / kCellSize);
        return std::pair{first, static_cast<int>(std::ceil((to - start) / kCellSize) - first)};
    };
    const auto [firstColumn, columns] = firstAndCount(area.min.x, area.max.x, origin.x);
    const auto [firstRow, rows] = firstAndCount(area.min.y, area.max.y, origin.y);

    // The cells stand over everything in the city; only a car, and no prop under them, needs to be measured against
    // them.
    for (Layer layer = 0; layer < kLayerCount; ++layer) {
        physics::SetLayersCollide(layers::kHeatMapCell, layer, layer == layers::kVehicle);
    }
    SceneObject& grid = root.AddChild("Cells");
    grid.SetLayer(layers::kHeatMapCell);
    List<Ref<HeatMapGridBase>> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            SceneObject& cell = grid.AddChild("Cell");
            cell.SetLayer(layers::kHeatMapCell);
            const Vec2 corner =
                origin + Vec2(firstColumn + static_cast<float>(column), firstRow + static_cast<float>(row)) * kCellSize;
            cell.GetTransform().SetPosition(
                city::OnGround(corner + Vec2(kCellSize * 0.5f), kCellBottom + kCellHeight * 0.5f));
            cell.Add<BoxCollider>(Vec3(kCellSize, kCellHeight, kCellSize)).isTrigger = true;
            auto& counted = cell.Add<HeatMapGrid>();
            counted.SetHeatMapId(cells.Count());
            cells.Add(counted);
        }
    }
    // After the manager, with which it registers as it is enabled.
    grid.Add<HeatMapGridController>().listOfGridCell = std::move(cells);
}
