#pragma once

#include "engine/core/event.hpp"
#include "engine/core/list.hpp"

class Camera;
class CarController;
class DrivingCamera;

/// Knows the cars of the loaded scenes, and which of them the player drives. It also gives them their turns.
class VehicleRegistry {
public:
    /// `activePlayerVehicle` is another car than before. After a direct write this comes in the next frame.
    static inline Event<> OnVehicleChanged;

    static VehicleRegistry& Get();

    Ref<CarController> activePlayerVehicle;  ///< Empty while the player is on foot.
    Ref<DrivingCamera> activePlayerCamera;
    Ref<Camera> activeMainCamera;  ///< Whichever shows the scene; renewed in every frame.
    /// From creation to destruction, in the order of creation; pooled cars stay in it.
    List<Ref<CarController>> allVehicles;

    VehicleRegistry();

    void RegisterPlayer(CarController& car);
    /// Cars do these by themselves; adding one twice does nothing.
    void Add(CarController& car);
    void Remove(CarController& car);

private:
    void AnnounceChange();
    void ForEachRunningCar(void (CarController::*step)());

    Ref<CarController> announced;
};
