#include "scenes/city/road_network.hpp"

#include "art/city/plan/city_layout.hpp"
#include "art/props/signal.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/core/layers.hpp"
#include "game/traffic/lights/traffic_lights.hpp"

#include <map>

using io::Tarnwick::WayPointSystem::MinimapRoutes;
using namespace city;

namespace {

constexpr Vec3 kCellSize{2.0f, 0.1f, 2.0f};
/// From the junction that a lane leaves. The last is where cars stop for the next one.
constexpr float kCellDistances[] = {12.0f, 40.0f, 72.0f};
/// Of a right turn's middle, from the junction's centre: back along the way in, and across to the right. It lies on
/// the arc from the stop cell into the next street's lane that keeps clear of the pavement's corner.
constexpr float kRightTurnBack = 4.1f;
constexpr float kRightTurnAcross = 4.1f;
constexpr float kLightDepth = 3.0f;
/// Each junction draws a phase of its own, so that the city never switches all at once.
constexpr float kShortestPhase = 5.6f;
constexpr float kLongestPhase = 6.4f;
/// Tiles lie just under the road, where only a ray that looks for them gets to.
constexpr float kTileThickness = 0.2f;

/// One direction of a street.
struct Lane {
    Vec3 direction;
    int firstCell = 0;
    int stopCell = 0;
};

/// By the junction that each leaves and the one that it reaches.
using Lanes = std::map<std::pair<int, int>, Lane>;

Lane AddLane(MinimapRoutes& graph, const Vec3& from, const Vec3& to) {
    Lane lane{Normalize(to - from), graph.currentExistingCellsItems.Count()};
    for (const float distance : kCellDistances) {
        const Vec3 position = from + lane.direction * distance + RightOf(lane.direction) * kLaneOffset;
        const int id =
            graph.AddCell(AddWayPointCell(graph.Owner(), position, YawOf(lane.direction), layers::kTrafficCell));
        if (id != lane.firstCell) graph.LinkCells(id - 1, id);
        lane.stopCell = id;
    }
    return lane;
}

void LinkExits(MinimapRoutes& graph, const CityLayout& layout, const Lanes& lanes) {
    for (const auto& [ends, lane] : lanes) {
        const auto [from, to] = ends;
        List<Lane> exits;
        for (const int next : layout.junctions[to].neighbours) {
            if (next != from) exits.Add(lanes.at({to, next}));
        }
        const Vec3 ahead = lane.direction;
        exits.Sort([&](const Lane& a, const Lane& b) { return Dot(a.direction, ahead) > Dot(b.direction, ahead); });
        for (const Lane& exit : exits) {
            if (Dot(exit.direction, RightOf(ahead)) < 0.7f) {
                graph.LinkCells(lane.stopCell, exit.firstCell);
                continue;
            }
            // Straight from the stop cell to the next lane would cut over the pavement's corner.
            const Vec3 middle =
                layout.junctions[to].position - ahead * kRightTurnBack + RightOf(ahead) * kRightTurnAcross;
            const float yaw = YawOf(Normalize(ahead + exit.direction));
            const int turn = graph.AddCell(AddWayPointCell(graph.Owner(), middle, yaw, layers::kTrafficCell));
            graph.LinkCells(lane.stopCell, turn);
            graph.LinkCells(turn, exit.firstCell);
        }
    }
}

TrafficLightController& AddLampPost(SceneObject& parent, const SignalPost& signal) {
    using enum art::SignalLamp;
    SceneObject& post = parent.AddChild("Lamp post", signal.position, FromYaw(signal.yaw));
    auto& controller = post.Add<TrafficLightController>();
    for (const art::SignalLamp colour : {Green, Amber, Red}) {
        const art::PropModel& model = art::SignalLampModel(colour);
        SceneObject& lamp = post.AddChild("Lamp");
        lamp.SetActive(false);
        auto& renderer = lamp.Add<MeshRenderer>(model.mesh, model.materials);
        renderer.visibleDistance = model.visibleDistance;
        renderer.castShadows = false;
        controller.lights.Add(lamp);
    }
    return controller;
}

void AddTrafficLights(const MinimapRoutes& graph, const CityLayout& layout, const Lanes& lanes) {
    SceneObject& root = SceneObject::Create("Traffic lights");
    std::map<int, SceneObject*> junctions;
    for (const SignalPost& signal : layout.signals) {
        SceneObject*& junction = junctions[signal.junction];
        if (junction == nullptr) junction = &root.AddChild("Junction");
        const Vec3 stop = graph.GetWaypointPosition(lanes.at({signal.comingFrom, signal.junction}).stopCell);
        auto& light = junction->AddChild("Light", stop - kUp * kLightDepth).Add<TrafficLight>();
        light.trafficCellMask = {layers::kTrafficCell};
        light.trafficLightController.Add(AddLampPost(*junction, signal));
    }
    Rng rng(layout.plan.seed);
    for (const auto& [index, junction] : junctions) {
        junction->Add<TrafficController>().openCoolDown = rng.Range(kShortestPhase, kLongestPhase);
    }
}

using TileKey = std::pair<int, int>;

TileKey KeyOf(const Vec3& center) { return {RoundToInt(center.x / kTileSize), RoundToInt(center.z / kTileSize)}; }

/// On the edge of a tile, where a lane that runs along `heading` crosses it.
RoadPath& AddRoadPoint(GridCell& tile, const Vec3& heading, RoadEnteryPoint kind) {
    const float along = (kind == RoadEnteryPoint::Enter ? -kTileSize : kTileSize) / 2.0f;
    const Vec3 position = heading * along + RightOf(heading) * kLaneOffset;
    auto& point = tile.Owner().AddChild("Road point", position, LookRotation(heading)).Add<RoadPath>();
    point.PerntCell = tile;
    point.roadEntryPoint = kind;
    tile.roadPaths.Add(point);
    (point.GetSide() == RoadSide::RightSide ? tile.rightRoadPathPoint : tile.leftRoadPathPoint).Add(point);
    return point;
}

void AddLaneBetween(GridCell& from, GridCell& to) {
    const Vec3 heading = Normalize(to.Position() - from.Position());
    RoadPath& exit = AddRoadPoint(from, heading, RoadEnteryPoint::Exite);
    RoadPath& entry = AddRoadPoint(to, heading, RoadEnteryPoint::Enter);
    exit.neighbours.Add(entry);
    entry.neighbours.Add(exit);
    from.neighbours.Add(to);
}

/// Every way in leads to every way out but the one straight back.
void ConnectRoadPoints(const GridCell& tile) {
    for (const Ref<RoadPath>& entry : tile.roadPaths) {
        if (entry->roadEntryPoint != RoadEnteryPoint::Enter) continue;
        for (const Ref<RoadPath>& exit : tile.roadPaths) {
            const bool turnsBack = exit->Joins(entry->neighbours.First()->PerntCell);
            if (exit->roadEntryPoint == RoadEnteryPoint::Exite && !turnsBack) entry->exiteConnection.Add(exit);
        }
    }
}

}  // namespace

WayPointCell& AddWayPointCell(SceneObject& parent, const Vec3& position, float yaw, Layer layer) {
    SceneObject& object = parent.AddChild("Cell", position, FromYaw(yaw));
    object.SetLayer(layer);
    object.Add<BoxCollider>(kCellSize).isTrigger = true;
    auto& cell = object.Add<WayPointCell>();
    cell.CaptureFrame();
    return cell;
}

MinimapRoutes& BuildTrafficGraph(const CityLayout& layout) {
    auto& graph = SceneObject::Create("Traffic routes").Add<MinimapRoutes>();
    Lanes lanes;
    for (const Street& street : layout.streets) {
        for (const auto& [from, to] : {std::pair(street.from, street.to), std::pair(street.to, street.from)}) {
            lanes[{from, to}] = AddLane(graph, layout.junctions[from].position, layout.junctions[to].position);
        }
    }
    LinkExits(graph, layout, lanes);
    AddTrafficLights(graph, layout, lanes);
    return graph;
}

GridRoute BuildRoadGrid(SceneObject& parent, const List<Vec3>& centers) {
    // Tiles are only ever looked for; no car needs to hear of them as triggers.
    for (Layer layer = 0; layer < kLayerCount; ++layer) physics::SetLayersCollide(layers::kRoadGrid, layer, false);

    GridRoute tiles;
    std::map<TileKey, GridCell*> byPlace;
    for (const Vec3& center : centers) {
        SceneObject& object = parent.AddChild("Tile", center);
        object.SetLayer(layers::kRoadGrid);
        object.Add<BoxCollider>(Vec3(kTileSize, kTileThickness, kTileSize), -kUp * kTileThickness).isTrigger = true;
        byPlace[KeyOf(center)] = tiles.Add(object.Add<GridCell>()).Get();
    }
    for (const Ref<GridCell>& tile : tiles) {
        for (const Vec3& direction : {kForward, -kForward, kRight, -kRight}) {
            const auto next = byPlace.find(KeyOf(tile->Position() + direction * kTileSize));
            if (next != byPlace.end()) AddLaneBetween(*tile, *next->second);
        }
    }
    for (const Ref<GridCell>& tile : tiles) ConnectRoadPoints(*tile);
    return tiles;
}

List<Vec3> RoadTileCenters(const CityLayout& layout) {
    List<Vec3> centers = layout.hotel.tiles;
    for (const Junction& junction : layout.junctions) centers.Add(junction.position);
    for (const Street& street : layout.streets) {
        const Vec3 from = layout.junctions[street.from].position;
        const Vec3 direction = Normalize(layout.junctions[street.to].position - from);
        for (float along = kTileSize; along < kJunctionSpacing; along += kTileSize) {
            centers.Add(from + direction * along);
        }
    }
    return centers;
}
