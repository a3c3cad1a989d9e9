#include "game/garage/upgrades/car_part_upgrade_data.hpp"

template <class Stat>
void CarPartTable::Weight() {
    const List<Stat*> records = TryGetType<Stat>();
    float amountLeft = 0.0f;
    float flatPrice = 0.0f;
    for (Stat* record : records) {
        amountLeft += record->Amount();
        flatPrice += record->price;
    }
    for (int i = 0; i < records.Count(); ++i) {
        const float share = carAttributeCurve.Evaluate(static_cast<float>(i + 1) / static_cast<float>(records.Count()));
        records[i]->Amount() = amountLeft * share;
        records[i]->price = flatPrice * share;
        amountLeft -= records[i]->Amount();
    }
}

void CarPartTable::CalculateSpeed() { Weight<CarSpeed>(); }
void CarPartTable::CalculateAcceleration() { Weight<CarAcceleration>(); }
void CarPartTable::CalculateHandling() { Weight<CarHandling>(); }
void CarPartTable::CalculatePower() { Weight<CarPower>(); }

void CarPartTable::CallculateThePriceAndAttrubuteWhigted() {
    CalculateSpeed();
    CalculateAcceleration();
    CalculateHandling();
    CalculatePower();
    CallculatePrices();
}

void CarPartTable::CallculatePrices() {
    for (CarPartBase* level : Levels()) level->GetPartsPrice();
}
