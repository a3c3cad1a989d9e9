/*
 * Checks the car catalogue as its assets load: ids and names must be unique among the cars, and
 * the starting cars must belong to the garage's collection.
 */
#include "game/garage/cars/car_catalogue.hpp"

#include "engine/assets/guid.hpp"

void CarDataScriptableObject::ResetGUID() {
    carIDgUID = NewGuid();
    // The save finds a car's record by this id, so a linked record has to change with it.
    if (carUpgradeData) carUpgradeData->GUIDID = carIDgUID;
}

void CarDataScriptableObject::OnLoaded() {
    for (const auto& other : assets::LoadAll<CarDataScriptableObject>()) {
        // The loaded assets include this one, which would otherwise clash with itself.
        if (other.Get() == this) continue;
        if (other->carIDgUID == carIDgUID) Reject("carIDgUID", "is also that of " + other->Path());
        if (other->carName == carName) Reject("carName", "is also that of " + other->Path());
    }
}

void CarContainerScriptableObject::OnLoaded() {
    RejectDuplicates("garageCarsCollection", garageCarsCollection, &Template::Name);
    const auto requireInGarage = [this](std::string_view key, const Template& car) {
        if (!garageCarsCollection.Contains(car)) Reject(key, "\"" + car.Name() + "\" is not in garageCarsCollection");
    };
    requireInGarage("firstPlayerCar", firstPlayerCar);
    for (const Template& car : firstCarsPlayerOwns) requireInGarage("firstCarsPlayerOwns", car);
}
