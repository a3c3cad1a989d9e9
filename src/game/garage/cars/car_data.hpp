#pragma once

#include "game/garage/body_kit/body_kit_save_data.hpp"
#include "game/garage/paint/paint_save_data.hpp"

class CarUpgradesScriptableObjects;

/// A part goes from level 0, stock, to this one.
inline constexpr int kMaxPartLevel = 5;

/// The player's progress with one car. `Part` is one of the eleven classes of car_parts.hpp. Nothing here saves.
struct CarData {
    /// The level of one performance part.
    struct CarPartSaveData {
        std::string classType;  ///< The part's kName.
        int upgradeIndex = 0;

        FIELDS(classType, InRange(upgradeIndex, 0, kMaxPartLevel))

        template <class Part>
        CarPartSaveData* TryGetType() {
            return classType == Part::kName ? this : nullptr;
        }
        template <class Part>
        int GetCarPartValue() const {
            return classType == Part::kName ? upgradeIndex : 0;
        }
        template <class Part>
        void IncreaseUpgradeValue() {
            if (classType == Part::kName) ++upgradeIndex;
        }
    };

    struct CarPartObjectsHolder;
    struct CarPartObject;

    int indexCar = 0;             ///< Its place in the garage collection.
    int indexWhenCarIsOwned = 0;  ///< Rises in the order that cars were gained.
    float carPrice = 0.0f;
    bool isPurchased = false;
    std::string carName;
    int reminingAdsToWatch = 40;  ///< Only stored.
    std::string GUIDID;
    bool isItFirstTimeCarUnlocked = true;  ///< The garage has yet to reveal it.
    Ref<CarUpgradesScriptableObjects> carUpgrades;
    RecordList<CarPartSaveData> carPartSaveDatas;
    CarBodyCustomizeDataDataInfoSaveData carBodyCustomizeData;
    RecordList<CarPaintCustomizeDataDataInfoSaveData> carPaintCustomizeData;
    RecordList<CarPartObject> carPartObjectHolder;  ///< Only stored.

    FIELDS(indexCar, indexWhenCarIsOwned, carPrice, isPurchased, carName, reminingAdsToWatch, GUIDID,
           isItFirstTimeCarUnlocked, carUpgrades, carPartSaveDatas, carBodyCustomizeData, carPaintCustomizeData,
           carPartObjectHolder)

    /// The part's level. A part that has no entry gets one, at level 0.
    int GetCarPartValue(std::string_view partName) { return EntryOf(partName).upgradeIndex; }
    template <class Part>
    int GetCarPartValue() {
        return GetCarPartValue(Part::kName);
    }

    /// The caller minds kMaxPartLevel and the price.
    void IncreaseThisPart(std::string_view partName) { ++EntryOf(partName).upgradeIndex; }
    template <class Part>
    void IncreaseThisPart() {
        IncreaseThisPart(Part::kName);
    }

private:
    CarPartSaveData& EntryOf(std::string_view partName);
};
