/*
 * Runs checkpoint courses: gates that notice the player's car, and the course that shows them one
 * after another. A gate raises its event on the first pass and fades out by itself. The course
 * does not advance on that directly, but waits for the checkpoint controller's events to start,
 * open the next gate or end. Opening a gate also points the minimap route and the road guidance at
 * it, and disabling the course removes both.
 */
#include "game/encounters/courses/check_point_encounter_pointers_controller.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/label.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/core/tags.hpp"
#include "game/encounters/controllers/checkpoint_encounter_controller.hpp"
#include "game/encounters/courses/course_routes.hpp"
#include "game/encounters/courses/distance_label.hpp"
#include "game/modes/modes.hpp"
#include "game/traffic/route/grid_path_manager.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/minimap/minimap_item.hpp"

// A gate.

void CheckPointEncounterPointers::Start() {
    // The label's transform is that of the group's parent. Without a group it stays null, and
    // Update skips turning it.
    if (topCanvasGroup) topCanvasRectTransform = topCanvasGroup->Owner().Parent()->GetTransform();
    SetLooping(true);
    cached = true;
}

void CheckPointEncounterPointers::OnEnable() {
    // A gate that is shown again can be passed again.
    counted = false;
    // Until Start has run there is nothing to restart. On later enables the effects must loop and
    // play again, because passing the gate turned looping off.
    if (!cached) return;
    SetLooping(true);
    rightEffect->Play();
    leftEffect->Play();
}

void CheckPointEncounterPointers::SetLooping(bool looping) const {
    rightEffect->looping = looping;
    leftEffect->looping = looping;
}

const std::string& CheckPointEncounterPointers::Distance(const Transform& from, const Transform& target) {
    // Also kept in the field, because Update uses it to decide on the line image. It has to be
    // called before that test.
    currentDistance = glm::distance(from.Position(), target.Position());
    return encounters::PlaceDistanceLabel(currentDistance, topCanvasRectTransform, topCanvasGroup);
}

void CheckPointEncounterPointers::Update() {
    currentPlayerCar = VehicleRegistry::Get().activePlayerVehicle;
    if (currentPlayerCar && distanceText) {
        distanceText->text = Distance(GetTransform(), currentPlayerCar->GetTransform());
    }
    const Ref<Camera> camera = Camera::Main();
    if (camera && topCanvasRectTransform) {
        // Takes the camera's forward direction, so the label lies parallel to the view and stays
        // readable from any side.
        topCanvasRectTransform->SetRotation(LookRotation(camera->GetTransform().Forward()));
    }
    // Strictly more than 50: hidden at exactly 50 and shown at 50.1. Without a car the last
    // measured distance still decides.
    if (lineImage) lineImage->SetActive(currentDistance > 50.0f);
}

void CheckPointEncounterPointers::OnTriggerEnter(Collider& other) {
    // Both must match, the tag on the transform's owner and the name on the collider's object, so
    // other colliders do not count as a pass.
    if (other.GetTransform().Owner().tag != tags::kCar || other.Owner().name != tags::kPlayerColliderName) return;
    // A car that brushes the trigger twice while the gate fades out still passed it once.
    if (counted) return;
    counted = true;
    OnEnter.Raise();
    // The effects run out instead of vanishing, and the object goes off one second later.
    SetLooping(false);
    CallLater(1.0f, &CheckPointEncounterPointers::TurnOffTheObject);
}

// Fades the gate out as a pass does, but without raising OnEnter or marking it as counted.
void CheckPointEncounterPointers::OnEnterChangeColors() {
    SetLooping(false);
    CallLater(1.0f, &CheckPointEncounterPointers::TurnOffTheObject);
}

// Anything that stored the old guid no longer matches this gate.
void CheckPointEncounterPointers::ReesetGUID() { guid = encounters::NewGuid(); }

// A course.

void CheckPointEncounterPointersController::OnEnable() {
    using Self = CheckPointEncounterPointersController;
    Listen(FreeRoamingMode::OnModeReset, &Self::OnReset);
    Listen(QuaystrideMode::OnModeReset, &Self::OnReset);
    Listen(ParkingMode::OnModeReset, &Self::OnReset);
    Listen(CheckpointEncounterController::OnOpenNextPoint, &Self::OpenNextPoint);
    Listen(CheckpointEncounterController::OnHittingGoal, &Self::TurnOffAllThePoints);
    Listen(CheckpointEncounterController::OnCheckPointEncounterStart, &Self::OnStart);
}

void CheckPointEncounterPointersController::OnDisable() {
    encounters::StopCourseRoute(routes);
    // The arrows on the road go with the course, whether the run was won, lost or left.
    if (const Ref<GridPathManager> guidance = GridPathManager::Instance()) guidance->HandleEndingPathFinding();
}

void CheckPointEncounterPointersController::HideAllGates() const {
    for (const Ref<CheckPointEncounterPointers>& gate : checkPointEncounterPointers) gate->Owner().SetActive(false);
}

// Starts at gate 0 whatever state an earlier run left, hiding all gates before the first one
// opens.
void CheckPointEncounterPointersController::OnStart() {
    OnEncounterStart.Raise();
    Owner().SetActive(true);
    index = 0;
    HideAllGates();
    OpenGate();
}

void CheckPointEncounterPointersController::OpenNextPoint() {
    // Advanced before the event, so listeners already see the new index, while currentPointer is
    // still the gate just passed. That gate is not hidden here, as it switches itself off after
    // its fade.
    ++index;
    OnCheckPointPass.Raise();
    OpenGate();
}

void CheckPointEncounterPointersController::OpenGate() {
    currentPointer = checkPointEncounterPointers[index];
    currentPointer->Owner().SetActive(true);
    // Inactive children are searched too, so a marker that is switched off is still found.
    finishLineMiniMapItem = currentPointer->Owner().GetInChildren<MinimapItem>(Inactive::Include);
    encounters::RouteToGate(finishLineMiniMapItem, routes);
    if (const Ref<GridPathManager> guidance = GridPathManager::Instance())
        guidance->GuideTo(currentPointer->GetTransform().Position());
}

void CheckPointEncounterPointersController::TurnOffAllThePoints() {
    HideAllGates();
    // Deactivating the owner leads to OnDisable, which stops the route and the road guidance.
    Owner().SetActive(false);
}

// Returns to the first index with every gate hidden, but leaves the course's own object active.
void CheckPointEncounterPointersController::OnReset() {
    currentPointer = nullptr;
    index = 0;
    HideAllGates();
}

void CheckPointEncounterPointersController::Test() {
    // Rebuilds the minimap route from the spline, and does nothing unless both are set.
    if (routes && splineComputer) encounters::FillRouteFromLine(*routes, *splineComputer);
}

void CheckPointEncounterPointersController::EditionToolbar_CreateNewWaypointConnectedToCurrentSelectedWaypoint(
    MinimapRoutes& route, float x, float y, float z) {
    encounters::EditionToolbar_CreateNewWaypointConnectedToCurrentSelectedWaypoint(route, {x, y, z});
}

void CheckPointEncounterPointersController::RemoveEverything() {
    if (routes) encounters::RemoveEveryWaypoint(*routes);
}
