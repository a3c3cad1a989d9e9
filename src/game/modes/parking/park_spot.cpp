/*
 * Judges how well a car stands in its bay and turns that into a score, a look and a count of
 * filled bays. In a physics step the trigger measures distance and, where asked for, facing,
 * stores both in the spot and raises static events that the walls and the wrong-way sign follow.
 * Scoring reads the stored values, either when the hold timer runs out on a parking level or when
 * the driver gets out in valet parking. The manager shows the bay of the car just entered and
 * tallies the filled ones. The remaining code watches for the awaited car and fills a car park
 * with a grid.
 */
#include "game/modes/parking/park_spot.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigid_body.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/time/time.hpp"
#include "game/core/state/player_manager.hpp"
#include "game/core/tags.hpp"
#include "game/modes/modes.hpp"
#include "game/modes/parking/car_id.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "game/progression/score/score_system.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/tween/transform_tweens.hpp"

namespace {

// On the Accuracy scale this is 2.2 m from the middle: the margin left inside the 2.5 m radius is
// 0.3 m, or 30.
constexpr float kCountsAsParked = 30.0f;  ///< Position accuracy, of 100.
constexpr float kFacesItsWay = 90.0f;     ///< Direction accuracy, of 100: within about 52 degrees.
// Within 1.7 m of the middle. Where the bay asks for a direction, the car may also be turned by no
// more than about 36 degrees.
constexpr float kSparkles = 80.0f;
constexpr float kSparklesFacing = 95.0f;
constexpr float kFullMarks = 85.0f;  ///< From here on a parking counts as perfect.

/// The CarId on the root of the collider's car, if it has one.
Ref<CarId> CarIdOf(const Collider& collider) { return collider.Owner().Root().Get<CarId>(); }

}  // namespace

// The measures.

float ParkSpot::distance(const Vec3& a, const Vec3& b) { return Length(Vec2(a.x - b.x, a.z - b.z)); }

// One centimetre of margin inside the capture radius is one point. At 2.0 m the margin is 0.5 m
// and the result 50; at 1.6 m it would be 90, which is lifted to 100. Nothing from 85 up to 100
// comes out in between.
float ParkSpot::Accuracy(const Vec3& a, const Vec3& b) {
    const float margin = kCaptureRadius - distance(a, b);
    if (margin < 0.0f) return 0.0f;
    return margin * 100.0f >= kFullMarks ? 100.0f : margin * 100.0f;
}

// For unit rotations this is the cosine of half the angle between them, times 100: no turn gives
// 100, 60 degrees about 87, and 180 degrees 0.
float ParkSpot::DotProductAccuracy(const Quat& a, const Quat& b) {
    return (a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) * 100.0f;
}

// The check in each physics step.

void ParkSpot::OnTriggerStay(Collider& other) {
    // The id is looked up at the root of the car, but the tag is read from the collider's own
    // object, so both have to be set for a car to be noticed.
    const Ref<CarId> id = CarIdOf(other);
    if (!id || id->carID != parkId || other.Owner().tag != tags::kCar) {
        ChangeToNotParked.Raise();
        StartScaling.Raise(false);
        return;
    }
    thisParkSpotCar = other.Owner().GetInParents<CarController>();
    const Transform& car = other.GetTransform();
    const float reach = distance(GetTransform().Position(), car.Position());
    const bool inReach = reach < destanceFromCenter;

    if (isItDependsOnDiraction) {
        // A quaternion and its negative describe the same turn, so the sign is dropped. Otherwise
        // a well-placed car could read -98 and be told that it faces the wrong way.
        const float facing = std::abs(DotProductAccuracy(GetTransform().Rotation(), car.Rotation()));
        if (inReach && facing < kFacesItsWay) {
            ChangeDir.Raise(true);
            return;
        }
        // Facing well has no upper bound: rounding can lift a car that faces its bay exactly a hair above 100.
        if (!inReach) {
            // Out of reach the measurements are wiped, so that getting out later cannot score the
            // bay from an earlier, better stand.
            NotParked(true);
            ChangeDir.Raise(false);
            return;
        }
        ChangeDir.Raise(false);
        // Stored together, so that scoring reads position and facing from the same step.
        _Accuracy = Accuracy(GetTransform().Position(), car.Position());
        _DotProductAccuracy = facing;
    } else {
        if (!inReach) {
            NotParked(true);
            return;
        }
        _Accuracy = Accuracy(GetTransform().Position(), car.Position());
    }

    // Between 2.2 m and 2.5 m the car is in reach but not parked. Its low accuracy may stay, since
    // OnCarParkedHere turns down anything under 30.
    if (_Accuracy < kCountsAsParked) {
        NotParked(false);
        return;
    }
    if (thisParkSpotCar) Helper(*thisParkSpotCar);
    // In the step in which the timer scores, OnCarParkedHere has already settled the parked flag,
    // so it must not be overwritten below.
    if (!RunHoldTimer()) return;
    m_thisParkSpotGotParked = true;
    StartScaling.Raise(true);
    ChangeToParked.Raise();
}

// Empties the bay and sets the hold back to zero, so the seconds have to be unbroken: a car that
// slips beyond 2.2 m after 2.9 s begins again.
void ParkSpot::NotParked(bool clearAccuracies) {
    thisParkSpotCar = nullptr;
    OnParkingTimer.Raise(0.0f, timerToGetOut, false);
    parkTime = 0.0f;
    if (clearAccuracies) {
        _Accuracy = 0.0f;
        _DotProductAccuracy = 0.0f;
    }
    m_thisParkSpotGotParked = false;
    StartScaling.Raise(false);
    ChangeToNotParked.Raise();
}

bool ParkSpot::RunHoldTimer() {
    if (!parkingByTimer) return true;
    OnParkingTimer.Raise(parkTime, timerToGetOut, true);
    if (parkTime > timerToGetOut) {
        // Disarmed before scoring, so one arming gives one score however long the car stays. Later
        // steps then pass straight through the check at the top.
        parkingByTimer = false;
        GetOutByTime();
        return false;
    }
    parkTime += Time::PhysicsStep();
    return true;
}

void ParkSpot::Helper(CarController& car) const {
    if (car.throttleInput > 0.5f || !car.rigid) return;
    // With a physics step of 0.02 s the fraction is 0.05, which takes 5 percent off the speed per
    // step. The clamp keeps a long step from pushing the car backwards.
    const float fraction = std::clamp(2.5f * Time::PhysicsStep(), 0.0f, 1.0f);
    car.rigid->SetVelocity(Lerp(car.rigid->Velocity(), Vec3(0.0f), fraction));
}

void ParkSpot::OnTriggerExit(Collider& other) {
    if (other.Owner().tag == tags::kCar) m_thisParkSpotGotParked = false;
}

// Scoring.

void ParkSpot::OnCarParkedHere(EnterableVehicle& vehicle) {
    // Checked again because the driver may get out at any moment, also when the last measurement
    // was too poor.
    const bool counts =
        _Accuracy >= kCountsAsParked && (!isItDependsOnDiraction || _DotProductAccuracy >= kFacesItsWay);
    if (!counts) {
        onParkStateChange.Raise(false);
        m_thisParkSpotGotParked = false;
        return;
    }
    // Position and facing give up to half each: facing 93.7 and position 50 make 93 / 2 + 25,
    // which is 46 + 25 = 71.
    parkScore = isItDependsOnDiraction ? static_cast<int>(_DotProductAccuracy) / 2 + static_cast<int>(_Accuracy * 0.5f)
                                       : static_cast<int>(_Accuracy);
    if (const Ref<ScoreSystem> score = ScoreSystem::Instance()) score->AddToScore(std::clamp(parkScore, 0, 100));
    // Every bay marks the car it has parked, so that the car is no longer pointed out as one to fetch.
    vehicle.Car().gotParked = true;
    onParkStateChange.Raise(true);
    m_thisParkSpotGotParked = true;
    if (_Accuracy >= kSparkles && (!isItDependsOnDiraction || _DotProductAccuracy >= kSparklesFacing)) {
        PlayGoodParking();
    }
}

void ParkSpot::PlayGoodParking() {
    // Plays once per enabling, as only OnEnable resets _ParticlesPlayed.
    if (_ParticlesPlayed || !goodParkingParticals || goodParkingParticals->IsPlaying()) return;
    goodParkingParticals->Play();
    _ParticlesPlayed = true;
}

void ParkSpot::GetOutByTime() {
    if (!thisParkSpotCar) return;
    if (const Ref<EnterableVehicle> vehicle = thisParkSpotCar->Get<EnterableVehicle>()) OnCarParkedHere(*vehicle);
    // A parking that was turned down leaves the flag false and is not counted. With four bays, the
    // first three to be filled ask for another car and the fourth completes the set.
    if (!m_thisParkSpotGotParked) return;
    const Ref<ParkSpotsManager> manager = ParkSpotsManager::Instance();
    if (!manager) return;
    ++manager->howManyParkSpotsGotFilled;
    if (manager->howManyParkSpotsGotFilled == manager->parkSpots.Count()) {
        manager->allParkSpotParked = true;
    } else {
        ChangeCar.Raise();
    }
}

// Life.

void ParkSpot::OnEnable() {
    // Cleared on enabling and not on disabling, so CheckAllParks can still count bays that the
    // manager has hidden, while getting back into a parked car empties its bay again.
    m_thisParkSpotGotParked = false;
    _ParticlesPlayed = false;
    isItDependsOnDiractionEvent.Raise(isItDependsOnDiraction);
    if (arrowDirection) {
        if (isItDependsOnDiraction) {
            arrowDirection->Play();
        } else {
            arrowDirection->Stop();
        }
    }
    const GameModeEnum mode = PlayerManager::GetGameMode();
    if (mode == GameModeEnum::ValetParking) {
        // Held in a member so that it can be dropped early: on disabling, and when a parking level
        // starts, where the timer does the scoring.
        exitScoring = EnterExitCharacter::OnVehicleExited.SubscribeWhileHeld(this, &ParkSpot::OnVehicleExited);
    }
    if (mode == GameModeEnum::Parking) ArmTimer();
    Listen(ParkingMode::OnModeInit, &ParkSpot::ArmTimer);
    Listen(ParkingMode::OnModeReset, &ParkSpot::ArmTimer);
    Listen(ParkingMode::OnModeStart, [this] {
        ArmTimer();
        exitScoring.Cancel();
    });
}

void ParkSpot::OnDisable() { exitScoring.Cancel(); }

void ParkSpot::Start() {
    m_thisParkSpotGotParked = false;
    destanceFromCenter = kCaptureRadius;
}

void ParkSpot::ArmTimer() {
    timerToGetOut = kHoldTime;
    parkingByTimer = true;
}

void ParkSpot::OnVehicleExited(EnterExitCharacter&, EnterableVehicle& vehicle) { OnCarParkedHere(vehicle); }

// The manager.

void ParkSpotsManager::TurnOffParkSpots() {
    for (const Ref<ParkSpot>& spot : parkSpots) {
        if (spot) spot->Owner().SetActive(false);
    }
}

void ParkSpotsManager::TurnOnParkSpot(int carID) {
    for (const Ref<ParkSpot>& spot : parkSpots) {
        if (!spot) continue;
        const bool isIts = spot->parkId == carID;
        // Keeps its earlier value if no bay has this id.
        if (isIts) *isTheParkDependsOnDir = spot->isItDependsOnDiraction;
        spot->Owner().SetActive(isIts);
    }
}

void ParkSpotsManager::CheckAllParks() {
    // Counted afresh from the flags instead of added up, so a car that is driven out again lowers
    // the number.
    howManyParkSpotsGotFilled = static_cast<int>(std::ranges::count_if(
        parkSpots, [](const Ref<ParkSpot>& spot) { return spot && spot->thisParkSpotGotParked(); }));
    allParkSpotParked = howManyParkSpotsGotFilled == parkSpots.Count();
}

void ParkSpotsManager::OnEnable() {
    Listen(QuaystrideMode::OnModeInit, &ParkSpotsManager::OnInit);
    Listen(ParkingMode::OnModeInit, &ParkSpotsManager::OnInitPark);
    Listen(QuaystrideMode::OnModeReset, &ParkSpotsManager::OnReset);
    Listen(ParkingMode::OnModeReset, &ParkSpotsManager::OnReset);
    Listen(EnterExitCharacter::OnVehicleEntered, [this](EnterExitCharacter&, EnterableVehicle& vehicle) {
        if (const Ref<CarId> id = vehicle.Get<CarId>()) TurnOnParkSpot(id->carID);
        playerInside = true;
    });
    Listen(EnterExitCharacter::OnVehicleExited, [this] {
        TurnOffParkSpots();
        CheckAllParks();
        playerInside = false;
    });
}

void ParkSpotsManager::Update() {
    // Outside parking levels a full count is not enough while the driver still sits in a car. This
    // replaces the value set by CheckAllParks or GetOutByTime.
    allParkSpotParked = howManyParkSpotsGotFilled == parkSpots.Count() && (withOutCharacter || !playerInside);
}

void ParkSpotsManager::OnInit() {
    withOutCharacter = false;
    OnReset();
}

void ParkSpotsManager::OnInitPark() {
    withOutCharacter = true;
    OnReset();
}

void ParkSpotsManager::OnReset() {
    parkSpotsAreFull = false;
    allParkSpotParked = false;
    howManyParkSpotsGotFilled = 0;
    TurnOffParkSpots();
}

// The car park's trigger.

void ParkEntered::OnEnable() {
    Listen(QuaystrideMode::OnModeInit, &ParkEntered::OnReset);
    Listen(ParkingMode::OnModeInit, &ParkEntered::OnReset);
    Listen(QuaystrideMode::OnModeReset, &ParkEntered::OnReset);
    Listen(ParkingMode::OnModeReset, &ParkEntered::OnReset);
    Listen(CarSpawner::NameOfTheCar, &ParkEntered::GetNameOfTheCar);
    Listen(CarSpawner::OldInfoOfTheCar, &ParkEntered::GetOldInfoOfTheCar);
}

void ParkEntered::OnReset() {
    carID = 0;
    carIDToGetIN = 0;
    SetEntered(false);
}

void ParkEntered::GetNameOfTheCar(const std::string& name, int id) {
    // Only the car announced last is awaited; an earlier one no longer changes Entered.
    carIDToGetIN = id;
    nameOfTheCarToGetIN = name;
    carID = id;
}

bool ParkEntered::IsAwaitedCar(const Collider& other) const {
    // Only the direct parent is asked, so the collider has to sit one level below the object with
    // the CarId.
    const Ref<SceneObject> parent = other.Owner().Parent();
    const Ref<CarId> id = parent ? parent->Get<CarId>() : nullptr;
    return id && id->carID == carIDToGetIN;
}

void ParkEntered::OnTriggerEnter(Collider& other) {
    if (IsAwaitedCar(other)) SetEntered(true);
}

void ParkEntered::OnTriggerExit(Collider& other) {
    if (IsAwaitedCar(other)) SetEntered(false);
}

void ParkEntered::SetEntered(bool value) {
    // Stored before raising, so a listener that calls entered() reads the new value.
    m_Entered = value;
    Entered.Raise(value);
}

// Filling a car park.

void CarsParkingSpawner::GeneratGarsInThePark() const {
    // The random pick below needs at least one template.
    if (cars.Count() == 0) return;
    const Vec3 middle = parkingTransfrom->Position();
    SpawnPos->SetPosition(middle + Vec3(0.5f * middle.x, 0.5f * middle.z, 0.0f));
    for (int row = 0; row < raw; ++row) {
        for (int column = 0; column < colme; ++column) {
            const Template& car = cars[Random().Range(0, cars.Count())];
            // Cells lie one unit apart in SpawnPos's own space, rows along x and columns along z.
            const Vec3 at = SpawnPos->TransformPoint(Vec3(static_cast<float>(row), 0.0f, static_cast<float>(column)));
            // Each keeps its place in the world under the grid.
            car.Instantiate(at, Quat(), SpawnPos);
        }
    }
}

// The looks.

void WallParkSpot::OnEnable() {
    Listen(ParkSpot::ChangeToParked, &WallParkSpot::ChangeToParked);
    Listen(ParkSpot::ChangeToNotParked, &WallParkSpot::ChangeToNotParked);
}

// Raised again in each good physics step, so it only sets states and must stay harmless to repeat.
void WallParkSpot::ChangeToParked() {
    if (pointer) pointer->SetActive(false);
    for (const Ref<SceneObject>& glow : {GlowZoneGreen, EnergyNovaGreen}) {
        if (glow) glow->SetActive(true);
    }
    for (const Ref<SceneObject>& wall : walls) wall->Get<MeshRenderer>()->materials = {afterGettingParkedIn};
}

void WallParkSpot::ChangeToNotParked() {
    if (pointer) pointer->SetActive(true);
    for (const Ref<SceneObject>& glow : {GlowZoneGreen, EnergyNovaGreen}) {
        if (glow) glow->SetActive(false);
    }
    for (const Ref<SceneObject>& wall : walls) wall->Get<MeshRenderer>()->materials = {beforeGettingParkedIn};
}

void ChangeDirection::OnEnable() { Listen(ParkSpot::ChangeDir, &ChangeDirection::ChangeDir); }

void ChangeDirection::Start() {
    for (const Ref<SceneObject>& part : {text, Image}) {
        if (!part) continue;
        // Started once with endless loops, so showing the sign later takes no more than SetActive.
        tween::PunchScale(part->GetTransform(), toV3, duration, virbrato, elasticty).SetLoops(tween::kForever);
    }
    ChangeDir(false);
}

void ChangeDirection::ChangeDir(bool show) {
    for (const Ref<SceneObject>& part : {text, Image}) {
        if (part) part->SetActive(show);
    }
}
