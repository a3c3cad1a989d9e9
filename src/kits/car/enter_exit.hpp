#pragma once

#include "engine/scene/component.hpp"

class CarController;
class EnterExitCharacter;

/// Makes the car on its object one that the walking driver can get into.
class EnterableVehicle final : public Component {
public:
    /// In each physics step while somebody sits in one: whether it is slow enough to leave.
    static inline Event<bool> ShowExitButton;
    /// At its start.
    static inline Event<EnterableVehicle&> OnVehicleSpawned;

    Ref<EnterExitCharacter> driver;

    CarController& Car() const;

private:
    void Start() override;
    void PhysicsUpdate() override;
};

/// On the walking driver, whose origin is at its feet. While it sits in a car it stays active, but is hidden and has no
/// colliders, and its transform rides along.
class EnterExitCharacter final : public Component {
public:
    using VehicleEvent = Event<EnterExitCharacter&, EnterableVehicle&>;

    /// The flags here, in DriverSeat and in the registry have changed by the time these are raised.
    static inline VehicleEvent OnVehicleEntered;
    static inline VehicleEvent OnVehicleExited;

    /// Switched off for the drive and on again after it, together with the object's own colliders.
    List<Ref<SceneObject>> hiddenWhileDriving;
    List<Ref<Component>> disabledWhileDriving;  ///< The motor, which finds its transform at the door afterwards.

    Ref<EnterableVehicle> targetVehicle;  ///< The one that the Enter button gets into.
    Ref<EnterableVehicle> inVehicle;
    /// It never appears on foot, and gets into `inVehicle` at its start if that is set.
    bool playerStartsAsInVehicle = false;

    /// Makes that car the player's and starts its engine. From another car it first gets out.
    void GetIn(EnterableVehicle& vehicle);
    /// To a free place beside the car, which it leaves on its handbrake. Does nothing on foot.
    void GetOut();

private:
    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void SetOnFoot(bool value);
    void LeaveSeat();

    bool isSeated = false;
    bool isOnFoot = true;
};

/// Who the player is, and whether they are driving.
struct DriverSeat {
    static DriverSeat& Get();

    Ref<EnterExitCharacter> activePlayer;  ///< The one that was enabled or got into a car last.
    bool activePlayerInCar = false;

    /// What the Enter and Exit buttons do. Enter needs a target that has `canEnter`, and Exit a car that has stopped.
    static void Enter();
    static void Exit();
};
