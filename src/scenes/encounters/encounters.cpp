#include "scenes/encounters/encounters.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/template.hpp"
#include "game/core/layers.hpp"
#include "game/encounters/controllers/camera_encounter_controller.hpp"
#include "game/encounters/controllers/chase_encounter_controller.hpp"
#include "game/encounters/controllers/checkpoint_encounter_controller.hpp"
#include "game/encounters/controllers/drift_encounter_contoller.hpp"
#include "game/encounters/controllers/race_encounter_controller.hpp"
#include "game/encounters/courses/check_point_encounter_pointers_controller.hpp"
#include "game/encounters/courses/course_routes.hpp"
#include "game/encounters/courses/race_encounter_cont.hpp"
#include "game/encounters/courses/race_encounter_pointers.hpp"
#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/encounters/dynamic/dynamic_chase_controller.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/encounters/points/encounters_points_manager.hpp"
#include "game/encounters/points/floating_labels.hpp"
#include "game/traffic/roads/way_point_cell.hpp"
#include "game/traffic/route/route_particles.hpp"
#include "game/ui/framework/menus/play_menus.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/hud/encounters/encounter_elements.hpp"
#include "game/ui/hud/results/encounter_reward_elements.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"
#include "kits/minimap/minimap_item.hpp"
#include "kits/spline/spline.hpp"
#include "scenes/city/city.hpp"
#include "scenes/encounters/course_path.hpp"
#include "scenes/encounters/encounter_screens.hpp"
#include "scenes/hud/encounter_widgets.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/route/route_guidance.hpp"
#include "scenes/ui/widgets.hpp"

namespace {

using namespace encounters;

constexpr Vec3 kTriggerSize{10.0f, 4.0f, 10.0f};  ///< A street's width; a car cannot slip past.
constexpr float kLabelHeight = 5.0f;              ///< Metres over the ground, before the label rises with distance.
constexpr float kCanvasScale = 0.045f;            ///< Metres to a unit of the floating labels.
constexpr Vec2 kLabelSize{520.0f, 200.0f};        ///< Units of a floating label's sheet.
constexpr float kLabelLine = 100.0f;              ///< Units of the line under it.
constexpr float kBeaconBase = 8.0f;               ///< Metres over the ground at which a point's columns of light begin.

const EncounterLook kCameraLook{.kind = "SPEED TRAP",
                                .icon = "speed",
                                .color = ui::kBad,
                                .winTitle = "TRAP BEATEN",
                                .hasAccept = false,
                                .hasTimer = false,
                                .canRetry = false,
                                .keepsControls = true};
const EncounterLook kChaseLook{.kind = "POLICE CHASE",
                               .icon = "local_police",
                               .color = Color::Hex(0x3D7BFF),
                               .winTitle = "YOU GOT AWAY",
                               .failTitle = "BUSTED"};
const EncounterLook kDriftLook{.kind = "DRIFT CHALLENGE",
                               .icon = "tornado",
                               .color = ui::kGems,
                               .winTitle = "DRIFT KING",
                               .failTitle = "OUT OF TIME"};
const EncounterLook kRaceLook{.kind = "STREET RACE",
                              .icon = "sports_score",
                              .color = ui::kPrimary,
                              .winTitle = "FIRST PLACE",
                              .failTitle = "BEATEN",
                              .hasTimer = false};
const EncounterLook kDynamicLook{.kind = "WANTED",
                                 .icon = "local_police",
                                 .color = Color::Hex(0x3D7BFF),
                                 .winTitle = "ESCAPED",
                                 .failTitle = "BUSTED",
                                 .hasAccept = false,
                                 .hasTimer = false,
                                 .canRetry = false};
const EncounterLook kCheckpointLook{.kind = "CHECKPOINT RUN",
                                    .icon = "flag",
                                    .color = ui::kAccent,
                                    .winTitle = "RUN COMPLETE",
                                    .failTitle = "OUT OF TIME"};

// Effects.

ParticleSystem& Glow(SceneObject& object, const Color& color) {
    auto& glow = object.Add<ParticleSystem>();
    glow.SetMaterial(Material::Sprite(SpriteShape::Dot, BlendMode::Additive));
    glow.startColor = color;
    glow.colorOverLifetime = ColorGradient::FadeInOut();
    glow.playOnEnable = false;
    return glow;
}

/// Sparks rising from a ring on the ground: the point waiting for the car.
ParticleSystem& RisingRing(SceneObject& parent, const std::string& name, const Color& color, float radius) {
    SceneObject& holder = parent.AddChild(name, {}, FromEuler(-90.0f, 0.0f, 0.0f));
    ParticleSystem& ring = Glow(holder, color);
    ring.shape = ParticleSystem::Shape::Ring;
    ring.radius = radius;
    ring.coneAngle = 0.0f;
    ring.emissionRate = 70.0f;
    ring.startLifetime = {1.2f, 1.8f};
    ring.startSpeed = {1.5f, 3.0f};
    ring.startSize = {0.6f, 1.0f};
    ring.maxParticles = 200;
    return ring;
}

/// Rings that swell on the ground around the point.
ParticleSystem& Halo(SceneObject& parent, const Color& color) {
    ParticleSystem& halo = Glow(parent.AddChild("Halo", {0.0f, 0.05f, 0.0f}), color);
    halo.SetMaterial(Material::Sprite(SpriteShape::Ring, BlendMode::Additive));
    halo.facing = ParticleSystem::Facing::Flat;
    halo.space = ParticleSystem::Space::Local;
    halo.shape = ParticleSystem::Shape::Sphere;
    halo.radius = 0.0f;
    halo.startSpeed = 0.0f;
    // Two at a time, close round a car that stands in the point, so that the street around it stays in view.
    halo.emissionRate = 0.8f;
    halo.startLifetime = 2.5f;
    halo.startSize = 6.5f;
    halo.sizeOverLifetime = Curve::Linear({{0.0f, 0.6f}, {1.0f, 1.3f}});
    halo.playOnEnable = true;
    return halo;
}

/// A tall column of light, seen from far away.
ParticleSystem& Beacon(SceneObject& parent, const std::string& name, const Color& color) {
    SceneObject& holder = parent.AddChild(name, {}, FromEuler(-90.0f, 0.0f, 0.0f));
    ParticleSystem& beam = Glow(holder, color);
    beam.shape = ParticleSystem::Shape::Cone;
    beam.radius = 0.6f;
    beam.coneAngle = 2.0f;
    beam.emissionRate = 40.0f;
    beam.startLifetime = 2.0f;
    beam.startSpeed = {6.0f, 8.0f};
    beam.startSize = {2.0f, 3.0f};
    return beam;
}

// The floating label.

struct Label3D {
    UiGroup& group;
    Label& distance;
    SceneObject& line;
};

Label3D FloatingLabel(SceneObject& point, const EncounterLook& look, const std::string& name) {
    using namespace ui;
    SceneObject& anchor = point.AddChild("LabelAnchor", {0.0f, kLabelHeight, 0.0f});
    SceneObject& holder = anchor.AddChild("Label");
    SceneObject& canvasObject = holder.AddChild("Canvas");
    canvasObject.GetTransform().SetLocalScale(Vec3(kCanvasScale));
    // Read over the roofs and trees in the way, as a sign to drive to.
    canvasObject.Add<Canvas>(0, Canvas::Space::World).overScene = true;
    canvasObject.Add<UiRect>().size = {kLabelSize.x, kLabelSize.y + kLabelLine};
    UiGroup& group = canvasObject.Add<UiGroup>();
    // Sized and moved clear of the others by the placer, which fades it while it finds no clear place.
    UiGroup& placed = Group(canvasObject, "Placed", Fill());
    auto& placing = canvasObject.Add<::FloatingLabel>();
    placing.distanceFade = group;
    placing.placedFade = placed;
    placing.sheetCenter = {0.0f, kLabelLine * 0.5f};
    placing.sheetSize = kLabelSize;
    placing.restScale = kCanvasScale;
    SceneObject& sheet = Panel(placed.Owner(), "Sheet", At(kTop, {}, kLabelSize), kRadius);
    Shape(sheet, "Edge", look.color, kRadius, Across(kTop, 0.0f, 10.0f));
    IconTile(sheet, look.icon, look.color, At(kMiddleLeft, {24.0f, 0.0f}, Vec2(120.0f)));
    // The kind is what a label is read for from afar: a size up from the screens' captions.
    Text(sheet, look.kind, kCaption.Sized(28.0f).In(look.color).Left(), At(kTopLeft, {168.0f, 22.0f}, {340.0f, 36.0f}));
    Text(sheet, name, kLabel.Left(), At(kTopLeft, {168.0f, 64.0f}, {340.0f, 40.0f}));
    SceneObject& figures = Row(sheet, "Distance", At(kBottomLeft, {168.0f, 20.0f}, {340.0f, 64.0f}), 8.0f);
    Label& distance = Text(figures, "0", kFigure.Sized(56.0f).Left());
    Text(figures, "m", kFigure.Sized(36.0f).In(kMuted).Left());
    Image& line = Shape(placed.Owner(), "Line", look.color.WithAlpha(0.8f), 0.0f, At(kBottom, {}, {8.0f, kLabelLine}));
    return {group, distance, line.Owner()};
}

/// The object of a point, at its place, with its trigger, its label and its effects.
template <class Point>
Point& AddPoint(SceneObject& handler, const EncounterDataTypeBase& definition, const EncounterLook& look,
                const Vec3& position, float yaw) {
    SceneObject& root = handler.AddChild(definition.nameOfEncounterText, position, FromYaw(yaw));
    root.SetLayer(layers::kEncounterPoint);
    auto& trigger = root.Add<BoxCollider>(kTriggerSize, Vec3(0.0f, kTriggerSize.y / 2.0f, 0.0f));
    trigger.isTrigger = true;
    auto& point = root.Add<Point>();
    // A column of light over the point, seen down the street from far away. It rises from over the roof of a car
    // that stands in the point, so that the camera behind it sees the street and not the column's sparks.
    ParticleSystem& pillar = Beacon(root.AddChild("Raised", kUp * kBeaconBase), "Pillar", look.color.WithAlpha(0.55f));
    pillar.playOnEnable = true;
    pillar.startSpeed = {9.0f, 12.0f};
    const Label3D label = FloatingLabel(root, look, definition.nameOfEncounterText);
    point.topCanvasGroup = label.group;
    point.distanceTextTMP = label.distance;
    point.lineImage = label.line;
    return point;
}

template <class Point>
void AddFadingEffects(Point& point, const Color& color) {
    SceneObject& root = point.Owner();
    Halo(root, color);
    point.preEffect = RisingRing(root, "Waiting", color, 4.5f);
    point.afterEffect = Beacon(root.AddChild("Raised", kUp * kBeaconBase), "Greeting", color);
    point.afterXEffect = RisingRing(root, "GreetingX", kWhite, 2.0f);
    point.afterYEffect = RisingRing(root, "GreetingY", color, 3.0f);
    point.afterZEffect = RisingRing(root, "GreetingZ", color, 5.5f);
}

// The courses.

Vec3 RightLane(const Vec3& point, const Vec3& heading) { return point + city::RightOf(heading) * city::kLaneOffset; }

/// The course's waypoints for the map's route, a chain along its line.
MinimapRoutes& RouteAlong(SceneObject& course, const List<Vec3>& line) {
    auto& routes = course.AddChild("Route").Add<MinimapRoutes>();
    for (const Vec3& point : line) EditionToolbar_CreateNewWaypointConnectedToCurrentSelectedWaypoint(routes, point);
    return routes;
}

/// The root of a course: its line, its route, and its id.
template <class Course>
Course& CourseRoot(SceneObject& root, const List<Vec3>& path, const std::string& guid) {
    // Off the layers that the traffic's sensors see.
    root.SetLayer(layers::kEncounterPoint);
    auto& course = root.Add<Course>();
    course.guid = guid;
    auto& spline = root.Add<Spline>();
    spline.SetPoints(path);
    course.splineComputer = spline;
    course.routes = RouteAlong(root, path);
    return course;
}

/// A line across the road at a distance along the course: a trigger between two glowing posts, with its label.
template <class Line>
Line& LineAcross(SceneObject& root, const List<Vec3>& path, float at, const std::string& name,
                 const EncounterLook& look, const Color& leftColor) {
    SceneObject& line = root.AddChild(name, PathPoint(path, at), LookRotation(PathDirection(path, at)));
    auto& trigger = line.Add<BoxCollider>(Vec3(12.0f, 4.0f, 2.0f), Vec3(0.0f, 2.0f, 0.0f));
    trigger.isTrigger = true;
    auto& marker = line.Add<Line>();
    marker.rightEffect = Beacon(line.AddChild("Right", {city::kHalfRoad + 0.5f, 0.0f, 0.0f}), "Post", look.color);
    marker.leftEffect = Beacon(line.AddChild("Left", {-city::kHalfRoad - 0.5f, 0.0f, 0.0f}), "Post", leftColor);
    const Label3D label = FloatingLabel(line, look, name);
    marker.topCanvasGroup = label.group;
    marker.distanceText = label.distance;
    marker.lineImage = label.line;
    // Where the map's route leads while the line is open.
    auto& icon = line.AddChild("Map Icon").Add<MinimapItem>();
    icon.sprite = look.icon;
    icon.spriteColor = look.color;
    icon.onDisc = true;
    icon.size = 44.0f;
    icon.orderInLayer = 2;
    icon.touchTarget = false;
    return marker;
}

/// Lights along a run's line, from the start to its last gate, dimmed behind the car.
void WayLights(SceneObject& root, Spline& line) {
    constexpr float kLightSpacing = 5.0f;  ///< Metres: apart enough to read as lights, not as one streak.
    SceneObject& object = root.AddChild("Way Lights");
    const WayTrail trail = TrailAlong(object, line, std::max(2, static_cast<int>(line.Length() / kLightSpacing)));
    ParticleSystem& lights = trail.particles;
    lights.SetMaterial(Material::Sprite(SpriteShape::Dot, BlendMode::Additive));
    lights.startSize = 0.9f;
    lights.playOnEnable = false;  // The run's start lights them.
    auto& colours = object.Add<NewParticleColorOverPath>();
    colours.particle = lights;
    colours.splineComputer = line;
    colours.startColor = ui::kAccent;
    // Dimmed, not gone: the fade to full runs over an eighth of the way, and a run is long.
    colours.endColor = ui::kAccent.WithAlpha(0.4f);
    trail.spreader.offset = {0.0f, 0.7f};  // Over the centre line, below a bonnet.
    trail.spreader.newParticleColorOverPath = colours;
}

/// A course's gates, laid evenly along its line with the last at its end.
Template CourseTemplate(const CheckPointEncounterDataType& data) {
    const List<Vec3> path = CoursePath(data.course.corners);
    const int gates = data.howManyPointsToHit;
    const std::string guid = data.course.guid;
    return Template("Course " + guid, [path, gates, guid](SceneObject& root) {
        auto& course = CourseRoot<CheckPointEncounterPointersController>(root, path, guid);
        WayLights(root, *course.splineComputer);
        const float length = PathLength(path);
        for (int i = 0; i < gates; ++i) {
            const float at = std::min(length * static_cast<float>(i + 1) / static_cast<float>(gates), length - 1.0f);
            auto& pointer = LineAcross<CheckPointEncounterPointers>(root, path, at, "Gate " + std::to_string(i + 1),
                                                                    kCheckpointLook, ui::kAccent);
            pointer.guid = guid + "." + std::to_string(i);
            pointer.rightEffect->playOnEnable = pointer.leftEffect->playOnEnable = true;
            course.checkPointEncounterPointers.Add(pointer);
            pointer.Owner().SetActive(false);
        }
    });
}

// The kinds.

SceneObject& Handler(std::string name) { return SceneObject::Create(std::move(name)); }

SceneObject& StartEffect(const Hud& hud) {
    // A light that falls from the top edge and fades before it reaches the road.
    UiGroup& glow = ui::Group(hud.encounters, "StartGlow", ui::Fill());
    Image& light = ui::Shape(glow.Owner(), "Glow", ui::kAccent.WithAlpha(0.35f), 0.0f,
                             ui::At(ui::kTop, {0.0f, -120.0f}, {2400.0f, 420.0f}));
    light.gradient = {kWhite, kClear};
    light.softness = 160.0f;
    glow.blocksPointer = false;
    glow.Owner().SetActive(false);
    return glow.Owner();
}

CameraEncounterController& BuildCameras(const Hud& hud, const Overlays& overlays, SceneObject& particles) {
    SceneObject& handler = Handler("SpeedCameras");
    handler.Add<CameraEncounterPointsHandler>();
    for (const Ref<CameraEncounterDataType>& data : assets::LoadAll<CameraEncounterDataType>()) {
        auto& point =
            AddPoint<CameraEncounterInteractionPoint>(handler, *data, kCameraLook, data->pointPosition, data->pointYaw);
        point.cameraEncounterData = data;
        point.preEffect1 = Beacon(point.Owner(), "FlashLeft", ui::kBad);
        point.preEffect2 = RisingRing(point.Owner(), "FlashRight", kWhite, 4.0f);
        Halo(point.Owner(), ui::kBad);
    }
    const EncounterScreens screens =
        BuildScreens<CameraEncounterCoinsElement, CameraWatchAdUIElement>(hud, kCameraLook);
    auto& controller = hud.listeners.AddChild("SpeedCameraController").Add<CameraEncounterController>();
    Wire(controller, screens, overlays, particles);
    controller.cameraFlashsCanvasGroup = overlays.flash;
    return controller;
}

void BuildCheckpoints(const Hud& hud, const Overlays& overlays, SceneObject& particles) {
    SceneObject& handler = Handler("CheckpointRuns");
    handler.Add<CheckPointsEncounterPointsHandler>();
    for (const Ref<CheckPointEncounterDataType>& data : assets::LoadAll<CheckPointEncounterDataType>()) {
        // The template is the run's: its prototype carries the course that both cities share.
        if (!data->checkPointEncounterPointersController) {
            data->checkPointEncounterPointersController = CourseTemplate(*data);
        }
        const List<Vec3> path = CoursePath(data->course.corners);
        const Vec3 heading = PathDirection(path, 0.0f);
        const Vec3 start = RightLane(path[0], heading);
        const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
        auto& point = AddPoint<CheckPointEncounterInteractionPoint>(handler, *data, kCheckpointLook, start, yaw);
        point.checkPointEncounterType = data;
        AddFadingEffects(point, ui::kAccent);
        point.playerStartPosition = point.Owner().AddChild("Start").GetTransform();
    }
    EncounterScreens screens =
        BuildScreens<CheckPointEncounterCoinsElement, CheckPointWatchAdUIElement>(hud, kCheckpointLook);
    // The gates on the banner.
    SceneObject& goal = ui::Row(*screens.banner, "Gates", {}, 8.0f);
    ui::Symbol(goal, "flag", ui::kAccent, ui::Sized(40.0f, 40.0f));
    Label& passed = ui::Text(goal, "0", ui::kFigure.Sized(40.0f));
    ui::Text(goal, "/", ui::kFigure.Sized(40.0f).In(ui::kMuted));
    Label& needed = ui::Text(goal, "0", ui::kFigure.Sized(40.0f));
    auto& gates = goal.Add<EncounterCheckPointGoalElement>();
    const Vec2 here = goal.Get<UiRect>()->Position();
    gates.SetPlaces(here, here);
    gates.currentEncounterCheckPointScore = passed;
    gates.goalTextValueToHit = needed;
    screens.inGame->openUIElementsList.Add(gates);
    screens.inGame->closeUIElementsList.Add(gates);

    auto& controller = hud.listeners.AddChild("CheckpointController").Add<CheckpointEncounterController>();
    Wire(controller, screens, overlays, particles);
}

/// A figure of a kind's goal on its banner, "0 / 0": returns the two labels.
std::pair<Label&, Label&> GoalFigures(SceneObject& banner, const std::string& icon, const Color& color,
                                      SceneObject*& row) {
    row = &ui::Row(banner, "Goal", {}, 8.0f);
    ui::Symbol(*row, icon, color, ui::Sized(40.0f, 40.0f));
    Label& done = ui::Text(*row, "0", ui::kFigure.Sized(40.0f));
    ui::Text(*row, "/", ui::kFigure.Sized(40.0f).In(ui::kMuted));
    Label& goal = ui::Text(*row, "0", ui::kFigure.Sized(40.0f));
    return {done, goal};
}

template <class Element>
Element& OnBanner(SceneObject& object, EncounterInGamePanel& panel) {
    auto& element = object.Add<Element>();
    const Vec2 here = object.Get<UiRect>()->Position();
    element.SetPlaces(here, here);
    panel.openUIElementsList.Add(element);
    panel.closeUIElementsList.Add(element);
    return element;
}

/// A bar of seconds with police near, on the banner.
template <class Element>
void AddBustBar(SceneObject& banner, EncounterInGamePanel& panel, const Color& color) {
    SceneObject& holder = ui::Row(banner, "Bust", {}, 8.0f);
    ui::Symbol(holder, "front_hand", ui::kBad, ui::Sized(40.0f, 40.0f));
    SceneObject& track = ui::Area(holder, "Track", ui::Sized(180.0f, 16.0f));
    ui::Shape(track, "Well", ui::kWell, ui::kRound);
    auto& bar = OnBanner<Element>(holder, panel);
    bar.filledBadges = ui::BarFill(track, color);
}

void BuildChases(const Hud& hud, const Overlays& overlays, SceneObject& particles) {
    SceneObject& handler = Handler("Chases");
    handler.Add<ChaseEncounterPointsHandler>();
    for (const Ref<ChaseEncounterDataType>& data : assets::LoadAll<ChaseEncounterDataType>()) {
        auto& point =
            AddPoint<ChaseEncounterInteractionPoint>(handler, *data, kChaseLook, data->pointPosition, data->pointYaw);
        point.chaseEncounterData = data;
        AddFadingEffects(point, kChaseLook.color);
        point.playerStartPosition = point.Owner().AddChild("Start").GetTransform();
        // The police set out behind the player, one car to a cell, along the street.
        SceneObject& graph = handler.AddChild(data->nameOfEncounterText + " Police");
        auto& routes = graph.Add<MinimapRoutes>();
        const Vec3 back = -(FromYaw(data->pointYaw) * kForward);
        for (int i = 0; i < data->numberOfCars; ++i) {
            const int row = i / 2;  // Two cars abreast.
            const Vec3 place = data->pointPosition + back * (45.0f + 12.0f * static_cast<float>(row)) +
                               city::RightOf(back) * (i % 2 == 0 ? -city::kLaneOffset : city::kLaneOffset);
            SceneObject& cell = graph.AddChild("Cell " + std::to_string(i), place, FromYaw(data->pointYaw));
            routes.AddCell(cell.Add<WayPointCell>());
        }
        point.minimapRoutesPoints = routes;
    }
    EncounterScreens screens = BuildScreens<ChaseEncounterCoinsElement, ChaseWatchAdUIElement>(hud, kChaseLook);
    AddBustBar<ChaseEncounterBustedUIElement>(*screens.banner, *screens.inGame, ui::kBad);
    SceneObject& stars = ui::Row(*screens.banner, "Stars", {}, 4.0f);
    auto& badges = OnBanner<ChaseEncounterCountElement>(stars, *screens.inGame);
    for (int i = 0; i < 5; ++i)
        badges.filledBadges.Add(ui::Symbol(stars, "star", ui::kPrimary, ui::Sized(32.0f, 32.0f)).Owner());
    auto& controller = hud.listeners.AddChild("ChaseController").Add<ChaseEncounterController>();
    Wire(controller, screens, overlays, particles);
}

void BuildDrifts(const Hud& hud, const Overlays& overlays, SceneObject& particles) {
    SceneObject& handler = Handler("Drifts");
    handler.Add<DriftEncounterPointsHandler>();
    for (const Ref<DriftEnounterDataType>& data : assets::LoadAll<DriftEnounterDataType>()) {
        auto& point =
            AddPoint<DriftEncounterInteractionPoint>(handler, *data, kDriftLook, data->pointPosition, data->pointYaw);
        point.driftEnounterData = data;
        AddFadingEffects(point, kDriftLook.color);
    }
    EncounterScreens screens = BuildScreens<DriftEncounterCoinsElement, DriftWatchAdUIElement>(hud, kDriftLook);
    SceneObject* row = nullptr;
    auto [score, goal] = GoalFigures(*screens.banner, "tornado", kDriftLook.color, row);
    auto& figures = OnBanner<EncounterDriftGoalElement>(*row, *screens.inGame);
    figures.currentEncounterDirftScore = score;
    figures.goalTextValueToHit = goal;
    auto& controller = hud.listeners.AddChild("DriftController").Add<DriftEncounterContoller>();
    Wire(controller, screens, overlays, particles);
}

/// A race's course, with its finish line well before the end of its line.
Template RaceTemplate(const RaceEncounterDataType& data) {
    const List<Vec3> path = CoursePath(data.course.corners);
    const std::string guid = data.course.guid;
    return Template("Race " + guid, [path, guid](SceneObject& root) {
        auto& course = CourseRoot<RaceEncounterCont>(root, path, guid);
        auto& finish = LineAcross<RaceEncounterPointers>(root, path, 0.99f * PathLength(path) - 30.0f, "Finish",
                                                         kRaceLook, kWhite);
        course.finishLineMiniMapItem = finish.Owner().GetInChildren<MinimapItem>();
        root.SetActive(false);
    });
}

/// The rows of the racers who have crossed the line, on a result.
RaceEncounterLIstOfFinishedNames& FinishList(SceneObject& body, EncountersEndMenu& menu) {
    SceneObject& column = ui::Column(body, "Finishers", {}, 4.0f);
    auto& list = column.Add<RaceEncounterLIstOfFinishedNames>();
    for (int i = 0; i < 4; ++i) {
        SceneObject& row = ui::Row(column, "Row " + std::to_string(i), {}, 16.0f);
        ui::Text(row, std::to_string(i + 1) + ".", ui::kLabel.In(ui::kMuted), ui::Sized(48.0f, 40.0f));
        list.names.Add(ui::Text(row, "", ui::kLabel.Left(), ui::Sized(360.0f, 40.0f)));
        list.times.Add(ui::Text(row, "", ui::kLabel.Right(), ui::Sized(160.0f, 40.0f)));
        list.rows.Add(row);
        row.SetActive(false);
    }
    menu.openPanelsList[0]->openUIElementsList.Add(list);
    menu.openPanelsList[0]->closeUIElementsList.Add(list);
    return list;
}

void BuildRaces(const Hud& hud, const Overlays& overlays, SceneObject& particles) {
    SceneObject& handler = Handler("Races");
    handler.Add<RaceEncounterPointsHandler>();
    for (const Ref<RaceEncounterDataType>& data : assets::LoadAll<RaceEncounterDataType>()) {
        if (!data->raceEncounterCont) data->raceEncounterCont = RaceTemplate(*data);
        const List<Vec3> path = CoursePath(data->course.corners);
        const Vec3 heading = PathDirection(path, 0.0f);
        const Vec3 start = RightLane(path[0], heading);
        const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
        auto& point = AddPoint<RaceEncounterInteractionPoint>(handler, *data, kRaceLook, start, yaw);
        point.raceEnounterData = data;
        AddFadingEffects(point, kRaceLook.color);
        // Beside the player, then behind: the rivals' grid. The front row stands a little up the course, so that
        // the back row is still on the road where a course sets out from a junction at the city's edge.
        constexpr float kFrontRow = 4.5f;
        constexpr float kBackRow = -2.5f;
        point.playerStartPosition = point.Owner().AddChild("Start", {0.0f, 0.0f, kFrontRow}).GetTransform();
        const Vec3 places[] = {{-2.0f * city::kLaneOffset, 0.0f, kFrontRow},
                               {0.0f, 0.0f, kBackRow},
                               {-2.0f * city::kLaneOffset, 0.0f, kBackRow}};
        for (int i = 0; i < data->raceDifficultlies.Count(); ++i) {
            point.raceCarsTransforms.Add(
                point.Owner()
                    .AddChild("Grid " + std::to_string(i + 1), places[i] + Vec3(0.0f, 0.5f, 0.0f))
                    .GetTransform());
        }
    }
    EncounterScreens screens = BuildScreens<RaceEncounterCoinsElement, RaceWatchAdUIElement>(hud, kRaceLook);
    auto& controller = hud.listeners.AddChild("RaceController").Add<RaceEncounterController>();
    Wire(controller, screens, overlays, particles);
    controller.countDown = hud::AddRaceCountDown(hud.encounters);

    SceneObject& place = ui::Row(*screens.banner, "Place", {}, 8.0f);
    ui::Symbol(place, "emoji_events", ui::kPrimary, ui::Sized(40.0f, 40.0f));
    auto& position = OnBanner<RaceEncounterPlayerPos>(place, *screens.inGame);
    position.playerPosValueText = ui::Text(place, "1", ui::kFigure.Sized(40.0f));
    position.racersText = ui::Text(place, "", ui::kFigure.Sized(40.0f).In(ui::kMuted));
    SceneObject& done = ui::Row(*screens.banner, "Done", {}, 8.0f);
    auto& complete = OnBanner<RaceCompleteEncounterElement>(done, *screens.inGame);
    complete.completeValueText = ui::Text(done, "0 %", ui::kFigure.Sized(40.0f), ui::Sized(120.0f, 56.0f));
    SceneObject& clock = ui::Row(*screens.banner, "Clock", {}, 8.0f);
    ui::Symbol(clock, "timer", ui::kText, ui::Sized(40.0f, 40.0f));
    auto& time = OnBanner<RaceTimeEncounterElement>(clock, *screens.inGame);
    time.timeValueText = ui::Text(clock, "00:00", ui::kFigure.Sized(40.0f), ui::Sized(128.0f, 56.0f));
    controller.raceCompleteEncounterElement = complete;
    controller.playerPos = position;
    controller.finishedPanelNames = FinishList(*screens.winBody, screens.winMenu);
    controller.failPanelNames = FinishList(*screens.failBody, *screens.failMenu);
}

/// The chase that ramming a patrol car sets off, with its own banner and results.
void BuildDynamicChase(const Hud& hud, const Overlays& overlays) {
    auto& manager = SceneObject::Create("DynamicEncounters").Add<DynamicEncounterControllersManager>();
    (void)manager;
    EncounterLook look = kDynamicLook;
    look.hasAccept = true;  // For the banner; a dynamic chase has no offer to accept.
    EncounterScreens screens = BuildScreens<ChaseEncounterCoinsElement, ChaseWatchAdUIElement>(hud, look);
    screens.accept->Owner().SetActive(false);
    AddBustBar<DynamicChaseEncounterBustedUIElement>(*screens.banner, *screens.inGame, ui::kBad);
    SceneObject& stars = ui::Row(*screens.banner, "Stars", {}, 4.0f);
    OnBanner<DynamicChaseEncounterCountElement>(stars, *screens.inGame);
    for (int i = 0; i < 3; ++i) ui::Symbol(stars, "star", ui::kPrimary, ui::Sized(32.0f, 32.0f));
    auto& controller = hud.listeners.AddChild("DynamicChaseController").Add<DynamicChaseController>();
    controller.currentEncounterData = assets::Load<DynamicChaseDataType>(DynamicChaseDataType::kPath);
    controller.winMenu = screens.winMenu;
    controller.failMenu = screens.failMenu;
    controller.encounterInGamePanel = screens.inGame;
    controller.blackoutCanvasGroup = overlays.blackout;
    controller.pauseTheGameWhenFinished = true;
    // Its results open no player bar, which answers the results of the encounters taken at a point alone.
    // The heat bars under the banner start when the chase's panel has opened.
    hud::AddHeatBars(*screens.banner->Parent(), *screens.inGame, ui::At(ui::kTop, {0.0f, 88.0f + ui::kGap}));
}

}  // namespace

void BuildEncounters(const CityScene& /*city*/, const Hud& hud) {
    SceneObject& managers = SceneObject::Create("Encounters");
    auto& manager = managers.Add<EncounterControllersManager>();
    manager.useTickets = true;
    manager.ticketsPerEncounter = 1;
    managers.Add<FloatingLabelPlacer>();

    const Overlays overlays = BuildOverlays(hud);
    SceneObject& particles = StartEffect(hud);
    // A trap is won in passing, with the car still at speed and the player's hands busy: an ad then would stop the
    // street under them and hide the win. The encounters that are played from a standing start keep theirs.
    manager.enncountersWithNoAds.Add(BuildCameras(hud, overlays, particles));
    BuildCheckpoints(hud, overlays, particles);
    BuildChases(hud, overlays, particles);
    BuildDrifts(hud, overlays, particles);
    BuildRaces(hud, overlays, particles);
    BuildDynamicChase(hud, overlays);

    // After every handler, so that their first-frame steps come first.
    managers.Add<MiniMapEncounterIconsOnMapHandler>();
    managers.Add<EncountersPointsManager>();
}
