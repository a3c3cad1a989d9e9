#pragma once

#include "engine/assets/data_asset.hpp"
#include "game/garage/upgrades/car_part_upgrade_data.hpp"

class NitroDataScriptable;

/// One car's stats and what its upgrades add and cost. Content gives the ranges, a budget and a curve for each part;
/// the levels are worked out from those at loading.
class CarUpgradesScriptableObjects final : public DataAsset {
public:
    /// The upgrades that every car's own build on.
    static constexpr std::string_view kDefaults = "cars/default_upgrades";
    /// Coins. Before the weighting, a level costs carFullPrice x PriceAmount / (max - base) for each stat it raises.
    float carFullPrice = 0.0f;

    float carBaseSpeed = 0.0f;  ///< km/h.
    float carMaxSpeed = 0.0f;
    float SpeedPriceAmount = 0.0f;
    float carBaseAcceleration = 0.0f;  ///< A rating, out of 50.
    float carMaxAcceleration = 0.0f;
    float AccelerationPriceAmount = 0.0f;
    float carBasePower = 0.0f;  ///< The engine's peak torque, in newton metres.
    float carMaxPower = 0.0f;
    float PowerPriceAmount = 0.0f;
    float carBaseHandling = 0.0f;  ///< A rating, out of 10.
    float carMaxHandling = 0.0f;
    float HandlingPriceAmount = 0.0f;

    CarPartUpgradeData<Turbine> carTurbine;
    CarPartUpgradeData<ChipTuning> carChipTuning;
    CarPartUpgradeData<Pistions> carPistions;
    CarPartUpgradeData<Exhaust> carExhaust;
    CarPartUpgradeData<Crankshaft> carCrankShaft;
    CarPartUpgradeData<Clutch> carClutch;
    CarPartUpgradeData<Differential> carDifferntial;
    CarPartUpgradeData<Gearbox> carGearbox;
    CarPartUpgradeData<Stabilizers> carStabilizers;
    CarPartUpgradeData<ShockAbsorbers> carShockAbsorbers;
    CarPartUpgradeData<Wheels> carWheels;

    Ref<NitroDataScriptable> nitroData;

    FIELDS(AtLeast(carFullPrice, 1), carBaseSpeed, carMaxSpeed, SpeedPriceAmount, carBaseAcceleration,
           carMaxAcceleration, AccelerationPriceAmount, carBasePower, carMaxPower, PowerPriceAmount, carBaseHandling,
           carMaxHandling, HandlingPriceAmount, Required(carTurbine), Required(carChipTuning), Required(carPistions),
           Required(carExhaust), Required(carCrankShaft), Required(carClutch), Required(carDifferntial),
           Required(carGearbox), Required(carStabilizers), Required(carShockAbsorbers), Required(carWheels),
           Required(nitroData))

    /// The eleven parts, in the order above.
    List<CarPartTable*> Tables();

    /// What all parts add to a stat at the car's levels, each raised by `extraLevels`.
    template <class Stat>
    float Gain(CarData& car, int extraLevels = 0) {
        float gain = 0.0f;
        for (CarPartTable* table : Tables()) {
            gain += table->Gain<Stat>(car.GetCarPartValue(table->PartName()) + extraLevels);
        }
        return gain;
    }

    /// Makes five levels for each part, and shares each stat's range and price out evenly.
    void Init();
    /// Weights every part along its curve.
    void CallculateThePriceAndAttrubuteWhigted();
    /// Logs what all upgrades cost together.
    void DebugFullCallculatedPrice() const;

    void OnLoaded() override;

private:
    void HandleInitCarPartUpgradeData();
    static void FillPartUpgradData(CarPartTable& carPart) { carPart.GenerateInitData(); }
    void GetAllCarsAttruputes();
    void CalluclateThePraiceAndAttrubuteAMount();
    void ShareOut(const List<CarAttributesBase*>& records, float range, float priceWeight) const;

    // Each stat's records in all the tables.
    List<CarAttributesBase*> carSpeeds;
    List<CarAttributesBase*> carAccelerations;
    List<CarAttributesBase*> carHandlings;
    List<CarAttributesBase*> carPowers;
};
