#pragma once

#include "engine/scene/template.hpp"
#include "game/core/singletons/component_singleton.hpp"

class CarContainerScriptableObject;
class CarController;
class EnterableVehicle;

/// Makes the cars that the player drives: their own in the city and on the highway, and the guests' in the levels.
class CarSpawner final : public ComponentSingleton<CarSpawner> {
public:
    static inline Event<const std::string&, int> NameOfTheCar;     ///< The name and id of a level's new car.
    static inline Event<const std::string&, int> OldInfoOfTheCar;  ///< The name and id of the last car, on request.
    static inline Event<EnterableVehicle&> SpawnedCar;             ///< A car for the driver to start in.
    static inline Event<Transform&> OnSpawnFinished;               ///< The last step of spawning the player's own car.

    Ref<CarContainerScriptableObject> carsContainer;
    List<Template> guestCars;  ///< In the catalogue's order.
    /// Where the root of the player's own car starts, so Chassis::kRootHeight above the road. The car is its child.
    Ref<Transform> defaulPosition;

    Ref<CarController> InstantiatedCar;  ///< The latest.
    /// Since the last reset, by CarId. Unlike the registry's list it holds no AI cars.
    List<Ref<CarController>> allCarsInLevel;
    List<Ref<Transform>> multiPos;  ///< The level's car starts, on the ground.
    std::string oldName;
    int oldID = 0;

    /// Makes the car that the save has selected, at `defaulPosition` unless a place is given.
    void FreeRoamingOnSpawnCar(Ref<Transform> place = nullptr);
    /// Makes a level's next car, at its next start unless a place is given.
    void SpawnCar(Ref<Transform> place = nullptr);
    void RemoveCarsFromScene();

private:
    void OnEnable() override;

    void FreeRoamingOnStart() { FreeRoamingOnSpawnCar(); }
    void HandleModeInit();
    void HandleModeReset();
    void SetCarSpawnPoint(Transform& place) { multiPos.Add(place); }
    void OldCarInfo() const { OldInfoOfTheCar.Raise(oldName, oldID); }

    const Template& SelectedCar() const;
    const Template& NextGuestCar() const;
    CarController& Enlist(SceneObject& car);
};
