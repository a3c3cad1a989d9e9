/*
 * Moves the player between walking and driving. The buttons call DriverSeat, which checks that the
 * move is allowed and hands it to the active character; GetIn and GetOut then carry it out without
 * those checks. GetIn ties character, car, seat and registry together, and LeaveSeat undoes this
 * for both GetOut and OnDestroy, so a link added to the one needs its counterpart in the other.
 */
#include "kits/car/enter_exit.hpp"

#include "engine/physics/physics.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"

namespace {

constexpr float kMostExitSpeed = 1.0f;  ///< km/h.
constexpr float kDoorGap = 0.45f;       ///< Metres from the body to the driver's middle: within reach of the car.
constexpr float kDriverRadius = 0.3f;
constexpr float kKneeHeight = 0.6f;
constexpr float kHeadHeight = 1.5f;
constexpr float kGroundProbe = 3.0f;

bool IsSlowEnoughToLeave(const CarController& car) {
    return Length(car.rigid->Velocity()) * kKmhPerMetreASecond <= kMostExitSpeed;
}

/// Beside the driver's door; failing that at the other door, behind, ahead, and at last on the roof.
Vec3 FindExitPlace(const CarController& car, Layer layer) {
    const BoxCollider& body = *car.bodyCollider;
    const Vec3 reach = body.size * 0.5f + kDoorGap;
    const QueryFilter solids{physics::LayersCollidingWith(layer), Triggers::Ignore, car.rigid.Get()};
    const Vec3 middle = body.GetTransform().TransformPoint(body.center);

    List<Penetration> blockers;
    for (const Vec3& side : {-kRight, kRight, -kForward, kForward}) {
        const Vec3 beside = body.GetTransform().TransformPoint(body.center + side * reach);
        // Without this ray the place could lie on the far side of a wall that the car stands
        // against.
        if (physics::Raycast({middle, beside - middle}, Distance(middle, beside), solids)) continue;
        const auto ground = physics::Raycast({beside, -kUp}, kGroundProbe, solids);
        if (!ground) continue;
        // The capsule reaches from 0.3 m to 1.8 m above the ground, so low kerbs and gentle slopes
        // do not count as blockers.
        const physics::Capsule room{ground->point + kUp * kKneeHeight, ground->point + kUp * kHeadHeight,
                                    kDriverRadius};
        if (physics::FindPenetrations(room, blockers, solids) == 0) return ground->point;
    }
    // The last resort is not tested for room: on an upright car it is kDoorGap above the top of
    // the box.
    return middle + kUp * reach.y;
}

}  // namespace

CarController& EnterableVehicle::Car() const { return *Get<CarController>(); }

void EnterableVehicle::Start() { OnVehicleSpawned.Raise(*this); }

void EnterableVehicle::PhysicsUpdate() {
    if (driver) ShowExitButton.Raise(IsSlowEnoughToLeave(Car()));
}

void EnterExitCharacter::GetIn(EnterableVehicle& vehicle) {
    // inVehicle may be set while the character is not yet seated, as Start expects, so it alone
    // does not prove that this character is driving.
    if (isSeated && inVehicle == &vehicle) return;
    GetOut();
    // This has to come before the links below are set, because the other driver's LeaveSeat clears
    // vehicle.driver and stops the engine.
    if (vehicle.driver) vehicle.driver->GetOut();

    SetOnFoot(false);
    isSeated = true;
    inVehicle = vehicle;
    vehicle.driver = this;
    DriverSeat::Get() = {this, true};

    CarController& car = vehicle.Car();
    GetTransform().SetPosition(car.GetTransform().Position());
    car.canControl = true;
    car.StartEngine();
    VehicleRegistry::Get().RegisterPlayer(car);
    OnVehicleEntered.Raise(*this, vehicle);
}

void EnterExitCharacter::GetOut() {
    if (!isSeated) return;
    // Kept here because LeaveSeat clears inVehicle.
    const Ref<EnterableVehicle> vehicle = inVehicle;
    LeaveSeat();
    if (vehicle) {
        const CarController& car = vehicle->Car();
        GetTransform().SetPose(FindExitPlace(car, Owner().GetLayer()), FromYaw(YawOf(car.GetTransform().Forward())));
    }
    // Done after the move, so that the colliders come on at the exit place and not inside the car.
    SetOnFoot(true);
    if (vehicle) OnVehicleExited.Raise(*this, *vehicle);
}

void EnterExitCharacter::OnEnable() { DriverSeat::Get() = {this, isSeated}; }

void EnterExitCharacter::Start() {
    if (!playerStartsAsInVehicle) return;
    SetOnFoot(false);
    if (inVehicle) GetIn(*inVehicle);
}

void EnterExitCharacter::LateUpdate() {
    if (isSeated && inVehicle) GetTransform().SetPosition(inVehicle->GetTransform().Position());
}

void EnterExitCharacter::OnDestroy() {
    if (isSeated) LeaveSeat();
}

void EnterExitCharacter::SetOnFoot(bool value) {
    // A repeated call ends here, so GetIn after Start's SetOnFoot(false) does not go through the
    // lists again.
    if (std::exchange(isOnFoot, value) == value) return;
    for (const Ref<Collider>& collider : Owner().GetAll<Collider>()) collider->SetEnabled(value);
    for (const Ref<Component>& component : disabledWhileDriving) component->SetEnabled(value);
    for (const Ref<SceneObject>& object : hiddenWhileDriving) object->SetActive(value);
}

void EnterExitCharacter::LeaveSeat() {
    isSeated = false;
    // Another character may have become the active one since; its flag is left alone.
    if (DriverSeat::Get().activePlayer == this) DriverSeat::Get().activePlayerInCar = false;
    const Ref<EnterableVehicle> vehicle = std::exchange(inVehicle, nullptr);
    if (!vehicle) return;

    vehicle->driver = nullptr;
    CarController& car = vehicle->Car();
    car.canControl = false;
    car.StopEngine();
    Ref<CarController>& playerCar = VehicleRegistry::Get().activePlayerVehicle;
    if (playerCar == &car) playerCar = nullptr;
}

DriverSeat& DriverSeat::Get() {
    static PerRun<DriverSeat> seat;
    return *seat;
}

void DriverSeat::Enter() {
    const DriverSeat& seat = Get();
    if (!seat.activePlayer || seat.activePlayerInCar) return;
    const Ref<EnterableVehicle> target = seat.activePlayer->targetVehicle;
    if (target && target->Car().canEnter) seat.activePlayer->GetIn(*target);
}

void DriverSeat::Exit() {
    const DriverSeat& seat = Get();
    if (!seat.activePlayer || !seat.activePlayer->inVehicle) return;
    // The speed is checked for the button; GetOut itself works at any speed, as when another
    // driver takes the car.
    if (IsSlowEnoughToLeave(seat.activePlayer->inVehicle->Car())) seat.activePlayer->GetOut();
}
