/*
 * Runs a race's finish line: each frame it follows the distance to the player's car for the label,
 * line and posts, and the trigger turns contacts into ordered arrivals. `index` is the place of
 * the next arrival, and `carsFinished` keeps the same object from arriving twice. The clock starts
 * when the countdown ends. The race's course holder, also here, leaves its work to the route
 * helpers.
 */
#include "game/encounters/courses/race_encounter_pointers.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/label.hpp"
#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/tags.hpp"
#include "game/encounters/controllers/race_encounter_controller.hpp"
#include "game/encounters/courses/course_routes.hpp"
#include "game/encounters/courses/distance_label.hpp"
#include "game/encounters/courses/race_encounter_cont.hpp"
#include "game/ui/hud/widgets/race_count_down.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"

#include <fmt/format.h>

void RaceEncounterPointers::Start() {
    // The holder is the parent of the label's group; without a group, the holder already set
    // stays.
    if (topCanvasGroup) topCanvasRectTransform = topCanvasGroup->Owner().Parent()->GetTransform();
    CurrentTimerValue = 0.0f;
    startCounting = false;
    SetLooping(true);
    cached = true;
    rightEffect->Stop();
    leftEffect->Stop();
    botNames = {"Carl", "Draven", "John", "Tarnwick", "Tobiah", "Razor"};
}

void RaceEncounterPointers::OnEnable() {
    // Enabling restarts the standings but not the clock, which StartTheTimer sets to zero.
    index = 0;
    carsFinished.Clear();
    Listen(RaceEncounterController::ClearList, &RaceEncounterPointers::ClearTheList);
    Listen(RaceCountDown::OnCountDownEnd, &RaceEncounterPointers::StartTheTimer);
    // Start sets `cached`, so looping is restored here only when the line is enabled again after
    // that.
    if (cached) SetLooping(true);
    rightEffect->Stop();
    leftEffect->Stop();
}

void RaceEncounterPointers::SetLooping(bool looping) const {
    rightEffect->looping = looping;
    leftEffect->looping = looping;
}

void RaceEncounterPointers::OnEnterChangeColors() const { SetLooping(false); }

void RaceEncounterPointers::Update() {
    // Read every frame, so that a change of car is followed. Without a car the last distance
    // stays, and still decides the line and the posts below.
    currentPlayerCar = VehicleRegistry::Get().activePlayerVehicle;
    if (currentPlayerCar) {
        currentDistance = glm::distance(GetTransform().Position(), currentPlayerCar->GetTransform().Position());
        const std::string& text =
            encounters::PlaceDistanceLabel(currentDistance, topCanvasRectTransform, topCanvasGroup);
        if (distanceText) distanceText->text = text;
    }
    const Ref<Camera> camera = Camera::Main();
    if (camera && topCanvasRectTransform) {
        // Taking the camera's direction, not the direction to the camera, keeps the label parallel
        // to the screen.
        topCanvasRectTransform->SetRotation(LookRotation(camera->GetTransform().Forward()));
    }
    if (lineImage) lineImage->SetActive(currentDistance > 50.0f);
    // Only the right post is asked whether it plays; the left follows it. At exactly 300 m neither
    // branch runs, and the posts stay as they are.
    if (currentDistance < 300.0f && !rightEffect->IsPlaying()) {
        SetLooping(true);
        rightEffect->Play();
        leftEffect->Play();
    } else if (currentDistance > 300.0f) {
        SetLooping(false);
        rightEffect->Stop();
        leftEffect->Stop();
    }
    // An arrival does not stop the clock, so that later cars get their own times.
    if (startCounting) CurrentTimerValue += Time::Delta();
}

void RaceEncounterPointers::OnTriggerEnter(Collider& other) {
    // The player needs both the tag and the collider's name; a rival is known by its tag alone.
    const bool player =
        other.GetTransform().Owner().tag == tags::kCar && other.Owner().name == tags::kPlayerColliderName;
    const bool bot = !player && other.GetTransform().Owner().tag == tags::kRacing;
    if (!player && !bot) return;
    const Ref<SceneObject> car = &other.Owner();
    if (carsFinished.Contains(car)) return;
    GetTimeOnFinished.Raise();
    carsFinished.Add(car);
    const std::string time = fmt::format("{:.2f}", CurrentTimerValue);
    if (player) {
        if (index == 0) {
            OnEnterFirst.Raise();
        } else {
            OnEnterAfterFirst.Raise();
        }
        SetLooping(false);
        OnEnterFinishLine.Raise(SaveDataManager::SaveData().playerName, time, index);
    } else {
        const Ref<Transform> parent = other.GetTransform().Parent();
        // The controller is looked for on the collider's parent. A rival without one is not
        // stopped, but still takes its place.
        if (const Ref<CarController> rival = parent ? parent->Owner().Get<CarController>() : nullptr) {
            if (rival->rigid) {
                rival->rigid->SetVelocity({});
                rival->rigid->SetAngularVelocity({});
            }
            rival->StopEngine();
        }
        const std::string& name = botNames[Random().Range(0, botNames.Count())];
        OnEnterFinishLine.Raise(name, time, index);
    }
    // Counted up after the events, so that they carry places from 0: the second car to arrive is
    // told as 1.
    ++index;
}

void RaceEncounterCont::Test() {
    if (routes && splineComputer) encounters::FillRouteFromLine(*routes, *splineComputer);
}

void RaceEncounterCont::RemoveEverything() {
    if (routes) encounters::RemoveEveryWaypoint(*routes);
}

void RaceEncounterCont::ReesetGUID() { guid = encounters::NewGuid(); }

void RaceEncounterCont::OnDisable() { encounters::StopCourseRoute(routes); }
