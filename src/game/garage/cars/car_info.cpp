/*
 * Ties a car object to its catalogue entry and makes the entry's name from the object's.
 */
#include "game/garage/cars/car_info.hpp"

#include "game/garage/cars/car_catalogue.hpp"

CarDataScriptableObject& CarInfo::DataOf(const Template& car) { return *car.Get<CarInfo>()->carData; }

std::string CarInfo::PlainName(std::string name) {
    // Removes the suffix wherever it occurs, not just at the end: "Coupe Garage" gives "Coupe".
    for (size_t at = 0; (at = name.find(kGarageSuffix, at)) != std::string::npos;) name.erase(at, kGarageSuffix.size());
    return name;
}

void CarInfo::SetName() { carData->carName = PlainName(Owner().name); }
