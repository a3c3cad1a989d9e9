#pragma once

#include "engine/assets/serialise.hpp"
#include "game/garage/cars/car_data.hpp"
#include "game/garage/upgrades/car_parts.hpp"

/// A part's level, keyed by its class instead of its name.
struct CarData::CarPartObjectsHolder {
    const std::type_info* classType = nullptr;  ///< Not stored.
    int upgradeValue = 0;

    FIELDS(upgradeValue)

    const std::type_info* GetCarPartType() const { return classType; }
    int GetValue(const std::type_info& type) const {
        return classType != nullptr && *classType == type ? upgradeValue : 0;
    }
};

/// A whole part, stored as a JSON text.
struct CarData::CarPartObject : CarPartObjectsHolder {
    CarPartObject() = default;
    template <std::derived_from<CarPartBase> Part>
    explicit CarPartObject(const Part& part)
        : CarPartObjectsHolder{&typeid(Part)}, carPart(std::make_shared<Part>(part)), carpartvalue(ToJson(part)) {}

    std::shared_ptr<CarPartBase> carPart;
    std::string carpartvalue;

    FIELDS_AFTER(CarPartObjectsHolder, carpartvalue)

    /// Rebuilds the part from its text, as that class.
    template <class Part>
    Part& TryGuessingType() {
        const auto part = std::make_shared<Part>(FromJson<Part>(carpartvalue));
        carPart = part;
        return *part;
    }
};
