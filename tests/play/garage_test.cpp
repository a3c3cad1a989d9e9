/*
 * Drives the running game through its garage by tapping named buttons, then compares what the save
 * holds, what the screen shows and what the car on the turntable looks like. A test stores a save,
 * launches, opens the garage and then taps its way on, so the save has to be in place before the
 * launch. The fixture's lookups read the live save, catalogue and turntable afresh, which lets the
 * same checks run before and after a relaunch or a change of car. Scripted tests pin down
 * purchases, refusals, previews and locked cars. A seeded random test then taps about and balances
 * the purse against what was gained after each tap.
 */
#include "engine/canvas/graphic.hpp"
#include "engine/core/random.hpp"
#include "engine/core/text.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/storage/database.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/garage/body_kit/body_customize_manager.hpp"
#include "game/garage/body_kit/body_customize_parts_ui_controller.hpp"
#include "game/garage/body_kit/body_kit_catalogue.hpp"
#include "game/garage/body_kit/car_view_controller.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/garage/carousel/change_material_for_locked_car.hpp"
#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/paint/car_color_view_controller.hpp"
#include "game/garage/paint/car_paint_buttons_handler.hpp"
#include "game/garage/paint/car_paint_controller.hpp"
#include "game/garage/paint/paint_catalogue.hpp"
#include "game/garage/stats/stat_bars.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "game/garage/upgrades/game_play_store_manager.hpp"
#include "game/garage/upgrades/upgrade_button_ui_element.hpp"
#include "game/vehicle/player/cars_attributes_controller.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "play_support/play_test.hpp"
#include "play_support/stored_save.hpp"
#include "scenes/garage/kit_part_picture.hpp"
#include "scenes/ui/buttons.hpp"
#include "scenes/ui/theme.hpp"
#include "support/shipped_content.hpp"

#include <fmt/ranges.h>

namespace {

constexpr float kSettle = 1.5f;  ///< Seconds for a screen to finish sliding in.

// Shared helpers for the garage tests. The lookups dereference what they find without a check, so
// the car, part or paint named must exist in the save or catalogue being asked.
class GarageTest : public PlayTest {
protected:
    /// A player who has driven before, with that many coins and gems.
    void LaunchWithPurse(int coins, int gems = 0) {
        // The save is written before Launch, so the game starts with this purse. A different purse
        // later on has to come through PlayerDataManager instead.
        StoreSave(dataFolder, ReturningPlayerSave(coins, gems, 5));
        Launch();
        OpenGarage();
    }

    void OpenGarage() {
        // ASSERT_TRUE returns from this helper alone, which is why it is void. The test that
        // called it carries on with its next line.
        ASSERT_TRUE(AwaitScene("MainMenu"));
        TapWhenReady("Start");
        TapWhenReady("Garage");
        game->Run(kSettle);
    }

    // Waits for the button, taps it and lets the panels come to rest. A test that has to look at
    // the frames right after a tap calls TapWhenReady itself, because this one skips past them.
    void Tap(std::string_view button) {
        TapWhenReady(button);
        game->Run(kSettle);
    }

    static int Coins() { return PlayerResourcesController::GetResourcesValueByID("Coins"); }
    // Searches the save on each call, so after KillAndLaunch it finds the car in the newly loaded
    // save. A reference taken before a relaunch should not be carried over it.
    static CarData& Skerry() { return *SaveDataManager::SaveData().cars.FindBy(&CarData::carName, "Skerry"); }
    static const CarDataScriptableObject& SkerryData() {
        return *assets::Load<CarDataScriptableObject>("cars/skerry/car");
    }
    // Reads the shipped catalogue, where price and currency are kept. Whether the player has the
    // part is in the save and is answered by Owns.
    static const CarBodyCustomizeDataElement& Part(std::string_view name) {
        return *SkerryData().carBodyCustomizeData->allParts.FindBy(&CarBodyCustomizeDataElement::partName, name);
    }
    static const CarPaintDataElement& Paint(std::string_view name) {
        return *SkerryData().carPaintData->listOfCarPaintData.FindBy(&CarPaintDataElement::partPaint, name);
    }
    // Looks at the purchased flag, not at the selected one: a part can be owned without being
    // fitted.
    static bool Owns(std::string_view part) {
        return Skerry()
            .carBodyCustomizeData.allParts.FindBy(&CarPartCustomizeDataDataInfoSaveData::partName, part)
            ->isThisPartPurchased;
    }
    // Asked of the spawner on each call, because NextCar and PreviousCar change which car is on
    // the turntable.
    static CarViewController& ShownKit() {
        return *CarSpawnerGarageSelection::Instance()->garageCar->Get<CarViewController>();
    }
    // Compares the end of the object's name, so an object whose name has something in front of the
    // part's name still matches. The object must also be switched on.
    static bool Shows(const List<Ref<SceneObject>>& parts, std::string_view part) {
        return std::ranges::any_of(
            parts, [part](const Ref<SceneObject>& each) { return each->IsActiveSelf() && each->name.ends_with(part); });
    }
    bool OnScreen(std::string_view text) const { return game->ReadScreen().Shows(text); }
    /// The paints whose swatches are ticked, or the kit parts whose buttons say FITTED.
    static std::set<std::string> MarkedOnTheCar(bool paints) {
        // A set is returned so that a caller can compare the whole of it: a second marked item
        // fails the check just as a missing one does.
        std::set<std::string> marked;
        for (const Ref<BodyCustomizeUIButton>& part : FindAll<BodyCustomizeUIButton>()) {
            // With paints asked for, this loop ends at its first button and the next one does the
            // work. Otherwise the next loop's condition rejects all swatches.
            if (paints) break;
            const List<Ref<Label>> words = part->Owner().GetAllInChildren<Label>();
            if (words.Find([](const Ref<Label>& word) { return word->text == "FITTED"; })) {
                marked.insert(part->buttonData->partName);
            }
        }
        for (const Ref<CarPaintButtonUI>& swatch : FindAll<CarPaintButtonUI>()) {
            if (paints && swatch->Owner().GetTransform().FindChild("OnCar")->Owner().IsActiveSelf()) {
                marked.insert(swatch->elementData->partPaint);
            }
        }
        return marked;
    }
    // Reads the selected flag, so it tells which paint is on the car. A paint can be marked
    // purchased without being selected.
    static bool Wears(std::string_view paint) {
        return Skerry()
            .carPaintCustomizeData.FindBy(&CarPaintCustomizeDataDataInfoSaveData::paintName, paint)
            ->isThisPaintSelected;
    }
};

TEST_F(GarageTest, WhatIsBoughtIsPaidForOnceKeptThroughACrashAndDrivenInTheCity) {
    LaunchWithPurse(0);
    CarUpgradesScriptableObjects& table = *SkerryData().carUpgrades;
    // Entry 0 is the price of going from level 0 to level 1. It is cut to whole coins here, since
    // the purse is counted in int.
    const int turbo = TruncateToInt(table.carTurbine.carPartUpgrade[0].Price);
    const int wing = Part("Spoiler_Wing").value;
    const int lip = Part("Spoiler_Lip").value;
    const int chalk = Paint("Chalk").value;
    // Pays for the turbo, the lip and the paint with 10 coins over. After the turbo, lip + chalk +
    // 10 remain, which must be less than the wing costs for the refusal below to happen.
    const int purse = turbo + lip + chalk + 10;
    ASSERT_LT(purse - turbo, wing) << "the wing must be out of reach after the turbo";
    // The sum depends on the catalogue's prices, so the save starts with an empty purse and the
    // coins are added after the launch.
    PlayerDataManager::AddResources("Coins", purse);

    Tap("Tune");
    Tap("TURBO");
    ASSERT_TRUE(game->ReadScreen().Shows(std::to_string(turbo)));
    const float restingHeight = CarSpawnerGarageSelection::Instance()->garageCar->GetTransform().Position().y;
    // Tap would run on for kSettle, and the car would be back at rest before its height could be
    // read. A single step after the purchase catches it at the top.
    TapWhenReady("BuyUpgrade");
    game->Step();
    EXPECT_NEAR(CarSpawnerGarageSelection::Instance()->garageCar->GetTransform().Position().y - restingHeight,
                CarSpawnerGarageSelection::kPumpHeight, 0.02f)
        << "the upgrade lifts the car";
    game->Run(kSettle);
    EXPECT_NEAR(CarSpawnerGarageSelection::Instance()->garageCar->GetTransform().Position().y, restingHeight, 0.01f)
        << "and its springs bring it down again";
    EXPECT_EQ(Coins(), purse - turbo);
    EXPECT_EQ(Skerry().GetCarPartValue<Turbine>(), 1);

    Tap("BodyTab");
    Tap("Spoiler");
    Tap("Spoiler_Wing");
    Tap("BuyPart");
    EXPECT_EQ(Coins(), purse - turbo) << "too dear, and nothing is taken";
    EXPECT_FALSE(Owns("Spoiler_Wing"));
    // The lip is tried straight after the refused wing, so this also shows that a refusal does not
    // block the next purchase.
    Tap("Spoiler_Lip");
    Tap("BuyPart");
    EXPECT_TRUE(Owns("Spoiler_Lip"));

    Tap("PaintTab");
    Tap("Chalk");
    Tap("BuyPaint");
    // Buying a paint also puts it on the car, so the selected flag is enough to prove the
    // purchase.
    EXPECT_TRUE(Wears("Chalk"));
    EXPECT_EQ(Coins(), purse - turbo - lip - chalk);

    // Killed without a word: what was paid for was stored with the payment.
    KillAndLaunch();
    OpenGarage();
    // These helpers look everything up again, so the values come from the relaunched game and not
    // from memory left by the first run.
    EXPECT_EQ(Coins(), purse - turbo - lip - chalk);
    EXPECT_EQ(Skerry().GetCarPartValue<Turbine>(), 1);
    EXPECT_TRUE(Owns("Spoiler_Lip"));
    EXPECT_TRUE(Wears("Chalk"));

    Tap("Drive");
    ASSERT_TRUE(AwaitScene("NightCity"));
    // A loaded scene does not yet mean a registered player car, so the car gets a wait of its own
    // before it is dereferenced.
    ASSERT_TRUE(game->RunUntil([] { return static_cast<bool>(VehicleRegistry::Get().activePlayerVehicle); }, 20.0f));
    game->Run(kSettle);
    CarController& car = *VehicleRegistry::Get().activePlayerVehicle;
    CarUpgradesScriptableObjects& driven = *SkerryData().carUpgrades;
    // The turbine is the one part that was upgraded, at level 1, so the car's top speed has to be
    // the base speed plus that single gain.
    EXPECT_FLOAT_EQ(car.maxspeed, driven.carBaseSpeed + driven.carTurbine.GetUpgradesSpeed(1));
    // Without this, a turbine that gives no speed would let the check above pass even if upgrades
    // never reached the driven car.
    EXPECT_GT(driven.carTurbine.GetUpgradesSpeed(1), 0.0f);
    const CarViewController& kit = *car.Get<CarViewController>();
    // Goes through the whole list, so it fails both when the lip is off and when another spoiler
    // is on with it.
    for (const Ref<SceneObject>& spoiler : kit.Spoiler) {
        EXPECT_EQ(spoiler->IsActive(), spoiler->name.ends_with("Spoiler_Lip")) << spoiler->name;
    }
    const Ref<SceneObject> shell = car.Get<CarColorViewController>()->bodyParts.First();
    // Compares the colour on the driven car's first body part with the catalogue's, which proves
    // that the paint was applied and not merely saved.
    EXPECT_EQ(shell->Get<Renderer>()->materials.front()->color, Paint("Chalk").color);
    EXPECT_EQ(Coins(), purse - turbo - lip - chalk);
}

TEST_F(GarageTest, APurseOfExactlyThePriceBuysAndALevelFiveShowsMaxedUntilAnotherPartIsChosen) {
    LaunchWithPurse(0);
    CarUpgradesScriptableObjects& table = *SkerryData().carUpgrades;
    // Raises the turbine without paying, to one level below the maximum. The last level is bought
    // at index kMaxPartLevel - 1, because entry n holds the price of going from level n to n + 1.
    for (int level = 0; level < kMaxPartLevel - 1; ++level) Skerry().IncreaseThisPart<Turbine>();
    const int last = TruncateToInt(table.carTurbine.carPartUpgrade[kMaxPartLevel - 1].Price);
    PlayerDataManager::AddResources("Coins", last);
    std::string heard;
    // Builds a handler that ignores whatever arguments its event sends and appends its word to
    // heard. The finished string therefore records both which events fired and in what order.
    const auto hear = [&heard](const char* word) { return [&heard, word](auto&&...) { heard += word; }; };
    // These subscriptions are declared after heard, so they are destroyed before the string that
    // their handlers write to.
    const Subscription hearingPumpTheCar = GamePlayStoreManager::PumpTheCar.Subscribe(hear("pump "));
    const Subscription hearingBuySuccess = GamePlayStoreManager::OnBuySuccess.Subscribe(hear("paid "));
    const Subscription hearingButtonBuy = UpgradeButtonUIELement::OnButtonBuy.Subscribe(hear("level "));
    const Subscription hearingAfterBuy = UpgradeButtonUIELement::OnAfterBuy.Subscribe(hear("bought "));
    const Subscription hearingUpgradeButtonSFX = GamePlayStoreManager::OnUpgradeButtonSFX.Subscribe(hear("wrench "));

    Tap("Tune");
    Tap("TURBO");
    Tap("BuyUpgrade");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Skerry().GetCarPartValue<Turbine>(), kMaxPartLevel);
    // One comparison checks the order of the events, that none came twice, and that the wrench
    // stayed silent.
    EXPECT_EQ(heard, "pump paid level bought ") << "no wrench for the last level";
    EXPECT_TRUE(OnScreen("Maxed"));
    EXPECT_TRUE(OnScreen("MAX"));
    EXPECT_FALSE(OnScreen("COINS"));

    // Moving to a part that is not maxed has to undo what the maxed one did to the panel: the
    // price and the currency label must return.
    Tap("CHIP TUNE");
    EXPECT_TRUE(OnScreen(std::to_string(TruncateToInt(table.carChipTuning.carPartUpgrade[0].Price))));
    EXPECT_TRUE(OnScreen("COINS")) << "the cash label comes back";
    Tap("BuyUpgrade");
    EXPECT_EQ(Coins(), 0) << "nothing left to pay with";
    EXPECT_EQ(Skerry().GetCarPartValue<ChipTuning>(), 0);
}

TEST_F(GarageTest, TheUpgradeButtonIsDimmedWithItsPriceInRedWhileThePurseFallsShortAndATapStillSaysSo) {
    LaunchWithPurse(0);
    const CarUpgradesScriptableObjects& table = *SkerryData().carUpgrades;
    const int turbo = TruncateToInt(table.carTurbine.carPartUpgrade[0].Price);
    // Maxed in advance, so the end of the test has a part with nothing left to buy. It costs no
    // coins, as it does not go through the store.
    for (int level = 0; level < kMaxPartLevel; ++level) Skerry().IncreaseThisPart<ChipTuning>();
    int refusals = 0;
    const Subscription hearingBuyFail =
        GamePlayStoreManager::OnBuyFail.Subscribe([&refusals](auto&&...) { ++refusals; });
    Tap("Tune");
    Tap("TURBO");
    const UpgradeComponantUIElement& panel = *GamePlayStoreManager::Instance()->upgradeButton;
    const List<Ref<Label>> words = ui::ContentOf(*panel.Get<Button>()).GetAllInChildren<Label>();
    // Found by its text, so the search has to happen while the label reads UPGRADE. The reference
    // is kept and its colour read again at each later check.
    const Label& word = **words.Find([](const Ref<Label>& label) { return label->text == "UPGRADE"; });
    // Checks the price's colour and the word's colour together, as they are at the moment of the
    // call.
    const auto looks = [&](Color price, Color words) {
        EXPECT_EQ(panel.upgradeValueText->color, price);
        EXPECT_EQ(word.color, words);
    };

    looks(ui::kBad, ui::kMuted);
    game->Shot(testing::TempDir() + "upgrade_too_dear.png");
    Tap("BuyUpgrade");
    EXPECT_EQ(refusals, 1) << "the tap still reaches the store, which makes the coin counter flash";
    EXPECT_EQ(Skerry().GetCarPartValue<Turbine>(), 0);
    looks(ui::kBad, ui::kMuted);

    // Coins won elsewhere light it up where it stands.
    PlayerDataManager::AddResources("Coins", turbo);
    // A single frame, with no tap in between: the button has to notice the fuller purse by itself.
    game->Step();
    looks(ui::kInk, ui::kInk);
    game->Shot(testing::TempDir() + "upgrade_affordable.png");
    Tap("BuyUpgrade");
    EXPECT_EQ(Skerry().GetCarPartValue<Turbine>(), 1);
    EXPECT_EQ(refusals, 1);
    // The purse held exactly the first level's price and is empty again, so the button must go
    // straight back to dimmed for level 2.
    looks(ui::kBad, ui::kMuted);

    // A maxed part has nothing to buy, whatever the purse: dimmed, but not priced in red.
    PlayerDataManager::AddResources("Coins", 1'000'000);
    Tap("CHIP TUNE");
    ASSERT_TRUE(OnScreen("Maxed"));
    looks(ui::kMuted, ui::kMuted);
}

// Both buy buttons of the customisation screen, in each currency: dimmed with the price in red until the purse covers
// it, lit the moment it does, and gone once the choice is owned.
TEST_F(GarageTest, BuyPartAndBuyPaintAreDimmedWithTheirPriceInRedWhileThePurseFallsShortInEitherCurrency) {
    struct Choice {
        const char* tab;
        const char* category;  ///< Null on the paint tab.
        const char* name;
        const char* buy;
        const char* onTheCar;  ///< Marked so until the choice is bought.
    };
    // The order matters, as the rows share one car. Spoiler_Race expects the lip bought in the row
    // before it to be fitted, and Amethyst expects Chalk in the same way.
    const Choice choices[] = {
        {"BodyTab", "Spoiler", "Spoiler_Lip", "BuyPart", "Spoiler_Stock"},
        {"BodyTab", "Spoiler", "Spoiler_Race", "BuyPart", "Spoiler_Lip"},
        {"PaintTab", nullptr, "Chalk", "BuyPaint", "Tangerine"},
        {"PaintTab", nullptr, "Amethyst", "BuyPaint", "Chalk"},
    };
    LaunchWithPurse(0);
    int refusals = 0;
    const auto refused = [&refusals](auto&&...) { ++refusals; };
    const Subscription hearingFailBuy = BodyCustomizeManager::OnFailBuy.Subscribe(refused);
    const Subscription hearingFailBuy2 = CarPaintController::OnFailBuy.Subscribe(refused);
    Tap("Tune");

    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.name);
        // A null category marks a paint row. The flag then decides which catalogue, which
        // ownership check and which marks are used below.
        const bool paint = choice.category == nullptr;
        // Both branches give a pair of currency and price, so the rest of the loop can treat parts
        // and paints alike.
        const auto [currency, price] = paint ? std::pair(Paint(choice.name).playerResources, Paint(choice.name).value)
                                             : std::pair(Part(choice.name).playerResources, Part(choice.name).value);
        const bool gems = currency == PlayerResourcesName::Gems;
        // For a paint, being worn stands for being bought, since the purchase selects it. A part
        // is checked by its purchased flag.
        const auto owned = [&] { return paint ? Wears(choice.name) : Owns(choice.name); };
        Tap(choice.tab);
        if (!paint) Tap(choice.category);
        Tap(choice.name);

        const SceneObject& content = ui::ContentOf(*FindNamed(choice.buy)->Get<Button>());
        const List<Ref<Label>> labels = content.GetAllInChildren<Label>();
        // Returns a reference, so it cannot report a missing label by returning null. It throws
        // instead, and the test fails with the text that was sought.
        const auto label = [&](const std::string& text) -> const Label& {
            const auto found = labels.Find([&](const Ref<Label>& each) { return each->text == text; });
            if (!found) throw std::runtime_error("no " + text + " on the button");
            return **found;
        };
        // Both labels are looked up while the unbought choice is on the button. The references
        // then follow their colours through the refusal and the top-up.
        const Label& figure = label(std::to_string(price));
        const Label& word = label(paint ? "BUY PAINT" : "BUY PART");
        // Reads whether a named emblem is switched on. Checking both emblems catches a button that
        // shows the two currencies at once, or neither.
        const auto emblem = [&](const char* name) {
            return content.GetTransform().FindChild(name)->Owner().IsActiveSelf();
        };
        EXPECT_EQ(emblem("GemsEmblem"), gems);
        EXPECT_EQ(emblem("CoinsEmblem"), !gems);
        const auto looks = [&](Color price, Color words) {
            EXPECT_EQ(figure.color, price);
            EXPECT_EQ(word.color, words);
        };

        // What the car has stays marked while another is tried on.
        EXPECT_EQ(MarkedOnTheCar(paint), std::set<std::string>{choice.onTheCar});
        EXPECT_FALSE(OnScreen("ON YOUR CAR"));
        looks(ui::kBad, ui::kMuted);
        game->Shot(testing::TempDir() + choice.name + "_too_dear.png");
        // The counter runs on through all the rows, so each row compares with its own starting
        // value. It must rise by one at the refusal and stay there after the purchase.
        const int before = refusals;
        Tap(choice.buy);
        EXPECT_EQ(refusals, before + 1) << "the tap still reaches the purchase, which makes the counter flash";
        EXPECT_FALSE(owned());
        looks(ui::kBad, ui::kMuted);

        // Adds exactly the price in the choice's own currency. The purchase then spends it all, so
        // the next row starts short again.
        PlayerDataManager::AddResources(gems ? "Gems" : "Coins", price);
        game->Step();
        looks(ui::kInk, ui::kInk);
        game->Shot(testing::TempDir() + choice.name + "_affordable.png");
        Tap(choice.buy);
        EXPECT_TRUE(owned());
        EXPECT_EQ(refusals, before + 1);
        EXPECT_FALSE(game->ReadScreen().HasButton(choice.buy)) << "an owned choice is not for sale";
        // The mark has moved to the bought choice and left the one in onTheCar, as the set may
        // hold a single name.
        EXPECT_EQ(MarkedOnTheCar(paint), std::set<std::string>{choice.name});
        EXPECT_EQ(OnScreen("ON YOUR CAR"), paint) << "the paint's name is on the sheet, and says so";
        game->Shot(testing::TempDir() + choice.name + "_owned.png");
    }
}

TEST_F(GarageTest, AChoiceOfPartIsForgottenWithItsCarAndTheStabilisersReadTheShownCar) {
    LaunchWithPurse(5000);
    Tap("Tune");
    Tap("STABILISERS");
    Tap("BuyUpgrade");
    EXPECT_EQ(Skerry().GetCarPartValue<Stabilizers>(), 1);
    Tap("Back");
    Tap("NextCar");
    // Going one car on and one back returns to the same car, so what is tested is whether the
    // earlier choice of part was forgotten, not whether the car differs.
    Tap("PreviousCar");
    const int before = Coins();
    // The event is raised directly, as if the upgrade button had been pressed with no part chosen
    // since the return.
    MainMenu_UIGaragePanelHandler::OnUpgradeButton.Raise();
    EXPECT_EQ(Coins(), before) << "a press after a change of car buys nothing";
    EXPECT_FALSE(GamePlayStoreManager::Instance()->TempValue);
}

TEST_F(GarageTest, ALockedCarShowsWhyAndTheWayHomeBringsBackTheOwnedOne) {
    LaunchWithPurse(0);
    // A copy of the id, so it can still be compared after the carousel has been moved.
    const std::string own = SaveDataManager::SaveData().currentCarGUID;
    // Back from the first car, round past the end of the catalogue to the last car that a tier unlocks.
    const std::vector<std::string> cars = ShippedList("cars/container", "gamePlayCarsCollection");
    // Finds a car's data by its name. The result of the search is dereferenced, so the name must
    // belong to a loaded car.
    const auto data = [](const std::string& name) {
        const auto all = assets::LoadAll<CarDataScriptableObject>();
        return *std::find_if(all.begin(), all.end(), [&](const auto& car) { return car->carName == name; });
    };
    // Counts places from the end of the catalogue: 1 is the last car. With 6 cars, if the last is
    // not unlocked by a tier but the fifth is, back becomes 2, and two presses of PreviousCar from
    // the first car reach index 4.
    int back = 1;
    while (back < static_cast<int>(cars.size()) &&
           data(cars[cars.size() - back])->howToUnlockThis != HowToUnlockEnum::Tier)
        ++back;
    const auto byTier = data(cars[cars.size() - back]);
    // The search also stops when it runs out of cars, so its result has to be checked before the
    // presses rely on it.
    ASSERT_EQ(byTier->howToUnlockThis, HowToUnlockEnum::Tier) << "no car is unlocked by a tier";
    for (int press = 0; press < back; ++press) Tap("PreviousCar");
    EXPECT_TRUE(OnScreen(ToUpper(byTier->carName))) << "the first wraps to the last";
    EXPECT_TRUE(OnScreen(fmt::format("FINISH TIER {}", byTier->valueToUnlock)));
    EXPECT_FALSE(game->ReadScreen().HasButton("Tune"));
    EXPECT_FALSE(game->ReadScreen().HasButton("Drive"));
    // Looking at a locked car must not make it the current one.
    EXPECT_EQ(SaveDataManager::SaveData().currentCarGUID, own);
    // Blacked out whole, wheels too: the rims hang on their hubs, away from the body.
    const CarController& locked = *CarSpawnerGarageSelection::Instance()->garageCar;
    // The materials are compared with this one by pointer, so a merely similar black material
    // would not pass.
    const MaterialPtr black = locked.Get<ChangeMaterialForLockedCar>()->lockedMaterial;
    int rims = 0;
    for (const Ref<Renderer>& renderer : locked.Owner().GetAllInChildren<Renderer>()) {
        // Other renderers on the car are passed over; the body's shell and the wheels' rims are
        // the ones that must carry the locked material.
        if (renderer->Owner().name != "Rim" && renderer->Owner().name != "Shell") continue;
        rims += renderer->Owner().name == "Rim" ? 1 : 0;
        for (const MaterialPtr& material : renderer->materials) EXPECT_EQ(material, black) << renderer->Owner().name;
    }
    // Makes sure that the loop really met the wheels. Without the count, a car whose rims were not
    // found would pass.
    EXPECT_EQ(rims, 4);
    // One press more than was made going back: with back at 1, the first press returns to the
    // first car and the second press reaches cars[1].
    for (int press = 0; press <= back; ++press) Tap("NextCar");
    EXPECT_TRUE(OnScreen(fmt::format("REACH LEVEL {}", data(cars[1])->valueToUnlock))) << "the second car";
    Tap("Home");
    // The turntable was left on a locked car, so this shows that going home put the owned one back
    // by comparing car ids.
    EXPECT_EQ(CarInfo::DataOf(Template::Named("Skerry Garage")).carIDgUID,
              CarSpawnerGarageSelection::Instance()->garageCar->Get<CarInfo>()->carData->carIDgUID);
    Tap("Garage");
    EXPECT_TRUE(game->ReadScreen().HasButton("Tune")) << "an owned car can be tuned again";
    EXPECT_TRUE(OnScreen("SKERRY"));
}

TEST_F(GarageTest, TheDriveButtonTakesNoTapsWhileItSlidesAway) {
    LaunchWithPurse(0);
    // Each way out of the carousel takes its bar of buttons with it: a second thumb on DRIVE does nothing meanwhile.
    for (const char* away : {"Tune", "Home"}) {
        // Not Tap, which would wait until the bar had gone. The frames checked here are the ones
        // in which it is still sliding.
        TapWhenReady(away);
        game->Press("Return");  // Its key, as well.
        for (int frame = 0; frame < 6; ++frame) {
            // The driver throws when the named button cannot be tapped, so the exception is the
            // proof that DRIVE takes nothing in this frame.
            EXPECT_THROW(game->Tap("Drive"), DriverError) << away << ", frame " << frame;
            game->Step();
        }
        game->Run(kSettle);
        // Checked after the slide has ended, so a drive started late by the key press would show
        // up here as well.
        EXPECT_EQ(game->LoadedScenes().Last(), "MainMenu") << "no drive began after " << away;
        // Tune is left by Back, and the home screen by Garage. The name is wrapped in a
        // string_view because comparing two char pointers would compare addresses.
        TapWhenReady(std::string_view(away) == "Tune" ? "Back" : "Garage");
        game->Run(kSettle);
    }
    // Once the bar is back, it drives.
    TapWhenReady("Drive");
    EXPECT_TRUE(AwaitScene("NightCity"));
}

TEST_F(GarageTest, ACarWonAsARewardIsRevealedOnceWithASound) {
    LaunchWithPurse(0);
    CarData& saloon = *SaveDataManager::SaveData().cars.FindBy(&CarData::carName, "Halyard");
    // Set directly in the save, so the car is owned without having been through a purchase, and
    // the carousel meets it for the first time below.
    saloon.isPurchased = true;
    // Won in a paint other than its own, which the reveal must end on.
    for (const auto& paint : saloon.carPaintCustomizeData) paint->isThisPaintSelected = false;
    // All the other paints were deselected just before, so this is the one selected paint and the
    // colour expected at the end is unambiguous.
    saloon.carPaintCustomizeData[2]->isThisPaintSelected = true;
    int sounds = 0;
    const Subscription hearingCarUnlockSound =
        MainMenu_UIGaragePanelHandler::OnCarUnlockSound.Subscribe([&sounds] { ++sounds; });
    // The first visit should play the reveal and the second should not. The colour has to be right
    // on both.
    for (int visit = 0; visit < 2; ++visit) {
        Tap("NextCar");
        EXPECT_TRUE(OnScreen("HALYARD"));
        EXPECT_TRUE(game->ReadScreen().HasButton("Drive"));
        // Lets the reveal finish first, because the body's colour is not settled until then.
        game->Run(ChangeMaterialForLockedCar::kRevealTime);
        const CarColorViewController& paint =
            *CarSpawnerGarageSelection::Instance()->garageCar->Get<CarColorViewController>();
        EXPECT_EQ(paint.bodyParts.First()->Get<Renderer>()->materials.front()->color,
                  saloon.carPaintCustomizeData[2]->color);
        Tap("PreviousCar");
    }
    EXPECT_EQ(sounds, 1);
}

TEST_F(GarageTest, ABoughtPaintIsTheOnlyOneOwnedAndAPaintTheSaveForgotIsNotSold) {
    LaunchWithPurse(3000);
    Tap("Tune");
    Tap("PaintTab");
    Tap("Tangerine");
    EXPECT_FALSE(game->ReadScreen().HasButton("BuyPaint")) << "the car's own paint is not for sale";
    Tap("Graphite");
    Tap("BuyPaint");
    EXPECT_TRUE(Wears("Graphite"));
    // Buying Graphite takes Tangerine out of the owned paints, which is why Tangerine gets a buy
    // button again below.
    EXPECT_FALSE(Skerry()
                     .carPaintCustomizeData.FindBy(&CarPaintCustomizeDataDataInfoSaveData::paintName, "Tangerine")
                     ->isThisPaintPurchased);
    Tap("Tangerine");
    EXPECT_TRUE(game->ReadScreen().HasButton("BuyPaint")) << "given up by the purchase";

    // Removes the paint from the save while the catalogue still lists it, so its swatch can still
    // be tapped. The purchase must then take no coins and leave the worn paint alone.
    Skerry().carPaintCustomizeData.RemoveIf([](const auto& paint) { return paint->paintName == "Pine"; });
    const int before = Coins();
    Tap("Pine");
    TapWhenReady("BuyPaint");
    game->Run(kSettle);
    EXPECT_EQ(Coins(), before);
    EXPECT_TRUE(Wears("Graphite"));
}

TEST_F(GarageTest, APreviewIsDroppedWithThePanelAndAFittingOutlivesAChangeOfCar) {
    LaunchWithPurse(3000);
    Tap("Tune");
    Tap("BodyTab");
    Tap("Spoiler");
    Tap("Spoiler_Race");
    EXPECT_TRUE(Shows(ShownKit().Spoiler, "Spoiler_Race")) << "shown before it is bought";
    // Leaving the panel without buying has to put the saved part back on the model, not just close
    // the screen.
    Tap("Back");
    EXPECT_TRUE(Shows(ShownKit().Spoiler, "Spoiler_Stock"));
    EXPECT_FALSE(Owns("Spoiler_Race"));

    Tap("Tune");
    Tap("BodyTab");
    Tap("Spoiler");
    Tap("Spoiler_Lip");
    Tap("BuyPart");
    // The tab fills itself anew for a car while it still shows spoilers.
    FindFirst<BodyCustomizePartsUIController>()->SetUp(const_cast<CarDataScriptableObject&>(SkerryData()));
    Tap("Back");
    Tap("NextCar");
    Tap("PreviousCar");
    // This is the save's list of spoilers, separate from allParts, and its selected flag records
    // what is fitted. It must have come through the tab being filled again.
    const auto& fitted = Skerry().carBodyCustomizeData.spoiler;
    EXPECT_TRUE(fitted.FindBy(&CarPartCustomizeDataDataInfoSaveData::partName, "Spoiler_Lip")->isThisPartSelected)
        << "a list of front bumpers fits none of them as a spoiler";
    EXPECT_TRUE(Shows(ShownKit().Spoiler, "Spoiler_Lip"));
    EXPECT_TRUE(Shows(ShownKit().FrontBumber, "FrontBumper_Stock"));

    // Both entries go for different reasons: without SideSkirt_Race the purchase has nothing to
    // mark as owned, and without SideSkirt_Stock there is no stock part to return to when the
    // preview is dropped.
    Skerry().carBodyCustomizeData.allParts.RemoveIf(
        [](const auto& part) { return part->partName == "SideSkirt_Race" || part->partName == "SideSkirt_Stock"; });
    const int before = Coins();
    Tap("Tune");
    Tap("BodyTab");
    Tap("SideSkirts");
    Tap("SideSkirt_Race");
    TapWhenReady("BuyPart");
    game->Run(kSettle);
    EXPECT_EQ(Coins(), before) << "a part the save forgot is not sold";
    Tap("Back");
    EXPECT_FALSE(Shows(ShownKit().SideSkirt, "SideSkirt_Stock")) << "nor is a forgotten part fitted";
}

TEST_F(GarageTest, TheBarsShowTheCarAtItsLevelsAndPreviewEveryPartOneLevelHigher) {
    LaunchWithPurse(0);
    CarUpgradesScriptableObjects& table = *SkerryData().carUpgrades;
    // Gives the car one level before the bars are read, so that they are checked for a car that is
    // not wholly at level 0.
    Skerry().IncreaseThisPart<Clutch>();
    Tap("Tune");
    const MaxSpeedStatsUI& speed = *FindFirst<MaxSpeedStatsUI>();
    const AccelerationStatsUI& acceleration = *FindFirst<AccelerationStatsUI>();
    const RatingStatsUI& rating = *FindFirst<RatingStatsUI>();
    // The expected fill of a bar: base plus gains, held between 0 and the car's own maximum, over
    // the bar's full scale. With base 100, gain 20, maximum 150 and scale 200 it gives 0.6; a gain
    // of 70 is cut to 150 and gives 0.75. The stat argument serves just to pick the type for Gain,
    // and extra adds levels for the preview.
    const auto normalised = [&](auto stat, float base, float max, float bar, int extra) {
        return Clamp(base + table.Gain<decltype(stat)>(Skerry(), extra), 0.0f, max) / bar;
    };
    const float speedNow = normalised(CarSpeed{}, table.carBaseSpeed, table.carMaxSpeed, speed.maxTotalSpeed, 0);
    EXPECT_FLOAT_EQ(speed.filledImages->fillAmount, speedNow);
    EXPECT_FLOAT_EQ(acceleration.filledImages->fillAmount,
                    normalised(CarAcceleration{}, table.carBaseAcceleration, table.carMaxAcceleration,
                               acceleration.maxTotalAcceleration, 0));
    // The overall rating is the mean of the four single ratings, hence the quarter.
    EXPECT_FLOAT_EQ(rating.fillAmount, 0.25f * (rating.maxTotalSpeed + rating.maxTotalAcces + rating.maxTotalPower +
                                                rating.maxTotalHandling));

    Tap("CLUTCH");
    // Every part counts a level higher, so the speed grows too, though the clutch gives none.
    EXPECT_FLOAT_EQ(speed.placeHoldersImages->fillAmount,
                    normalised(CarSpeed{}, table.carBaseSpeed, table.carMaxSpeed, speed.maxTotalSpeed, 1));
    // Shows that the preview really differs from the present value; equal numbers would otherwise
    // hide a preview that does nothing.
    EXPECT_GT(speed.placeHoldersImages->fillAmount, speedNow);
    Tap("Back");
    EXPECT_EQ(speed.placeHoldersImages->fillAmount, 0.0f) << "a change of panel drops the preview";
}

TEST_F(GarageTest, StepsThroughTheKitByHandWrapEachListAndSkipAnEmptyOne) {
    LaunchWithPurse(0);
    CarViewController& kit = ShownKit();
    const int spoilers = kit.Spoiler.Count();
    // Makes one call more than the list has entries, so with 4 spoilers there are 5 calls and the
    // last one has to wrap.
    for (int step = 0; step <= spoilers; ++step) kit.SetKitEnabled();
    EXPECT_TRUE(kit.Spoiler[0]->IsActiveSelf()) << "one past the last is the first again";
    // The same calls must leave exactly one front bumper on, neither none nor two at once.
    EXPECT_EQ(std::ranges::count_if(kit.FrontBumber, [](const auto& part) { return part->IsActiveSelf(); }), 1);
    kit.SetFullBodyKitEnabled();  // The model has no full kits.
    // Asking for a full kit turns the single parts off even though there is no kit to show in
    // their place.
    EXPECT_TRUE(std::ranges::none_of(kit.Spoiler, [](const auto& part) { return part->IsActiveSelf(); }));
    kit.ResetSelectedParts();
    EXPECT_TRUE(Shows(kit.Spoiler, "Spoiler_Stock"));
}

// Each part's button shows its part on the car on the turntable, and a change of category brings other pictures.
TEST_F(GarageTest, EveryKitButtonShowsAPictureOfItsPart) {
    LaunchWithPurse(0);
    Tap("Tune");
    Tap("BodyTab");
    // Gathers the textures of the buttons that stand for a part; a button without data is skipped.
    // The pointers are used just to tell pictures apart, and as a set they count a shared picture
    // once.
    const auto pictures = [] {
        std::set<const Texture*> shown;
        for (const Ref<KitPartPicture>& button : FindAll<KitPartPicture>()) {
            if (!button->part->buttonData) continue;
            EXPECT_TRUE(button->picture->texture) << button->part->buttonData->partName;
            shown.insert(button->picture->texture.get());
        }
        return shown;
    };
    const std::set<const Texture*> fronts = pictures();
    EXPECT_EQ(fronts.size(), 4u) << "one picture a part";
    Tap("Spoiler");
    const std::set<const Texture*> spoilers = pictures();
    EXPECT_EQ(spoilers.size(), 4u);
    // If a button had kept its picture after the change of category, the same texture would turn
    // up in both sets.
    EXPECT_TRUE(std::ranges::none_of(spoilers, [&](const Texture* each) { return fronts.contains(each); }));
}

/// What the player has of the Skerry and of each currency.
struct Holdings {
    int coins = 0;
    int gems = 0;
    std::map<std::string, int> levels;
    std::set<std::string> parts;
    std::set<std::string> paints;

    // Copies everything by value, so a snapshot taken before a tap stays as it was while the save
    // changes.
    static Holdings Now() {
        Holdings now{PlayerResourcesController::GetResourcesValueByID("Coins"),
                     PlayerResourcesController::GetResourcesValueByID("Gems")};
        CarData& car = *SaveDataManager::SaveData().cars.FindBy(&CarData::carName, "Skerry");
        for (const CarPartTable* part : car.carUpgrades->Tables()) {
            now.levels[std::string(part->PartName())] = car.GetCarPartValue(part->PartName());
        }
        for (const auto& part : car.carBodyCustomizeData.allParts) {
            // Unowned parts are left out, so a purchase appears as a name that is in the later
            // snapshot and missing from the earlier one.
            if (part->isThisPartPurchased) now.parts.insert(part->partName);
        }
        for (const auto& paint : car.carPaintCustomizeData) {
            if (paint->isThisPaintPurchased) now.paints.insert(paint->paintName);
        }
        return now;
    }
};

// Adds a seed to the garage fixture, so that one test body runs once for each value listed at the
// end.
class RandomGarageTaps : public GarageTest, public testing::WithParamInterface<uint64_t> {};

TEST_P(RandomGarageTaps, NeverTakeCoinsWithoutGivingAndNeverLockTheScreens) {
    constexpr int kTaps = 400;
    // A tap anywhere can still open the free-roam choice, so its two cities are left alone too.
    const std::set<std::string> leaving{"Drive",    "FreeRoam", "DayCity", "NightCity", "Highway",
                                        "Settings", "Valet",    "Daily",   "Weekly"};
    LaunchWithPurse(9000, 60);
    CarUpgradesScriptableObjects& table = *SkerryData().carUpgrades;
    // Seeded from the test's parameter, so the same numbers are drawn again when a seed is rerun.
    Rng random(GetParam());
    int purchases = 0;
    std::vector<std::string> trail;

    // Stops at the first failure, so the taps recorded in trail end with the one that broke a
    // rule.
    for (int tap = 0; tap < kTaps && !HasFailure(); ++tap) {
        const Holdings before = Holdings::Now();
        List<Driver::Control> buttons = game->ReadScreen().buttons;
        List<Vec2> waysOut;
        // The positions are noted before these buttons are removed from the list, since the free
        // taps further down need them in order to keep clear.
        for (const Driver::Control& button : buttons) {
            if (leaving.contains(button.name)) waysOut.Add(button.position);
        }
        buttons.RemoveIf([&](const Driver::Control& button) { return leaving.contains(button.name); });
        // About four taps in five go to a button. The rest, and any tap on a screen with no button
        // left in the list, go to a free point.
        if (random.Chance(0.8f) && !buttons.IsEmpty()) {
            const Driver::Control& chosen = buttons[random.Range(0, buttons.Count())];
            trail.push_back(chosen.name);
            game->Tap(chosen.position);
        } else {
            // Anywhere but on a button that leaves the garage.
            const auto onAWayOut = [&](Vec2 point) {
                // Each way out is covered by a box reaching 140 to either side and 48 up and down.
                // For a button at (640, 600), the point (700, 630) is inside, while (800, 600) is
                // 160 away and allowed.
                return std::ranges::any_of(waysOut, [point](Vec2 button) {
                    return std::abs(point.x - button.x) < 140.0f && std::abs(point.y - button.y) < 48.0f;
                });
            };
            // The ranges cover a screen of 1280 by 720. A point that falls on a way out is drawn
            // again until it is clear of them all.
            Vec2 anywhere(random.Range(0.0f, 1279.0f), random.Range(0.0f, 719.0f));
            while (onAWayOut(anywhere)) anywhere = {random.Range(0.0f, 1279.0f), random.Range(0.0f, 719.0f)};
            trail.push_back(fmt::format("({:.0f} {:.0f})", anywhere.x, anywhere.y));
            game->Tap(anywhere);
        }
        // The pause may be close to nothing, so the next tap can land while panels are still
        // moving.
        game->Run(random.Range(0.0f, 0.5f));
        const Holdings after = Holdings::Now();

        // What came, at its price in each currency.
        int coinsDue = 0;
        int gemsDue = 0;
        // Adds a price to the total of its own currency, so a part priced in gems but charged in
        // coins fails both comparisons below.
        const auto due = [&](PlayerResourcesName currency, int price) {
            (currency == PlayerResourcesName::Gems ? gemsDue : coinsDue) += price;
        };
        for (CarPartTable* part : table.Tables()) {
            const std::string name(part->PartName());
            // Adds up the levels gained by this tap: going from 1 to 3 would cost entries 1 and 2.
            // If nothing was gained the loop does not run and nothing is due.
            for (int level = before.levels.at(name); level < after.levels.at(name); ++level) {
                due(PlayerResourcesName::Coins, TruncateToInt(part->Levels()[level]->Price));
            }
        }
        for (const std::string& part : after.parts) {
            if (!before.parts.contains(part)) due(Part(part).playerResources, Part(part).value);
        }
        for (const std::string& paint : after.paints) {
            // Counts the paints that arrived and ignores those that went, because buying a paint
            // gives up the one before it.
            if (!before.paints.contains(paint)) due(Paint(paint).playerResources, Paint(paint).value);
        }
        // Must match exactly, so it catches coins taken for nothing, goods handed over without
        // payment, and coins that appear from nowhere.
        EXPECT_EQ(before.coins - after.coins, coinsDue) << "tap " << tap;
        EXPECT_EQ(before.gems - after.gems, gemsDue) << "tap " << tap;
        if (coinsDue + gemsDue > 0) ++purchases;
    }
    // If no tap had bought anything, the balance would have held at 0 throughout and proved
    // nothing.
    EXPECT_GT(purchases, 0) << "the taps should have bought something";

    // However it was left, the way home and back in is open: back to the carousel, and home. A tap while the panels
    // still move is dropped, so the player taps again.
    for (int attempt = 0; attempt < 20 && !game->ReadScreen().HasButton("Garage"); ++attempt) {
        const Driver::Screen screen = game->ReadScreen();
        // Tried in this order, with the first one on screen tapped and the screen read again for
        // the next attempt. Home comes before Back because it leads more directly to the screen
        // with the Garage button.
        for (const char* back : {"Home", "Back", "CloseMap", "Pause", "MainMenu", "Start"}) {
            if (!screen.HasButton(back)) continue;
            game->Tap(back);
            break;
        }
        game->Run(1.0f);
    }
    // On failure the message lists the last 20 taps at most. Taking the smaller of 20 and the
    // trail's size keeps the start from falling before the first entry.
    ASSERT_TRUE(game->ReadScreen().HasButton("Garage"))
        << fmt::format("stuck after {}", fmt::join(trail.end() - std::min<size_t>(trail.size(), 20), trail.end(), " "));
    Tap("Garage");
    Tap("Tune");
    // Seeing the TURBO button proves that the tuning screen still opens after all the random taps.
    EXPECT_TRUE(game->ReadScreen().HasButton("TURBO"));
}

// Three seeds give three separate tests. Adding a value adds another run of the whole sequence.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomGarageTaps, testing::Values(7, 21, 1999));

}  // namespace
