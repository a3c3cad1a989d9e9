#pragma once

#include "engine/scene/component.hpp"

class CarDataScriptableObject;
class CarUpgradesScriptableObjects;
class Template;

/// Says which car of the catalogue an object is.
class CarInfo final : public Component {
public:
    /// Ends the name of a car's garage template.
    static constexpr std::string_view kGarageSuffix = " Garage";

    Ref<CarDataScriptableObject> carData;

    /// The catalogue entry of a car template.
    static CarDataScriptableObject& DataOf(const Template& car);

    /// Names the catalogue entry after this object, without the suffix.
    void SetName();
    /// A template's name without the suffix.
    static std::string PlainName(std::string name);
};

/// A price tag on a car.
class CarPrice final : public Component {
public:
    float carPrice = 3000.0f;  ///< Coins.
};

/// An upgrade table on a car.
class CarsStatsInfo final : public Component {
public:
    Ref<CarUpgradesScriptableObjects> carUpgrades;
};
