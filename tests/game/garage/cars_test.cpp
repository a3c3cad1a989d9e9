/*
 * Checks how cars are kept in the player's record and how their upgrades are priced and added up.
 * The record tests launch the game, which merges the saved cars with the catalogue, then grant
 * cars or load an old record and look at the order and contents that result. The upgrade tests
 * work on tables: a curve turns flat prices and amounts into one share for each level, and the sum
 * up to a level is what the car gains. The names of the cars come from the shipped content, so
 * adding a car there needs no change to the helpers here.
 */
#include "game/garage/body_kit/body_kit_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/cars/car_part_object.hpp"
#include "game/garage/paint/paint_catalogue.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "game/player_data_test.hpp"
#include "support/shipped_content.hpp"

#include <filesystem>

namespace {

using testing::ElementsAre;

class CarsTest : public PlayerDataTest {
protected:
    // Writes the record's cars as one string, with a star after each owned one, for example
    // "Skerry* Kittiwake ". One comparison then covers both order and ownership.
    static std::string Order() {
        std::string order;
        for (const auto& car : Record().cars) order += car->carName + (car->isPurchased ? "* " : " ");
        return order;
    }
    /// The order that Order() should read: the owned cars as given, then the others in the catalogue's order.
    static std::string OwnedFirst(const std::vector<std::string>& owned) {
        std::string order;
        for (const std::string& car : owned) order += car + "* ";
        for (const std::string& car : Catalogue()) {
            if (std::find(owned.begin(), owned.end(), car) == owned.end()) order += car + " ";
        }
        return order;
    }
    static std::vector<std::string> Catalogue() { return ShippedList("cars/container", "gamePlayCarsCollection"); }
};

TEST_F(CarsTest, GainedCarsMoveToTheFrontAndKeepTheirIdentity) {
    Launch();
    EXPECT_EQ(Order(), OwnedFirst({"Skerry"}));
    EXPECT_FALSE(Car("Skerry").isItFirstTimeCarUnlocked);

    // This reference is kept while grants reorder the list. The list must move its handles and not
    // the records, which the comparison of addresses below confirms.
    CarData& roadster = Car("Kittiwake");
    EXPECT_EQ(SaveDataManager::GrantCar(roadster.GUIDID).Get(), &roadster);
    EXPECT_TRUE(SaveDataManager::GrantCar(Car("Halyard").GUIDID));
    // A car already owned and an unknown id both give an empty result and change nothing, so the
    // count ends at 3: the first car and two grants.
    EXPECT_FALSE(SaveDataManager::GrantCar(roadster.GUIDID));
    EXPECT_FALSE(SaveDataManager::GrantCar("no such car"));
    EXPECT_EQ(Record().cars[1].Get(), &roadster);
    EXPECT_EQ(Record().numberOfOwnedCars, 3);

    // Launching again after the save shows that order, ownership and the first-time flag come back
    // from the stored record, not just from memory.
    SaveDataManager::Save();
    Launch();
    EXPECT_EQ(Order(), OwnedFirst({"Skerry", "Kittiwake", "Halyard"}));
    EXPECT_TRUE(Car("Halyard").isItFirstTimeCarUnlocked);
}

TEST_F(CarsTest, OldRecordsAreMatchedByNameAndOnlyEmptyListsAreFilled) {
    // The record holds a car that the catalogue lacks and a known car with an outdated id and
    // price. The known car has one spoiler entry and no other body parts.
    LaunchWith(R"({"cars": [{"carName": "Retired", "GUIDID": "gone"},
                            {"carName": "Halyard", "GUIDID": "old", "carPrice": 1, "isPurchased": true,
                             "carBodyCustomizeData": {"spoiler": [{"guid": "only"}]}}]})");
    const auto halyard = assets::Load<CarDataScriptableObject>("cars/halyard/car");
    CarData& record = Car("Halyard");
    EXPECT_EQ(Record().cars.Count(), static_cast<int>(Catalogue().size()) + 1) << "the retired car is kept";
    EXPECT_EQ(Car("Retired").indexCar, -1);
    // The name finds the car, and then the id and price are taken from the catalogue in place of
    // "old" and 1.
    EXPECT_EQ(record.GUIDID, halyard->carIDgUID);
    EXPECT_EQ(record.carPrice, halyard->price);
    EXPECT_TRUE(record.carUpgrades == halyard->carUpgrades && halyard->isThisCarPurchased);
    // The saved spoiler list has an entry and stays at one, while the missing rocketBunny list is
    // filled, starting with the stock part.
    EXPECT_EQ(record.carBodyCustomizeData.spoiler.Count(), 1);
    EXPECT_EQ(record.carBodyCustomizeData.rocketBunny[0]->partName, "WideBody_Stock");
    EXPECT_EQ(
        record.carBodyCustomizeData.allParts.CountBy(&CarPartCustomizeDataDataInfoSaveData::isThisPartSelected, true),
        5);
    EXPECT_EQ(
        record.carPaintCustomizeData.FindBy(&CarPaintCustomizeDataDataInfoSaveData::isThisPaintSelected, true)->color,
        halyard->carPaintData->DefaultColor());
}

TEST_F(CarsTest, EveryCarUpgradesToItsMaximumWithinTheBarsAtRisingPrices) {
    Launch();
    const auto& container = *GameManager::Instance()->carContainer;
    // Each car written under content/cars is in the catalogue, so that none is left out of this test.
    int written = 0;
    for (const auto& folder : std::filesystem::directory_iterator(contentFolder + "/cars"))
        written += std::filesystem::exists(folder.path() / "car.json") ? 1 : 0;
    // Without this check an empty folder and an empty catalogue would agree at zero, and the loop
    // below would pass without testing a car.
    ASSERT_GT(written, 0);
    ASSERT_EQ(container.gamePlayCarsCollection.Count(), written);
    for (const Template& drivable : container.gamePlayCarsCollection) {
        SCOPED_TRACE(drivable.Name());
        const CarDataScriptableObject& car = CarInfo::DataOf(drivable);
        CarUpgradesScriptableObjects& table = *car.carUpgrades;
        CarData& record = Car(drivable.Name());
        // The record has no upgrades yet, so the gain must be zero. The sums after the loop depend
        // on starting from the bare base values.
        EXPECT_EQ(table.Gain<CarSpeed>(record), 0.0f);
        for (CarPartTable* part : table.Tables()) {
            // Starts again at zero for each part, so the first level must cost something and each
            // later one more than the level before.
            float lastPrice = 0.0f;
            for (const CarPartBase* level : part->Levels()) {
                EXPECT_GT(level->Price, lastPrice);
                // Shown and charged as whole coins, and compared with the purse as it stands.
                EXPECT_EQ(level->Price, std::trunc(level->Price)) << part->PartName();
                lastPrice = level->Price;
                // Raises the part once for each level, so that after both loops every part in the
                // table stands at its highest level.
                record.IncreaseThisPart(part->PartName());
            }
        }
        EXPECT_NEAR(table.carBaseSpeed + table.Gain<CarSpeed>(record), table.carMaxSpeed, 0.01f);
        EXPECT_NEAR(table.carBaseAcceleration + table.Gain<CarAcceleration>(record), table.carMaxAcceleration, 0.01f);
        EXPECT_NEAR(table.carBasePower + table.Gain<CarPower>(record), table.carMaxPower, 0.01f);
        EXPECT_NEAR(table.carBaseHandling + table.Gain<CarHandling>(record, 1), table.carMaxHandling, 0.01f);
        // These are the upper ends of the bars that the maximum values must fit into.
        EXPECT_TRUE(table.carMaxSpeed <= 400 && table.carMaxAcceleration <= 50 && table.carMaxPower <= 2500 &&
                    table.carMaxHandling <= 10);
        EXPECT_EQ(car.carPaintData->listOfCarPaintData.Count(), 10);
    }
}

TEST(CarParts, TheCurveSharesOutWhatIsLeftOfTheAmountAndScalesTheFlatPrice) {
    CarPartUpgradeData<Stabilizers> table;
    table.carAttributeCurve = Curve::Linear({{0.2f, 0.1f}, {0.4f, 0.25f}, {0.6f, 0.5f}, {0.8f, 0.75f}, {1.0f, 1.0f}});
    // The order is fixed: this call creates the level records, the loop gives them flat amounts
    // and prices, and the next call weights them. Weighting needs the flat values already in
    // place.
    table.GenerateInitData();
    for (CarHandling* record : table.TryGetType<CarHandling>()) {
        record->handlingAmount = 10.0f;
        record->price = 100.0f;
    }
    table.CallculateThePriceAndAttrubuteWhigted();

    std::vector<float> prices;
    for (const Stabilizers& level : table.carPartUpgrade) prices.push_back(level.Price);
    // Five levels at a flat 100 make 500, and each price is that total times the curve: 0.1 gives
    // 50, 0.25 gives 125 and 1.0 gives 500.
    EXPECT_THAT(prices, ElementsAre(50, 125, 250, 375, 500));
    // The total of 5 * 10 = 50 is shared out of what is left: 50 * 0.1 = 5, then 45 * 0.25 =
    // 11.25, then 33.75 * 0.5 = 16.875, which adds up to 33.125 at level 3. The last share is 1.0
    // and takes the rest. Levels below 1 give nothing, and those past the end give the full 50.
    const std::pair<int, float> gains[] = {{-1, 0.0f}, {0, 0.0f}, {1, 5.0f}, {3, 33.125f}, {5, 50.0f}, {9, 50.0f}};
    for (const auto& [level, gain] : gains) EXPECT_FLOAT_EQ(table.GetUpgradesHandling(level), gain) << level;
    EXPECT_EQ(table.GetUpgradesSpeed(5), 0.0f);

    // A part stored in its general form must give back its own type with the weighted amount of
    // the first level, 5, not the flat 10.
    CarData::CarPartObject stored(table.carPartUpgrade[0]);
    EXPECT_EQ(stored.TryGuessingType<Stabilizers>().carHandling.handlingAmount, 5.0f);
}

TEST(CarParts, ALoadedTableChargesTheWeightedPricesAsTheyStand) {
    // A flat handling price of 1000 * 0.3 / 3 = 100 a record, weighted as above: 125 and 375 must stay as they are.
    CarUpgradesScriptableObjects table;
    table.carFullPrice = 1000.0f;
    table.carMaxSpeed = table.carMaxAcceleration = table.carMaxPower = 1.0f;
    table.carMaxHandling = 3.0f;
    table.HandlingPriceAmount = 0.3f;
    table.carStabilizers.carAttributeCurve =
        Curve::Linear({{0.2f, 0.1f}, {0.4f, 0.25f}, {0.6f, 0.5f}, {0.8f, 0.75f}, {1.0f, 1.0f}});
    // Loading does in one call what the test above does step by step, from creating the levels to
    // weighting them.
    table.OnLoaded();

    std::vector<float> prices;
    for (const Stabilizers& level : table.carStabilizers.carPartUpgrade) prices.push_back(level.Price);
    EXPECT_THAT(prices, ElementsAre(50, 125, 250, 375, 500));
}

TEST(CarParts, APartGetsOneEntryAndOfTwoTheLaterCounts) {
    CarData car;
    // Reading a part that the car has no entry for gives 0.
    EXPECT_EQ(car.GetCarPartValue<Turbine>(), 0);
    car.IncreaseThisPart<Turbine>();
    car.carPartSaveDatas.AddNew({"Wheels", 2});
    car.carPartSaveDatas.AddNew({"Wheels", 4});
    // With two entries for Wheels, the later one is raised from 4 to 5 and the earlier stays at 2.
    // Turbine had no entry, so its first increase created one at 1.
    car.IncreaseThisPart<Wheels>();
    EXPECT_EQ(ToJson(car.carPartSaveDatas), R"([{"classType":"Turbine","upgradeIndex":1},)"
                                            R"({"classType":"Wheels","upgradeIndex":2},)"
                                            R"({"classType":"Wheels","upgradeIndex":5}])");
}

}  // namespace
