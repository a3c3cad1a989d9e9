/*
 * Places pooled cars on the highway and takes them back when their segment goes. The manager given
 * to Init supplies the templates and the spawn reservations. A car is posed first, then given its
 * lane and speed where it has the components for them, and only then told to calculate its path.
 */
#include "game/traffic/highway/ai_highway_controller.hpp"

#include "engine/core/per_run.hpp"
#include "engine/core/random.hpp"
#include "game/modes/highway/segment.hpp"
#include "game/traffic/drivers/high_way_bot_controller.hpp"
#include "game/traffic/highway/high_way_ai_manager.hpp"
#include "game/traffic/paths/stright_lane_path_controller.hpp"

namespace {

constexpr int kLaneSpeeds[] = {80, 100, 120, 140};
constexpr int kOtherLaneSpeed = 100;

/// For a controller that no manager has taken on yet.
PerRun<SpawnReservations> unmanaged;

}  // namespace

void AIHighWayControllerBase::Init(HighWayAIManager& manager) { m_Manager = manager; }

int AIHighwayController::SetCarSpeed(int id) {
    // Lane 0 gives 80 and lane 3 gives 140; -1 or 4 falls back to 100.
    return id >= 0 && id < static_cast<int>(std::size(kLaneSpeeds)) ? kLaneSpeeds[id] : kOtherLaneSpeed;
}

const List<Template>& AIHighwayController::Templates() const {
    // Static, because the caller receives a reference that must outlive this call.
    static const List<Template> kNone;
    return m_Manager ? m_Manager->botPathOrignalpreFabs : kNone;
}

// Reservations made before Init stay in the shared set and are not carried over to the manager's.
SpawnReservations& AIHighwayController::Reservations() { return m_Manager ? m_Manager->closedRods : *unmanaged; }

Ref<ICarPathController> AIHighwayController::CreatPooledCars() {
    const List<Template>& templates = Templates();
    // Needs at least one template, and so a manager whose list is filled.
    carType = Random().Range(0, templates.Count());
    SceneObject& car = templates[carType].Instantiate(kUp, {}, carsAIParent);
    car.SetActive(false);
    return car.Get<ICarPathController>();
}

void AIHighwayController::CreatePathCars(Transform& carPosition, int ID, bool isRight, const Vec3& carSpot,
                                         const Transform& look) {
    const Ref<ICarPathController> car = TakeFor(carPosition);
    // With no car to be had, nothing is placed.
    if (!car) return;
    SceneObject& object = car->GetSceneObject();
    Transform& transform = object.GetTransform();
    transform.SetPose(carSpot + kUp * kSpawnHeight, {});
    const Vec3 target = look.Position();
    // Aims at the target's x and z but at the car's own height, so that the car turns without
    // pitching up or down.
    transform.LookAt(Vec3(target.x, transform.Position().y, target.z));
    if (const Ref<StrightLanePathController> lane = object.Get<StrightLanePathController>()) {
        lane->id = ID;
        lane->isRight = isRight;
    }
    if (const Ref<HighWayBotController> driver = object.Get<HighWayBotController>()) {
        driver->maximumSpeed = static_cast<float>(SetCarSpeed(ID));
    }
    car->CallculatePath();
}

void AIHighwayController::CreatePathCars(Transform& carPosition) {
    const Ref<ICarPathController> car = TakeFor(carPosition);
    if (!car) return;
    // The spot gives only the position: rotation is reset, and neither lane nor speed is set.
    car->GetSceneObject().GetTransform().SetPose(carPosition.Position() + kUp * kSpawnHeight, {});
    car->CallculatePath();
}

void AIHighwayController::HandleRetarningCarsToThePool(ISegment& segment) {
    const Ref<ISegment> leaving = segment;
    ReturnWhere([&leaving](const ICarPathController& car) {
        const Ref<StrightLanePathController> lane = car.GetSceneObject().Get<StrightLanePathController>();
        // Cars without a lane component belong to no segment, so they are not taken back here.
        if (!lane) {
            Log::Info("PeepBoob");
            return false;
        }
        return lane->currentSegment == leaving;
    });
}
