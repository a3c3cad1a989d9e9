#pragma once

#include "engine/core/curve.hpp"
#include "game/garage/cars/car_data.hpp"
#include "game/garage/upgrades/car_parts.hpp"

/// The levels of one performance part, whichever it is. `Stat` is CarSpeed, CarAcceleration, CarPower or CarHandling.
class CarPartTable {
public:
    virtual ~CarPartTable() = default;

    /// At level / 5: that level's share of the gain that is still left, and of the part's flat price.
    Curve carAttributeCurve;

    FIELDS(Required(carAttributeCurve))

    virtual std::string_view PartName() const = 0;
    /// Entry i is level i + 1, and so the next purchase of a part at level i.
    virtual List<CarPartBase*> Levels() = 0;

    /// The stat's record of each level; empty when the part does not raise it.
    template <class Stat>
    List<Stat*> TryGetType() {
        List<Stat*> records;
        for (CarPartBase* level : Levels()) {
            if (Stat* record = level->TryGetCarAttreput<Stat>()) records.Add(record);
        }
        return records;
    }

    /// What the part adds at that level. One beyond the table counts as the last.
    template <class Stat>
    float Gain(int level) {
        const List<Stat*> records = TryGetType<Stat>();
        float gain = 0.0f;
        for (int i = 0; i < std::min(level, records.Count()); ++i) gain += records[i]->Amount();
        return gain;
    }
    float GetUpgradesSpeed(int level) { return Gain<CarSpeed>(level); }
    float GetUpgradesAccelerations(int level) { return Gain<CarAcceleration>(level); }
    float GetUpgradesHandling(int level) { return Gain<CarHandling>(level); }
    float GetUpgradesPower(int level) { return Gain<CarPower>(level); }

    /// Replaces the levels with blank ones.
    virtual void GenerateInitData() = 0;
    /// Spreads the part's amounts and prices over its levels along the curve.
    void CallculateThePriceAndAttrubuteWhigted();
    // The same for one stat, and then the sum of each level's prices.
    void CalculateSpeed();
    void CalculateAcceleration();
    void CalculateHandling();
    void CalculatePower();
    void CallculatePrices();

private:
    template <class Stat>
    void Weight();
};

template <class Part>
class CarPartUpgradeData final : public CarPartTable {
public:
    List<Part> carPartUpgrade;

    std::string_view PartName() const override { return Part::kName; }

    List<CarPartBase*> Levels() override {
        List<CarPartBase*> levels;
        for (Part& level : carPartUpgrade) levels.Add(&level);
        return levels;
    }

    void GenerateInitData() override {
        carPartUpgrade.Clear();
        carPartUpgrade.Resize(kMaxPartLevel);
    }
};
