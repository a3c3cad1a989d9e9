#include "scenes/traffic/city_traffic.hpp"

#include "art/city/plan/city_layout.hpp"
#include "engine/core/random.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/light.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/traffic/ai_manager.hpp"
#include "game/traffic/drivers/car_bot_racing_controller.hpp"
#include "game/traffic/drivers/chaotic_bot_controller.hpp"
#include "game/traffic/drivers/police_bot_controller.hpp"
#include "game/traffic/lights/traffic_lights.hpp"
#include "game/traffic/paths/nav_mesh_path_controller.hpp"
#include "game/traffic/paths/spline_path_controller.hpp"
#include "game/traffic/paths/way_point_path_controller.hpp"
#include "game/traffic/police/police_effects.hpp"
#include "game/traffic/police/police_state_maneger.hpp"
#include "game/traffic/pools/ai_chasing_controller.hpp"
#include "game/traffic/pools/ai_racing_controller.hpp"
#include "game/traffic/pools/traffic_pools.hpp"
#include "game/traffic/racers/path_complete_counter.hpp"
#include "game/traffic/racers/race_state_manager.hpp"
#include "kits/car/chassis.hpp"
#include "kits/minimap/minimap_item.hpp"
#include "scenes/cars/car_model.hpp"
#include "scenes/city/road_network.hpp"
#include "scenes/sound/scene_sound.hpp"
#include "scenes/traffic/police_light_bar.hpp"

using art::CarShape;

namespace {

// What a city driver sees and how fast it goes; tuned on the city's 80 m blocks with their 10 m streets.
constexpr float kCruisingSpeed = 35.0f;  ///< km/h. It never slows for a corner, so it keeps to a corner's speed.
constexpr float kFrontRayLength = 12.0f;
constexpr float kFrontRayAngle = 12.0f;
constexpr float kSideRayOffset = 1.0f;
constexpr float kRacingRayLength = 16.0f;

/// Racers and chasers would be left behind by any stock engine: they get one of their own.
constexpr float kChaseTorque = 3000.0f;  ///< Newton metres.
constexpr float kChaseTorqueRpm = 5500.0f;
constexpr float kAgentAcceleration = 250.0f;  ///< Metres a second squared: the lead reacts at once.

/// Traffic is taken back 100 m from the player, so it must have faded by then, seen from the camera behind it.
constexpr float kTrafficFade = 92.0f;  ///< Metres.

// The manager's sweep and heat.
constexpr float kSweepRadius = 80.0f;
constexpr float kSweepAhead = 20.0f;
constexpr float kCarSeparation = 8.0f;
constexpr float kAgroHeat = 30.0f;
/// Metres from every patrol car beyond which the escape timer runs: a block and a quarter, so that a car that has just
/// turned a corner out of their sight is not yet away.
constexpr float kCoolingDownHeat = 100.0f;
/// Seconds into the first chase at which another patrol car joins it. Soon, so that a car that leaves the first
/// pursuers tangled up at the ram or in one another is met by a fresh one before it has got away.
constexpr float kFirstReinforcement = 10.0f;
constexpr int kTrafficCap = 10;
/// Patrol cars out beyond which the pool lends no more, until a chase grows it: four about the city at the first heat,
/// so that a car that has got clear of the two it rammed meets another before it is away.
constexpr int kPoliceCap = 3;
constexpr int kRaceTrafficCap = 1;

/// Paints of the cars of the city, picked at random for every copy.
constexpr uint32_t kTrafficPaints[] = {0xE8E6E1, 0x1B1D22, 0x8A9099, 0x2B4C7E, 0x7A1F24, 0x4F6B52,
                                       0xC9B48A, 0x5E3B2E, 0xD8D9DC, 0x31465C, 0xA4442F, 0x6C7A83};
constexpr uint32_t kSportsPaints[] = {0xF2B705, 0xD7263D, 0x1B998B, 0x2E86DE, 0xF46036, 0x111111, 0xECECEC};

template <size_t N>
Color AnyOf(const uint32_t (&paints)[N]) {
    return Color::Hex(paints[Random().Range(0, static_cast<int>(N))]);
}

/// The body, wheels and controller of an AI car. Traffic has no collider of the player's name and no CarId.
Chassis AddAiChassis(SceneObject& root, CarShape shape) {
    root.tag = tags::kCar;
    root.SetLayer(layers::kVehicle);
    return BuildChassis(root, TuningOf(shape));
}

CarModel AddAiLooks(const Chassis& chassis, CarShape shape, std::optional<Color> paint) {
    return AddCarModel(chassis, shape, {.detail = CarDetail::Traffic, .paint = paint, .fadeDistance = kTrafficFade});
}

/// The streets beside the hotel, where the valets drive guests' cars in and out of its service yard and car park:
/// traffic slows along them, either side of each gate.
void AddSlowDownZones(const CityLayout& layout) {
    constexpr float kAlongTheStreet = 20.0f;  ///< Metres either side of a gate.
    constexpr float kReachOfAGate = 4.0f;     ///< Metres from a gate to the yard that it leads to.
    constexpr float kZoneHeight = 4.0f;       ///< Metres.
    constexpr float kHotelGateSpeed = 15.0f;  ///< km/h.
    const auto meet = [](const Rect& a, const Rect& b) { return Rect{glm::max(a.min, b.min), glm::min(a.max, b.max)}; };
    const auto isArea = [](const Rect& rect) { return rect.Size().x > 0.0f && rect.Size().y > 0.0f; };
    const HotelLayout& hotel = layout.hotel;
    for (const Rect& gate : layout.gates) {
        const Rect touching = city::Grown(gate, kReachOfAGate);
        if (!isArea(meet(touching, hotel.serviceYard)) && !isArea(meet(touching, hotel.carPark))) continue;
        for (const Street& street : layout.streets) {
            const Rect road = layout.RoadOf(street);
            if (!isArea(meet(touching, road))) continue;
            const Rect zone = meet(road, city::Grown(gate, kAlongTheStreet));
            SceneObject& object = SceneObject::Create("SlowDownZone");
            object.SetLayer(layers::kZone);
            object.GetTransform().SetPosition(city::OnGround(zone.Center(), kZoneHeight / 2.0f));
            object.Add<BoxCollider>(city::OnGround(zone.Size(), kZoneHeight)).isTrigger = true;
            object.Add<SlowDownZone>().slowDownSpeed = kHotelGateSpeed;
        }
    }
}

/// A driver that keeps its lane and brakes for what is ahead of it.
void TuneCityDriver(ChaoticBotController& driver) {
    driver.maximumSpeed = kCruisingSpeed;
    driver.frontRaycastLength = kFrontRayLength;
    driver.frontraycastAngle = kFrontRayAngle;
    driver.rayCastOffsett = kSideRayOffset;
    driver.obstacleLayers = layers::kObstacles;
    driver.standsWhileJuddering = true;
}

void AddCityDriving(SceneObject& root, bool enabled) {
    root.Add<WayPointPathController>().SetEnabled(enabled);
    auto& driver = root.Add<ChaoticBotController>();
    TuneCityDriver(driver);
    driver.SetEnabled(enabled);
}

/// An unseen lead that runs ahead of a pursuing car over the navigation mesh.
Template PursuitAgent() {
    static const Template agent("Pursuit lead", [](SceneObject& root) {
        root.Add<NavMeshAgent>().acceleration = kAgentAcceleration;
        root.Add<NavmeshController>();
    });
    return agent;
}

void AddPursuit(SceneObject& root, bool enabled) {
    auto& path = root.Add<NavMeshPathController>();
    path.agent = PursuitAgent();
    path.SetEnabled(enabled);
    auto& driver = root.Add<PoliceBotController>();
    driver.maxTourq = kChaseTorque;
    driver.maxTourqRpm = kChaseTorqueRpm;
    driver.SetEnabled(enabled);
}

/// The bar's three moods: dark on patrol, flashing in a pursuit, and the same when closing in.
void AddLightBar(SceneObject& root, const CarModel& model) {
    auto& moods = root.Add<ParticalsPoliceManeger>();
    moods.idel = model.body.AddChild("Bar idle");
    for (Ref<SceneObject>* mood : {&moods.chasing, &moods.agro}) {
        SceneObject& flashing = model.body.AddChild(mood == &moods.agro ? "Bar agro" : "Bar chasing", model.lightBar);
        flashing.SetActive(false);
        auto& bar = flashing.Add<PoliceLightBar>();
        bar.look = model.look;
        for (const auto& [side, color] :
             {std::pair(-1.0f, Color::Hex(0xFF2436)), std::pair(1.0f, Color::Hex(0x2A5BFF))}) {
            auto& light = flashing.AddChild("Flash", Vec3(side * 0.5f, 0.4f, 0.0f)).Add<Light>();
            light.color = color;
            light.range = 14.0f;
            light.intensity = 0.0f;
            (side < 0.0f ? bar.red : bar.blue) = light;
        }
        *mood = flashing;
    }
    AddSiren(root);
}

void BuildTrafficCar(SceneObject& root, CarShape shape) {
    AddCityDriving(root, true);
    const Chassis chassis = AddAiChassis(root, shape);
    const bool hasLivery = shape == CarShape::Taxi;
    AddAiLooks(chassis, shape, hasLivery ? std::nullopt : std::optional(AnyOf(kTrafficPaints)));
}

/// A patrol car: city traffic until it is rammed, then a pursuer.
void BuildPoliceCar(SceneObject& root) {
    AddCityDriving(root, true);
    AddPursuit(root, false);
    root.Add<MinimapItem>().SetEnabled(false);
    const Chassis chassis = AddAiChassis(root, CarShape::Police);
    AddLightBar(root, AddAiLooks(chassis, CarShape::Police, std::nullopt));
    root.Add<PoliceStateManeger>();
}

/// The police of a chase encounter, who pursue from the moment they are placed.
void BuildChaser(SceneObject& root) {
    AddPursuit(root, true);
    const Chassis chassis = AddAiChassis(root, CarShape::Police);
    AddLightBar(root, AddAiLooks(chassis, CarShape::Police, std::nullopt));
    root.Add<ChasingCarEffects>();
}

/// The trigger by which a finish line knows a racer.
void AddRacingTrigger(SceneObject& root, const Chassis& chassis) {
    SceneObject& trigger = root.AddChild("Racing", chassis.collider.GetTransform().LocalPosition());
    trigger.tag = tags::kRacing;
    trigger.Add<BoxCollider>(chassis.collider.size, chassis.collider.center).isTrigger = true;
}

/// A rival that races on a course, and between races drives as traffic. A racer from the race pool follows its
/// course first, so its spline controller is the car's path controller; race traffic finds its road first.
void BuildRacer(SceneObject& root, CarShape shape, bool cruisesFirst) {
    if (cruisesFirst) AddCityDriving(root, false);
    auto& course = root.Add<BizerRaceCoontroller>();
    course.saprationCurve = Curve::Linear({{0.0f, 6.0f}, {100.0f, 25.0f}, {200.0f, 55.0f}});
    // The point waits 18 m ahead at speed, as it always did, but nearer at a corner's pace, where so far a lead had
    // the car cut across the inside of the bend.
    course.leadCurve = Curve::Linear({{0.0f, 5.0f}, {120.0f, 18.0f}});
    if (!cruisesFirst) AddCityDriving(root, false);

    auto& driver = root.Add<CarBotRacingController>();
    driver.brakeCurve = Curve::Linear({{0.0f, 0.0f}, {1.5f, 0.5f}, {4.0f, 1.0f}});
    driver.throttleCurve = Curve::Linear({{0.0f, 0.0f}, {3.0f, 0.3f}, {8.0f, 0.8f}});
    driver.racers = {layers::kVehicle};
    driver.frontRaycastLength = kRacingRayLength;
    driver.frontraycastAngle = kFrontRayAngle;
    driver.rayCastOffsett = kSideRayOffset;
    driver.obstacleLayers = layers::kObstacles;
    driver.maxTourq = kChaseTorque;
    driver.maxTourqRpm = kChaseTorqueRpm;
    root.Add<PathCompleteCounter>();
    root.Add<MinimapItem>();

    const Chassis chassis = AddAiChassis(root, shape);
    AddRacingTrigger(root, chassis);
    AddAiLooks(chassis, shape, AnyOf(kSportsPaints));
    root.Add<RaceStateManager>();
}

template <class Build>
List<Template> Models(const char* family, std::initializer_list<CarShape> shapes, Build build) {
    List<Template> templates;
    for (const CarShape shape : shapes) {
        const std::string name = std::string(family) + " " + std::to_string(static_cast<int>(shape));
        templates.Add(Template(name, [shape, build](SceneObject& root) { build(root, shape); }));
    }
    return templates;
}

/// The streets and the open yards, for the police to pursue over.
void AddPursuitMesh(const CityLayout& layout) {
    auto& mesh = SceneObject::Create("Pursuit mesh").Add<NavMesh>();
    for (const Street& street : layout.streets) {
        const Rect road = layout.RoadOf(street);
        mesh.geometry.AddGround(city::OnGround(road.Center()), road.Size());
    }
    for (const Rect& yard : layout.yards) mesh.geometry.AddGround(city::OnGround(yard.Center()), yard.Size());
    for (const Rect& gate : layout.gates) mesh.geometry.AddGround(city::OnGround(gate.Center()), gate.Size());
    // Well clear of the kerbs, so that a pursuer which cuts a corner after its lead still keeps to the road.
    mesh.settings.agentRadius = 3.5f;
}

}  // namespace

const TrafficTemplates& TrafficTemplates::Get() {
    using enum CarShape;
    static const TrafficTemplates templates{
        .traffic = Models("Traffic", {Hatchback, Saloon, Compact, Estate, Suv, Pickup, Van, Taxi}, BuildTrafficCar),
        .police = Models("Police", {Police}, [](SceneObject& root, CarShape) { BuildPoliceCar(root); }),
        .raceTraffic = Models("Race traffic", {Coupe, Muscle, Roadster},
                              [](SceneObject& root, CarShape shape) { BuildRacer(root, shape, true); }),
        .chasers = Models("Chaser", {Police}, [](SceneObject& root, CarShape) { BuildChaser(root); }),
        .racers = Models("Racer", {Coupe, Muscle, Roadster, Supercar},
                         [](SceneObject& root, CarShape shape) { BuildRacer(root, shape, false); }),
    };
    return templates;
}

AIManager& BuildCityTraffic(const CityLayout& layout) {
    auto& routes = BuildTrafficGraph(layout);
    AddPursuitMesh(layout);
    AddSlowDownZones(layout);

    const TrafficTemplates& templates = TrafficTemplates::Get();
    SceneObject& object = SceneObject::Create("AIManager");
    auto& manager = object.Add<AIManager>();
    manager.botPathOrignalpreFabs = templates.traffic;
    manager.PoliceTraffic = templates.police;
    manager.raceTraffic = templates.raceTraffic;
    manager.botChasingPreFabs = templates.chasers;
    manager.botRasingPreFabs = templates.racers;
    manager.trafficRoutes = routes;
    manager.sphereRadius = kSweepRadius;
    manager.sphereDirection = kSweepAhead;
    manager.trafficSaperation = kCarSeparation;
    manager.unseenBeyond = kTrafficFade;
    manager.agroHeat = kAgroHeat;
    manager.coolingDownHeat = kCoolingDownHeat;
    manager.halfMin = kFirstReinforcement;

    object.Add<AITrafficController>().maxPoolSize = kTrafficCap;
    object.Add<AIPoliceTrafficController>().maxPoolSize = kPoliceCap;
    object.Add<AIRaceTrafficController>().maxPoolSize = kRaceTrafficCap;
    object.Add<AIChasingController>();
    object.Add<AIRacingController>();
    return manager;
}
