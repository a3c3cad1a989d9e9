#include "game/garage/cars/car_info.hpp"

#include "game/garage/cars/car_catalogue.hpp"

CarDataScriptableObject& CarInfo::DataOf(const Template& car) { return *car.Get<CarInfo>()->carData; }

void CarInfo::SetName() {
    std::string name = Owner().name;
    for (size_t at = 0; (at = name.find(kGarageSuffix, at)) != std::string::npos;) name.erase(at, kGarageSuffix.size());
    carData->carName = name;
}
