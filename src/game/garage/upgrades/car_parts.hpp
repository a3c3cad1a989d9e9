#pragma once

#include "engine/assets/fields.hpp"
#include "engine/core/list.hpp"

/// What one level of one part does for one stat, and its share of the level's price.
struct CarAttributesBase {
    virtual ~CarAttributesBase() = default;

    float price = 0.0f;  ///< Coins.

    FIELDS(price)

    /// The gain in the stat.
    virtual float& Amount() = 0;
};

struct CarSpeed final : CarAttributesBase {
    float speedAmount = 0.0f;  ///< km/h.
    FIELDS_AFTER(CarAttributesBase, speedAmount)
    float& Amount() override { return speedAmount; }
};

struct CarAcceleration final : CarAttributesBase {
    float accelerationAmount = 0.0f;
    FIELDS_AFTER(CarAttributesBase, accelerationAmount)
    float& Amount() override { return accelerationAmount; }
};

struct CarPower final : CarAttributesBase {
    float powerAmount = 0.0f;  ///< Newton metres.
    FIELDS_AFTER(CarAttributesBase, powerAmount)
    float& Amount() override { return powerAmount; }
};

struct CarHandling final : CarAttributesBase {
    float handlingAmount = 0.0f;
    FIELDS_AFTER(CarAttributesBase, handlingAmount)
    float& Amount() override { return handlingAmount; }
};

/// One level of one performance part.
struct CarPartBase {
    virtual ~CarPartBase() = default;

    float Price = 0.0f;  ///< Coins.

    FIELDS(Price)

    /// Its record for that stat, or null when it does not raise it.
    template <class Stat>
    Stat* TryGetCarAttreput() {
        for (CarAttributesBase* attribute : Attributes()) {
            if (auto* match = dynamic_cast<Stat*>(attribute)) return match;
        }
        return nullptr;
    }

    /// Sums its records' prices into Price.
    float GetPartsPrice() {
        Price = 0.0f;
        for (const CarAttributesBase* attribute : Attributes()) Price += attribute->price;
        return Price;
    }

private:
    virtual List<CarAttributesBase*> Attributes() = 0;
};

struct EnginePartLevel : CarPartBase {
    CarSpeed carSpeed;
    CarAcceleration carAcceleration;
    CarPower carPower;
    FIELDS_AFTER(CarPartBase, carSpeed, carAcceleration, carPower)

private:
    List<CarAttributesBase*> Attributes() override { return {&carSpeed, &carAcceleration, &carPower}; }
};

struct DrivelinePartLevel : CarPartBase {
    CarAcceleration carAcceleration;
    FIELDS_AFTER(CarPartBase, carAcceleration)

private:
    List<CarAttributesBase*> Attributes() override { return {&carAcceleration}; }
};

struct GripPartLevel : CarPartBase {
    CarAcceleration carAcceleration;
    CarHandling carHandling;
    FIELDS_AFTER(CarPartBase, carAcceleration, carHandling)

private:
    List<CarAttributesBase*> Attributes() override { return {&carAcceleration, &carHandling}; }
};

// The eleven parts. Saves know them by kName.

struct Turbine final : EnginePartLevel {
    static constexpr std::string_view kName = "Turbine";
};
struct ChipTuning final : EnginePartLevel {
    static constexpr std::string_view kName = "ChipTuning";
};
struct Pistions final : EnginePartLevel {
    static constexpr std::string_view kName = "Pistions";
};
struct Exhaust final : EnginePartLevel {
    static constexpr std::string_view kName = "Exhaust";
};
struct Crankshaft final : EnginePartLevel {
    static constexpr std::string_view kName = "Crankshaft";
};
struct Clutch final : DrivelinePartLevel {
    static constexpr std::string_view kName = "Clutch";
};
struct Differential final : DrivelinePartLevel {
    static constexpr std::string_view kName = "Differential";
};
struct Gearbox final : DrivelinePartLevel {
    static constexpr std::string_view kName = "Gearbox";
};
struct Stabilizers final : CarPartBase {
    static constexpr std::string_view kName = "Stabilizers";

    CarHandling carHandling;
    FIELDS_AFTER(CarPartBase, carHandling)

private:
    List<CarAttributesBase*> Attributes() override { return {&carHandling}; }
};
struct ShockAbsorbers final : GripPartLevel {
    static constexpr std::string_view kName = "ShockAbsorbers";
};
struct Wheels final : GripPartLevel {
    static constexpr std::string_view kName = "Wheels";
};
