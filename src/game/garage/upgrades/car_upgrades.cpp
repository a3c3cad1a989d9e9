/*
 * Turns a car's stat ranges and budget into upgrade levels when the asset loads. Each part table
 * generates its level records, these are gathered by stat across all the parts, given equal
 * shares, and lastly weighted table by table. The gathered lists hold pointers, so a share is
 * written to the record itself and not to a copy.
 */
#include "game/garage/upgrades/car_upgrades.hpp"

#include "engine/core/log.hpp"
#include "engine/core/text.hpp"

namespace {

template <class Stat>
List<CarAttributesBase*> Gather(const List<CarPartTable*>& tables) {
    List<CarAttributesBase*> records;
    for (CarPartTable* table : tables) {
        for (Stat* record : table->TryGetType<Stat>()) records.Add(record);
    }
    return records;
}

}  // namespace

List<CarPartTable*> CarUpgradesScriptableObjects::Tables() {
    return {&carTurbine,     &carChipTuning, &carPistions,    &carExhaust,        &carCrankShaft, &carClutch,
            &carDifferntial, &carGearbox,    &carStabilizers, &carShockAbsorbers, &carWheels};
}

void CarUpgradesScriptableObjects::OnLoaded() {
    // ShareOut divides by max minus base, so an equal pair would divide by zero and a reversed
    // pair would give negative prices and amounts.
    const auto requireRange = [](std::string_view key, float base, float max) {
        if (max <= base) Reject(key, "must be above the base value");
    };
    requireRange("carMaxSpeed", carBaseSpeed, carMaxSpeed);
    requireRange("carMaxAcceleration", carBaseAcceleration, carMaxAcceleration);
    requireRange("carMaxPower", carBasePower, carMaxPower);
    requireRange("carMaxHandling", carBaseHandling, carMaxHandling);

    Init();
    CallculateThePriceAndAttrubuteWhigted();
}

void CarUpgradesScriptableObjects::Init() {
    HandleInitCarPartUpgradeData();
    // The records must be generated before they are gathered, and gathered before they are shared
    // out, since ShareOut sees only these lists.
    GetAllCarsAttruputes();
    CalluclateThePraiceAndAttrubuteAMount();
}

void CarUpgradesScriptableObjects::HandleInitCarPartUpgradeData() {
    for (CarPartTable* table : Tables()) FillPartUpgradData(*table);
}

void CarUpgradesScriptableObjects::GetAllCarsAttruputes() {
    carSpeeds = Gather<CarSpeed>(Tables());
    carAccelerations = Gather<CarAcceleration>(Tables());
    carHandlings = Gather<CarHandling>(Tables());
    carPowers = Gather<CarPower>(Tables());
}

void CarUpgradesScriptableObjects::CalluclateThePraiceAndAttrubuteAMount() {
    ShareOut(carSpeeds, carMaxSpeed - carBaseSpeed, SpeedPriceAmount);
    ShareOut(carAccelerations, carMaxAcceleration - carBaseAcceleration, AccelerationPriceAmount);
    ShareOut(carHandlings, carMaxHandling - carBaseHandling, HandlingPriceAmount);
    ShareOut(carPowers, carMaxPower - carBasePower, PowerPriceAmount);
}

// With a budget of 1000, a weight of 0.5, a range of 100 and 20 records, each record costs 1000 x
// 0.5 / 100 = 5 and adds 100 / 20 = 5. An empty list skips the loop, so the count is never zero in
// the division.
void CarUpgradesScriptableObjects::ShareOut(const List<CarAttributesBase*>& records, float range,
                                            float priceWeight) const {
    for (CarAttributesBase* record : records) {
        record->price = carFullPrice * priceWeight / range;
        record->Amount() = range / static_cast<float>(records.Count());
    }
}

void CarUpgradesScriptableObjects::CallculateThePriceAndAttrubuteWhigted() {
    for (CarPartTable* table : Tables()) table->CallculateThePriceAndAttrubuteWhigted();
}

void CarUpgradesScriptableObjects::DebugFullCallculatedPrice() const {
    float total = 0.0f;
    for (const auto* records : {&carSpeeds, &carAccelerations, &carHandlings, &carPowers}) {
        for (const CarAttributesBase* record : *records) total += record->price;
    }
    Log::Info("{}", ToText(total));
}
