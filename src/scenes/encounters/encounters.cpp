#include "scenes/encounters/encounters.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/label.hpp"
#include "engine/canvas/ui_rect.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/material.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/scene/template.hpp"
#include "game/core/layers.hpp"
#include "game/encounters/controllers/camera_encounter_controller.hpp"
#include "game/encounters/controllers/checkpoint_encounter_controller.hpp"
#include "game/encounters/courses/check_point_encounter_pointers_controller.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/encounters/points/encounters_points_manager.hpp"
#include "game/ui/framework/panels/encounter_panels.hpp"
#include "game/ui/hud/encounters/encounter_elements.hpp"
#include "game/ui/hud/results/encounter_reward_elements.hpp"
#include "kits/spline/spline.hpp"
#include "scenes/city/city.hpp"
#include "scenes/encounters/course_path.hpp"
#include "scenes/encounters/encounter_screens.hpp"
#include "scenes/hud/hud.hpp"
#include "scenes/ui/widgets.hpp"

namespace {

using namespace encounters;

constexpr Vec3 kTriggerSize{10.0f, 4.0f, 10.0f};  ///< A street's width; a car cannot slip past.
constexpr float kLabelHeight = 5.0f;              ///< Metres over the ground, before the label rises with distance.
constexpr float kCanvasScale = 0.01f;             ///< Metres to a unit of the floating labels.

const EncounterLook kCameraLook{.kind = "SPEED TRAP",
                                .icon = "speed",
                                .color = ui::kBad,
                                .winTitle = "TRAP BEATEN",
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
    ring.startSize = {0.35f, 0.6f};
    ring.maxParticles = 200;
    return ring;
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
    beam.startSize = {1.2f, 1.8f};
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
    canvasObject.Add<Canvas>(0, Canvas::Space::World);
    canvasObject.Add<UiRect>().size = {520.0f, 300.0f};
    UiGroup& group = canvasObject.Add<UiGroup>();
    SceneObject& sheet = Panel(canvasObject, "Sheet", At(kTop, {}, {520.0f, 200.0f}), kRadius);
    Shape(sheet, "Edge", look.color, kRadius, Across(kTop, 0.0f, 10.0f));
    IconTile(sheet, look.icon, look.color, At(kMiddleLeft, {24.0f, 0.0f}, Vec2(120.0f)));
    Text(sheet, look.kind, kCaption.In(look.color).Left(), At(kTopLeft, {168.0f, 28.0f}, {340.0f, 32.0f}));
    Text(sheet, name, kLabel.Left(), At(kTopLeft, {168.0f, 64.0f}, {340.0f, 40.0f}));
    SceneObject& figures = Row(sheet, "Distance", At(kBottomLeft, {168.0f, 20.0f}, {340.0f, 64.0f}), 8.0f);
    Label& distance = Text(figures, "0", kFigure.Sized(56.0f).Left());
    Text(figures, "m", kFigure.Sized(36.0f).In(kMuted).Left());
    Image& line = Shape(canvasObject, "Line", look.color.WithAlpha(0.8f), 0.0f, At(kBottom, {}, {8.0f, 100.0f}));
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
    const Label3D label = FloatingLabel(root, look, definition.nameOfEncounterText);
    point.topCanvasGroup = label.group;
    point.distanceTextTMP = label.distance;
    point.lineImage = label.line;
    return point;
}

template <class Point>
void AddFadingEffects(Point& point, const Color& color) {
    SceneObject& root = point.Owner();
    point.preEffect = RisingRing(root, "Waiting", color, 4.5f);
    point.afterEffect = Beacon(root, "Greeting", color);
    point.afterXEffect = RisingRing(root, "GreetingX", kWhite, 2.0f);
    point.afterYEffect = RisingRing(root, "GreetingY", color, 3.0f);
    point.afterZEffect = RisingRing(root, "GreetingZ", color, 5.5f);
}

// The courses.

Vec3 RightLane(const Vec3& point, const Vec3& heading) { return point + city::RightOf(heading) * city::kLaneOffset; }

/// A course's gates, laid evenly along its line with the last at its end.
Template CourseTemplate(const CheckPointEncounterDataType& data) {
    const List<Vec3> path = CoursePath(data.course.corners);
    const int gates = data.howManyPointsToHit;
    const std::string guid = data.course.guid;
    return Template("Course " + guid, [path, gates, guid](SceneObject& root) {
        auto& course = root.Add<CheckPointEncounterPointersController>();
        course.guid = guid;
        auto& spline = root.Add<Spline>();
        spline.SetPoints(path);
        course.splineComputer = spline;
        const float length = PathLength(path);
        for (int i = 0; i < gates; ++i) {
            const float at = length * static_cast<float>(i + 1) / static_cast<float>(gates);
            const Vec3 place = PathPoint(path, std::min(at, length - 1.0f));
            const Vec3 heading = PathDirection(path, at);
            SceneObject& gate = root.AddChild("Gate " + std::to_string(i + 1), place, LookRotation(heading));
            auto& trigger = gate.Add<BoxCollider>(Vec3(12.0f, 4.0f, 2.0f), Vec3(0.0f, 2.0f, 0.0f));
            trigger.isTrigger = true;
            auto& pointer = gate.Add<CheckPointEncounterPointers>();
            pointer.guid = guid + "." + std::to_string(i);
            SceneObject& right = gate.AddChild("Right", {city::kHalfRoad + 0.5f, 0.0f, 0.0f});
            SceneObject& left = gate.AddChild("Left", {-city::kHalfRoad - 0.5f, 0.0f, 0.0f});
            pointer.rightEffect = Beacon(right, "Post", ui::kAccent);
            pointer.leftEffect = Beacon(left, "Post", ui::kAccent);
            pointer.rightEffect->playOnEnable = pointer.leftEffect->playOnEnable = true;
            const Label3D label = FloatingLabel(gate, kCheckpointLook, "Gate " + std::to_string(i + 1));
            pointer.topCanvasGroup = label.group;
            pointer.distanceText = label.distance;
            pointer.lineImage = label.line;
            gate.SetActive(false);
        }
    });
}

// The kinds.

SceneObject& Handler(std::string name) { return SceneObject::Create(std::move(name)); }

SceneObject& StartEffect(const Hud& hud) {
    UiGroup& glow = ui::Group(hud.encounters, "StartGlow", ui::At(ui::kTop, {0.0f, 0.0f}, {1400.0f, 260.0f}));
    ui::Shape(glow.Owner(), "Glow", ui::kAccent.WithAlpha(0.25f), ui::kRound);
    glow.blocksPointer = false;
    glow.Owner().SetActive(false);
    return glow.Owner();
}

void BuildCameras(const Hud& hud, const Overlays& overlays, SceneObject& particles) {
    SceneObject& handler = Handler("SpeedCameras");
    handler.Add<CameraEncounterPointsHandler>();
    for (const Ref<CameraEncounterDataType>& data : assets::LoadAll<CameraEncounterDataType>()) {
        auto& point =
            AddPoint<CameraEncounterInteractionPoint>(handler, *data, kCameraLook, data->pointPosition, data->pointYaw);
        point.cameraEncounterData = data;
        point.preEffect1 = Beacon(point.Owner(), "FlashLeft", ui::kBad);
        point.preEffect2 = RisingRing(point.Owner(), "FlashRight", kWhite, 4.0f);
    }
    const EncounterScreens screens =
        BuildScreens<CameraEncounterCoinsElement, CameraWatchAdUIElement>(hud, kCameraLook);
    auto& controller = hud.listeners.AddChild("SpeedCameraController").Add<CameraEncounterController>();
    Wire(controller, screens, overlays, particles);
    controller.cameraFlashsCanvasGroup = overlays.flash;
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

}  // namespace

void BuildEncounters(const CityScene& /*city*/, const Hud& hud) {
    SceneObject& managers = SceneObject::Create("Encounters");
    auto& manager = managers.Add<EncounterControllersManager>();
    manager.useTickets = true;
    manager.ticketsPerEncounter = 1;

    const Overlays overlays = BuildOverlays(hud);
    SceneObject& particles = StartEffect(hud);
    BuildCameras(hud, overlays, particles);
    BuildCheckpoints(hud, overlays, particles);

    // After every handler, so that their first-frame steps come first.
    managers.Add<MiniMapEncounterIconsOnMapHandler>();
    managers.Add<EncountersPointsManager>();
}
