/*
 * Builds the highway in two calls. BuildHighwayRoad gives the segment spawner one template for
 * each roadside kind, all sharing a single coast, and adds the light and the distant view.
 * BuildHighway adds the traffic, the mode with its damage controller, and the retry screen and run
 * readout. A template holds a function that fills a root object: a segment gets triggers, lanes,
 * solids and looks, a traffic car its chassis, drivers and model. Tags and layers set here tie the
 * two kinds together.
 */
#include "scenes/highway/highway_scene.hpp"

#include "art/city/city_model.hpp"
#include "art/highway/coast_road.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/scene/template.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/modes/highway/high_way_damage_controller.hpp"
#include "game/modes/highway/high_way_game_mode_manager.hpp"
#include "game/modes/highway/segment_element_base.hpp"
#include "game/modes/highway/segment_spawner.hpp"
#include "game/modes/highway/segment_spawner_handler.hpp"
#include "game/modes/highway/segments_controller.hpp"
#include "game/modes/highway/segments_points_connector.hpp"
#include "game/traffic/drivers/high_way_bot_controller.hpp"
#include "game/traffic/highway/ai_highway_controller.hpp"
#include "game/traffic/highway/high_way_ai_manager.hpp"
#include "game/traffic/paths/stright_lane_path_controller.hpp"
#include "game/traffic/roads/minimap_routes.hpp"
#include "kits/car/chassis.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "scenes/cars/car_model.hpp"
#include "scenes/highway/distant_view.hpp"
#include "scenes/highway/retry_screen.hpp"
#include "scenes/highway/run_readout.hpp"
#include "scenes/hud/hud.hpp"

namespace {

using highway::kSegmentLength;

// SegmentTemplate and AddTriggers put these tags on a segment's root and its net, and
// TrafficTemplate hands the same two to the lane controller of a traffic car. Both sides must go
// on using the same constants, or the cars would be given tags that no segment carries.
constexpr char kSegmentTag[] = "HighwaySegment";
constexpr char kNetTag[] = "HighwayNet";

constexpr int kCopiesOfEachKind = 3;
constexpr int kChainLength = 7;
constexpr int kTrafficCap = 20;
constexpr float kEnterInside = 10.0f;  ///< Metres into its segment at which a lane's traffic appears.
constexpr float kExitBeyond = 20.0f;   ///< Metres beyond its segment's far end to which a lane's traffic drives.
constexpr float kSpawnAlong = 30.0f;   ///< Metres into the spawn segment.
/// The car starts on the hard shoulder, out of the traffic's way, and joins it when the player is ready.
constexpr float kSpawnAcross = highway::kCarriagewayEdge - 1.0f;
constexpr float kSceneryDistance = 330.0f;  ///< Metres at which a segment has faded in.
constexpr float kTreeDistance = 260.0f;
constexpr float kFrontRayLength = 30.0f;  ///< Metres.
constexpr float kFrontRayAngle = 4.0f;    ///< Degrees.
constexpr int kCarHealth = 8;             ///< Hits; smoke from the third, fire from the seventh.
constexpr int kRetries = 2;

// Hangs two sides of lanes from the segment, each lane with an Enter and an Exit cell. The IDs
// start from 0 on both sides, so left lane 0 mirrors right lane 0 across x = 0, and an ID alone
// does not tell which side a lane is on.
void AddLanes(SceneObject& segment, SegmentElementBase& element) {
    for (const bool isRight : {false, true}) {
        SceneObject& side = segment.AddChild(isRight ? "RightLanes" : "LeftLanes");
        (isRight ? element.rightLanesParent : element.leftLanesParent) = side.GetTransform();
        // Right lanes run towards +z, left ones towards -z.
        const float enterZ = isRight ? kEnterInside : kSegmentLength - kEnterInside;
        // Both directions cover the same distance: right lanes go from 10 to length + 20, left
        // ones from length - 10 to -20, which is length + 10 metres either way. The exit therefore
        // lies inside the neighbouring segment's stretch of road.
        const float exitZ = isRight ? kSegmentLength + kExitBeyond : -kExitBeyond;
        const Quat heading = FromYaw(isRight ? 0.0f : 180.0f);
        for (int id = 0; id < highway::kLanesPerSide; ++id) {
            const float x = (isRight ? 1.0f : -1.0f) * highway::LaneOffset(id);
            SceneObject& lane = side.AddChild(fmt::format("Lane {}", id));
            lane.Add<SegmentLaneBase>().ID = id;
            for (const auto& [name, z, isEnter] :
                 {std::tuple{"Enter", enterZ, true}, std::tuple{"Exit", exitZ, false}}) {
                // Both cells of a lane face the way it is driven, so a left lane's cells are
                // turned by 180 degrees.
                SceneObject& cell = lane.AddChild(name, {x, 0.0f, z}, heading);
                cell.SetLayer(layers::kHighwayCell);
                cell.Add<WayPointCell>().isEnter = isEnter;
            }
        }
    }
}

// Adds three sorts of trigger: one box around the whole segment on its root, a thin one across
// each end, and the net below.
void AddTriggers(SceneObject& segment, SegmentElementBase& element) {
    const float width = 2.0f * highway::kRailOffset;
    // Centred 3 metres up and 8 tall, the box reaches from 1 metre below the road to 7 above it.
    // It is shifted by half a length because the segment's origin lies at its start, not in its
    // middle.
    auto& body = segment.Add<BoxCollider>(Vec3(width, 8.0f, kSegmentLength), Vec3(0.0f, 3.0f, kSegmentLength / 2.0f));
    body.isTrigger = true;
    for (const float z : {0.0f, kSegmentLength}) {
        SceneObject& end = segment.AddChild(z == 0.0f ? "StartTrigger" : "EndTrigger", {0.0f, 2.0f, z});
        end.SetLayer(layers::kZone);
        end.Add<BoxCollider>(Vec3(width, 4.0f, 0.5f)).isTrigger = true;
        // The loop takes z = 0 first, so the start trigger is added to the list before the end
        // trigger; turning the loop round would swap them.
        element.segmentColliders.Add(end.Add<SegmentCollider>());
    }
    // Catches traffic that drives off the end of the chain, well beyond either end.
    SceneObject& net = segment.AddChild("Net", {0.0f, highway::kSeaLevel - 4.0f, kSegmentLength / 2.0f});
    net.tag = kNetTag;
    net.SetLayer(layers::kZone);
    // The extra 120 metres make the net reach 60 beyond each end. It is 4 metres tall and centred
    // 4 below sea level, so its top lies 2 metres under the water, well clear of cars on the road.
    net.Add<BoxCollider>(Vec3(400.0f, 4.0f, kSegmentLength + 120.0f)).isTrigger = true;
}

void AddSolids(SceneObject& segment, const highway::SegmentArt& art) {
    // The box is 2 metres thick and centred 1 metre down, which puts its top at y = 0, the height
    // of the lane cells. A change to either number has to keep that, or cars would ride above or
    // below the lanes.
    SceneObject& road = segment.AddChild("Road", {0.0f, -1.0f, kSegmentLength / 2.0f});
    road.tag = tags::kDontCount;
    road.SetLayer(layers::kGround);
    road.Add<BoxCollider>(Vec3(2.0f * highway::kRailOffset + 1.0f, 2.0f, kSegmentLength));
    for (const Bounds& solid : art.solids) {
        SceneObject& barrier = segment.AddChild("Barrier", solid.Center());
        barrier.tag = tags::kDontCount;
        // Low friction lets a car that touches the barrier slide along it instead of being held by
        // it.
        barrier.Add<BoxCollider>(solid.Size()).friction = 0.1f;
    }
}

void AddLooks(SceneObject& env, const highway::Coast& coast, const highway::SegmentArt& art) {
    auto& ground = env.AddChild("Ground").Add<MeshRenderer>(art.ground, coast.Materials());
    ground.castShadows = false;
    ground.visibleDistance = kSceneryDistance;
    // Each segment moves only when it is recycled, so its shadows are drawn with the still world's.
    auto& scenery = env.AddChild("Scenery").Add<MeshRenderer>(art.scenery, coast.Materials());
    scenery.visibleDistance = kSceneryDistance;
    scenery.isStatic = true;
    for (const highway::Planting& tree : art.trees) {
        // The turn comes from the tree's place, so trees differ from one another while copies of a
        // segment stay alike: a foot at z = 10 gives 370 degrees, which is the same as 10.
        SceneObject& object = env.AddChild("Tree", tree.foot, FromYaw(tree.foot.z * 37.0f));
        object.GetTransform().SetLocalScale(Vec3(tree.scale));
        auto& renderer = object.Add<MeshRenderer>(tree.model->mesh, coast.Foliage());
        renderer.lods = tree.model->lods;
        renderer.visibleDistance = kTreeDistance;
        renderer.isStatic = true;
    }
}

Template SegmentTemplate(std::shared_ptr<const highway::Coast> coast, highway::Roadside kind) {
    // The art is drawn once for each kind, outside the function below, and shared by the copies
    // made from the template. The function holds shared pointers to it and to the coast, so both
    // outlive BuildHighwayRoad.
    const auto art = std::make_shared<highway::SegmentArt>(coast->Draw(kind, static_cast<int>(kind)));
    return Template(fmt::format("Segment {}", static_cast<int>(kind)),
                    [coast = std::move(coast), art](SceneObject& root) {
                        root.tag = kSegmentTag;
                        root.SetLayer(layers::kZone);
                        auto& element = root.Add<SegmentElementBase>();
                        AddTriggers(root, element);
                        AddLanes(root, element);
                        AddSolids(root, *art);
                        // Only the looks go under Env. Triggers, lanes and solids hang from the
                        // root, so switching parentOfEnv off would leave them working.
                        SceneObject& env = root.AddChild("Env");
                        AddLooks(env, *coast, *art);
                        element.parentOfEnv = env;
                        const Vec3 start{kSpawnAcross, Chassis::kRootHeight, kSpawnAlong};
                        element.playerSpawnPoint = root.AddChild("PlayerSpawnPoint", start).GetTransform();
                    });
}

/// A car of the highway's traffic, in a paint of its own.
Template TrafficTemplate(art::CarShape shape, const Color& paint) {
    // Shape and paint are captured by value, because the function can run after the list in
    // BuildTraffic is gone.
    return Template(fmt::format("Highway Traffic {}", static_cast<int>(shape)), [shape, paint](SceneObject& root) {
        root.tag = tags::kCar;
        root.SetLayer(layers::kVehicle);
        // The chassis comes first, since AddCarModel needs it to attach the model.
        const Chassis chassis = BuildChassis(root, TuningOf(shape));
        auto& lane = root.Add<StrightLanePathController>();
        lane.tagSegment = kSegmentTag;
        lane.tagNet = kNetTag;
        auto& driver = root.Add<HighWayBotController>();
        driver.frontRaycastLength = kFrontRayLength;
        driver.frontraycastAngle = kFrontRayAngle;
        driver.obstacleLayers = layers::kObstacles;
        AddCarModel(chassis, shape, {.detail = CarDetail::Traffic, .paint = paint});
    });
}

void BuildTraffic() {
    SceneObject& object = SceneObject::Create("HighWayAIManager");
    auto& manager = object.Add<HighWayAIManager>();
    auto& pool = object.Add<AIHighwayController>();
    pool.maxPoolSize = kTrafficCap;
    // This parent stands apart from the segments, so a car placed under it is not carried along
    // when a segment is moved.
    pool.carsAIParent = SceneObject::Create("HighwayTraffic").GetTransform();
    using enum art::CarShape;
    const std::pair<art::CarShape, Color> cars[] = {
        {Hatchback, Color::Hex(0xD94A3D)}, {Saloon, Color::Hex(0x2F5D8C)},  {Estate, Color::Hex(0xE8E4DA)},
        {Suv, Color::Hex(0x3A3F47)},       {Compact, Color::Hex(0xF2B134)}, {Pickup, Color::Hex(0x6E8B4E)},
        {Saloon, Color::Hex(0xB8BDC4)},    {Taxi, Color::Hex(0xF5C518)},
    };
    // Saloon is listed twice, so eight templates cover seven shapes; the two saloon templates
    // share a name and differ only in paint.
    for (const auto& [shape, paint] : cars) manager.botPathOrignalpreFabs.Add(TrafficTemplate(shape, paint));
}

void BuildLight(const highway::Coast& coast) {
    // Starts from the city's daytime look and replaces only the sun's direction and the fog's
    // range. The changes must come before Apply, which hands the look to the light.
    art::LightingLook look = city::LookAt(TimeOfDay::Day, {});
    // Low over the land and behind the car, so that the sea ahead glitters and the cliffs stand in relief.
    look.sunRotation = FromEuler(24.0f, 250.0f, 0.0f);
    look.environment.fogStart = 60.0f;
    look.environment.fogEnd = 1500.0f;
    look.Apply(SceneObject::Create("Directional Light realtime").Add<Light>());

    SceneObject& far = SceneObject::Create("DistantView");
    auto& renderer = far.Add<MeshRenderer>(coast.DrawDistance(), coast.Materials());
    renderer.castShadows = false;
    far.Add<DistantView>();
}

}  // namespace

// Takes only z from the camera and holds x and y at 0, so the view does not follow the car across
// the road or up and down. A camera at z = 812.6 puts it at 813; with no active camera it stays
// where it was.
void DistantView::LateUpdate() {
    const Ref<Camera> camera = VehicleRegistry::Get().activeMainCamera;
    if (!camera) return;
    const float z = std::round(camera->GetTransform().Position().z);
    GetTransform().SetPosition({0.0f, 0.0f, z});
}

void BuildHighwayRoad() {
    SceneObject& object = SceneObject::Create("SegmentSpawner");
    auto& spawner = object.Add<SegmentSpawner>();
    spawner.amountToPoolPerVariants = kCopiesOfEachKind;
    spawner.maxNumberOfSegments = kChainLength;
    spawner.segementsParent = SceneObject::Create("Segments").GetTransform();
    const auto coast = std::make_shared<const highway::Coast>();
    // The number is cast straight to a Roadside, so the kinds have to be numbered from 0 without
    // gaps, and kRoadsideKinds has to grow with them.
    for (int kind = 0; kind < highway::kRoadsideKinds; ++kind) {
        spawner.variantsToPool.Add(SegmentTemplate(coast, static_cast<highway::Roadside>(kind)));
    }
    object.Add<SegmentSpawnerHandler>();
    SceneObject& routes = SceneObject::Create("HighwayRoutes");
    object.Add<SegmentsController>().rangeOfSegmentToSpawnAI = 2;
    object.Add<SegmentsPointsConnector>().minimapRoutes = routes.Add<MinimapRoutes>();
    BuildLight(*coast);
}

void BuildHighway(const PlayerSetup& /*player*/, const Hud& hud) {
    BuildTraffic();
    SceneObject& mode = SceneObject::Create("HighWayGameModeManager");
    mode.Add<HighWayGameModeManager>().numberOfRetries = kRetries;
    mode.Add<HighWayDamageController>().maxCarHealth = kCarHealth;
    BuildRetryScreen(hud);
    BuildRunReadout(hud);
}
