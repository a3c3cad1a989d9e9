#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/scene/template.hpp"
#include "game/core/resources/player_resources_name.hpp"
#include "game/garage/cars/car_data.hpp"

class CarBodyCustomizeDataHolder;
class CarPaintDataHolder;

enum class HowToUnlockEnum { Level, Tier, Daily, Weekly };

/// The shape that a car's model and handling are built from.
enum class CarBodyType { Hatchback, Saloon, Coupe, Muscle, Suv, Pickup, Roadster, Supercar };

/// One car of the catalogue.
class CarDataScriptableObject final : public DataAsset {
public:
    Ref<CarUpgradesScriptableObjects> carUpgrades;
    Ref<CarPaintDataHolder> carPaintData;
    Ref<CarBodyCustomizeDataHolder> carBodyCustomizeData;
    PlayerResourcesName resourcesName = PlayerResourcesName::Coins;  ///< The currency of the price.
    HowToUnlockEnum howToUnlockThis = HowToUnlockEnum::Level;
    float price = 0.0f;
    std::string carName;
    std::string carIDgUID;
    int valueToUnlock = 0;  ///< The level, tier, day or week that gives it.
    CarBodyType bodyType = CarBodyType::Hatchback;

    FIELDS(Required(carUpgrades), carPaintData, carBodyCustomizeData, resourcesName, howToUnlockThis, AtLeast(price, 0),
           Required(carName), Required(carIDgUID), AtLeast(valueToUnlock, 0), bodyType)

    // Set by CarsInit, for the run.
    bool isThisCarPurchased = false;
    bool isItFirstTimeCarUnlocked = true;
    Shared<CarData> carUpgradeData;  ///< Its record in the save.

    /// For authoring: a new id, here and in the linked record.
    void ResetGUID();

    void OnLoaded() override;
};

/// The templates of the cars. The root of each carries a CarInfo.
class CarContainerScriptableObject final : public DataAsset {
public:
    List<Template> gamePlayCarsCollection;  ///< Drivable.
    List<Template> garageCarsCollection;    ///< For show, in the garage's order; every car is here once.
    List<Template> firstCarsPlayerOwns;     ///< Among the garage's.
    Template firstPlayerCar;                ///< Among the garage's.

    FIELDS(Required(gamePlayCarsCollection), Required(garageCarsCollection), firstCarsPlayerOwns,
           Required(firstPlayerCar))

    void OnLoaded() override;
};
