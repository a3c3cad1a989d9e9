// The design and resource events that AnalyticsManager sends for what the rest of the game announces.

#include "engine/assets/enum_name.hpp"
#include "engine/core/text.hpp"
#include "game/core/resources/player_resources_controller.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/garage/body_kit/body_customize_manager.hpp"
#include "game/garage/body_kit/body_customize_parts_ui_controller.hpp"
#include "game/garage/body_kit/body_kit_catalogue.hpp"
#include "game/garage/body_kit/body_kit_save_data.hpp"
#include "game/garage/carousel/garage_panel_handler.hpp"
#include "game/garage/paint/car_paint_controller.hpp"
#include "game/garage/paint/paint_catalogue.hpp"
#include "game/garage/tabs/category_buttons_handler.hpp"
#include "game/garage/upgrades/upgrade_button_ui_element.hpp"
#include "game/progression/daily/daily_reward.hpp"
#include "game/progression/reputation/level_up_reward.hpp"
#include "game/progression/reputation/rep_handler.hpp"
#include "game/progression/tiers/tier_handler.hpp"
#include "game/progression/weekly/weekly_challenge.hpp"
#include "game/progression/weekly/weekly_reward.hpp"
#include "game/services/analytics/analytics_manager.hpp"
#include "game/ui/framework/navigation/main_menu_buttons.hpp"
#include "game/ui/framework/navigation/ui_menus_manager.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "game/ui/hud/results/watch_ad_elements.hpp"
#include "game/ui/menus/daily/daily_reward_element.hpp"
#include "game/ui/menus/home/main_menu_home_menu_handler.hpp"
#include "game/ui/menus/launch/free_roam_level_button.hpp"
#include "game/ui/menus/weekly/weekly_reward_elements.hpp"
#include "kits/online/analytics.hpp"

#include <fmt/format.h>

namespace {

namespace analytics = online::analytics;

/// Logged, then sent.
void Send(const std::string& text) {
    // The text is the whole event: the service receives it exactly as logged. A changed word,
    // space or colon therefore makes a different event, and figures collected under the old text
    // do not carry over.
    Log::Info("{}", text);
    analytics::DesignEvent(text);
}

// Level and Tier read the save record at the moment of sending, so an event shows the progress as
// it stands when its handler runs. The level goes through ToText and is not truncated here, unlike
// in GameLevelDimension.
std::string Level() { return ToText(SaveDataManager::SaveData().reputationLevel); }
std::string Tier() { return std::to_string(SaveDataManager::SaveData().currentIndexPlayerTier); }
std::string Category(ShowBodyCategoryPart category) { return std::string(EnumName(category)); }

/// The kind of an encounter by the class of its definition, in the order in which they are told apart; empty for
/// any other class. Classes that a build lacks are simply never met.
std::string_view KindOf(const EncounterDataTypeBase& encounter, bool withDynamicChase) {
    // Each kind ends in " :" because the encounter's name is appended to it directly.
    // HandlingMinimapRoutes also relies on the word "Encounter" being in each of them, since it
    // cuts the text there.
    static constexpr std::pair<std::string_view, std::string_view> kKinds[] = {
        {"DriftEnounterDataType", "DriftEncounter :"},
        {"CameraEncounterDataType", "CameraEncounter :"},
        {"CheckPointEncounterDataType", "CheckPointEncounter :"},
        {"ChaseEncounterDataType", "ChaseEncounter :"},
        {"RaceEncounterDataType", "RaceEncounter :"},
        {"DynamicChaseDataType", "DynamicChaseEncounter :"},
    };
    // Compares the exact class name, so a class derived from one of those listed counts as another
    // class and gets no kind. Renaming a definition class means changing its row too.
    const std::string type = TypeName(typeid(encounter));
    for (const auto& [name, kind] : kKinds) {
        // Stops the search instead of skipping a row, which works because the dynamic chase is the
        // last one. A row added below it would be lost as well whenever withDynamicChase is false.
        if (name == "DynamicChaseDataType" && !withDynamicChase) break;
        if (type == name) return kind;
    }
    // Callers take the empty text as the sign to send nothing.
    return {};
}

/// The stem of an asset's file: the definition's own name.
std::string AssetName(const DataAsset& asset) {
    std::string_view path = asset.Path();
    // Without a slash, rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept. With
    // "Data/Races/Dock" the last slash is at 10, 11 characters go and "Dock" remains.
    path.remove_prefix(path.rfind('/') + 1);
    return std::string(path);
}

/// The button names that a tap reports; the others report nothing.
std::string_view ButtonName(MainMenuUIAction action) {
    // Spelled out rather than taken from the enumerators, because the reported names differ in
    // places: MultiPlayer is sent as "Multiplayer" and LongDistance as "HighWay". A new action
    // stays unreported until it gets a case here.
    switch (action) {
        case MainMenuUIAction::ShowValetLevels: return "ShowValetLevels";
        case MainMenuUIAction::ShowSettings: return "ShowSettings";
        case MainMenuUIAction::ShowUpgrade: return "ShowUpgrade";
        case MainMenuUIAction::ShowGarage: return "ShowGarage";
        case MainMenuUIAction::ShowSelectCars: return "ShowSelectCars";
        case MainMenuUIAction::StartFreeRoam: return "StartFreeRoam";
        case MainMenuUIAction::MultiPlayer: return "Multiplayer";
        case MainMenuUIAction::ChaseMood: return "ChaseMood";
        case MainMenuUIAction::LongDistance: return "HighWay";
        case MainMenuUIAction::WatchAdToUnlockCar: return "WatchAdToUnlockCar";
        case MainMenuUIAction::ShowLeaderBoard: return "ShowLeaderBoard";
        default: return {};
    }
}

}  // namespace

// Connects each announcement to the handler that words it. Several sources may share one handler,
// and then only the text they pass along can tell them apart.
void AnalyticsManager::OnEnable() {
    Listen(MainMenuButton::OnButtonClicked, &AnalyticsManager::HandleMainMenuButtonAction);
    Listen(UpgradeButtonUIELement::OnAfterBuy, &AnalyticsManager::HandlingBuyUpgrade);
    Listen(RepHandler::OnLevelUp, &AnalyticsManager::HandlingOnLevelUp);
    Listen(GaragePanelHandler::OnCarBuyNameByCoins, &AnalyticsManager::HandlingBuyCarByCoins);
    Listen(GaragePanelHandler::OnCarBuyNameByAds, &AnalyticsManager::HandlingBuyCarByAds);
    Listen(GaragePanelHandler::OnCarWatchAdsCarName, &AnalyticsManager::HandlingWatchAdCar);
    Listen(UIMenusManager::OnStartCarName, &AnalyticsManager::HandlingWhichCarStartWith);
    Listen(FreeRoamLevelButton::OnStartCarName, &AnalyticsManager::HandlingWhichCarStartWith);
    // The six result screens below send the same event, told apart by the source text each one
    // raises.
    Listen(EndResultWatchAdUIElement::OnAdsGiveDouble, &AnalyticsManager::HandlingDoubleCoins);
    Listen(RaceWatchAdUIElement::OnAdsGiveDouble, &AnalyticsManager::HandlingDoubleCoins);
    Listen(DriftWatchAdUIElement::OnAdsGiveDouble, &AnalyticsManager::HandlingDoubleCoins);
    Listen(CheckPointWatchAdUIElement::OnAdsGiveDouble, &AnalyticsManager::HandlingDoubleCoins);
    Listen(CameraWatchAdUIElement::OnAdsGiveDouble, &AnalyticsManager::HandlingDoubleCoins);
    Listen(ChaseWatchAdUIElement::OnAdsGiveDouble, &AnalyticsManager::HandlingDoubleCoins);
    Listen(FreeRoamLevelButton::OnSelectFreeRoamLevelName, &AnalyticsManager::HandlingWhichModeSelected);
    // A car unlocked by a daily, a weekly or a level-up reward gives the same event, without
    // naming which of them it was.
    Listen(CarsDailyRewards::OnCarUnlock, &AnalyticsManager::HandlingWhichCarUnlocked);
    Listen(WeeklyCarsRewards::OnCarUnlock, &AnalyticsManager::HandlingWhichCarUnlocked);
    Listen(CarLevelUpReward::OnCarUnlock, &AnalyticsManager::HandlingWhichCarUnlocked);
    Listen(DailyRewardElement::OnClaim, &AnalyticsManager::HandlingDailyRewardClaimed);
    Listen(MainMenu_HomeMenuHandler::OnDailyReward, &AnalyticsManager::HandlingDailyRewardsPanaleOpend);
    Listen(MainMenu_HomeMenuHandler::onFirstDay, &AnalyticsManager::HandlingDailyRewardsFirstTimeOpen);
    Listen(WeeklyRewardElement::OnClaim, &AnalyticsManager::HandlingWeeklyChallengeCompleted);
    Listen(MainMenu_HomeMenuHandler::OnWeeklyReward, &AnalyticsManager::HandlingWhenWeeklyOpend);
    Listen(MainMenu_HomeMenuHandler::onFirstWeek, &AnalyticsManager::HandlingWeeklyFirstOpen);
    Listen(WeeklyPrizeElement::OnClaim, &AnalyticsManager::HandlingWeeklyPrize);
    Listen(CategoryButtonsHandler::OnCategoryPartsSelected, &AnalyticsManager::HandlePartsButton);
    Listen(CategoryButtonsHandler::OnCategoryPaintSelected, &AnalyticsManager::HandlePaintButton);
    Listen(CarPaintController::OnColorPurchaseGA, &AnalyticsManager::HandlePaintPurchase);
    Listen(BodyCustomizePartsUIController::OnBodyPartSelected, &AnalyticsManager::HandlePartSelection);
    Listen(BodyCustomizePartsUIController::OnSpesicCarPartSelected, &AnalyticsManager::HandlePartSpesication);
    Listen(BodyCustomizeManager::onBuyPartGA, &AnalyticsManager::HandleBuyingPart);
    // Roadside and dynamic encounters have separate managers but share the handlers for start, win
    // and lose. Retry is listened to on EncounterControllersManager alone, which is why KindOf is
    // asked to leave out the dynamic chase there.
    Listen(EncounterControllersManager::OnEncounterAccept, &AnalyticsManager::HandlingEncounterStarts);
    Listen(DynamicEncounterControllersManager::OnDynamicEncounterAccept, &AnalyticsManager::HandlingEncounterStarts);
    Listen(EncounterControllersManager::OnEncounterSuccess, &AnalyticsManager::HandlingEncounterWins);
    Listen(DynamicEncounterControllersManager::OnDynamicEncounterSuccess, &AnalyticsManager::HandlingEncounterWins);
    Listen(EncounterControllersManager::OnEncounterFail, &AnalyticsManager::HandlingEncounterLose);
    Listen(DynamicEncounterControllersManager::OnDynamicEncounterFail, &AnalyticsManager::HandlingEncounterLose);
    Listen(EncounterControllersManager::OnEncounterRetry, &AnalyticsManager::HandlingEncounterRetry);
    Listen(MiniMapEnlargementHandler::OnOpenMiniMapEnlargment, &AnalyticsManager::HandlingMinimapClicked);
    Listen(MiniMapEnlargementHandler::OnRoutingGA, &AnalyticsManager::HandlingMinimapRoutes);
    Listen(TierHandler::OnNextTierGA, &AnalyticsManager::HandlingTieringUp);
    // These two go out as resource events rather than design events, so they bypass Send and are
    // not logged here.
    Listen(PlayerResourcesController::OnResourcesAdded, &AnalyticsManager::HandleResourcesAdded);
    Listen(PlayerResourcesController::OnResourcesConsumed, &AnalyticsManager::HandleResourcesConsumed);
}

void AnalyticsManager::HandleMainMenuButtonAction(const MainMenuUIAction& action) {
    const std::string_view name = ButtonName(action);
    // An action that ButtonName does not list ends here without an event. For LongDistance the
    // text is "ButtonClicked:HighWay".
    if (!name.empty()) Send("ButtonClicked:" + std::string(name));
}

// Identifies the upgrade by the name of the button's scene object followed by the button's class
// in brackets, so renaming that object changes the event.
void AnalyticsManager::HandlingBuyUpgrade(UpgradeButtonUIELement& button, const std::string& carName) {
    Send("BuyUpgrade:" + carName + ":" + button.Owner().name + " (" + TypeName(typeid(button)) + ")");
}

// The level is the text that the announcement carries, not the one in the save record that Level()
// reads.
void AnalyticsManager::HandlingOnLevelUp(const std::string& level) { Send("Level Up :" + level); }
void AnalyticsManager::HandlingBuyCarByCoins(const std::string& carName) { Send("BuyCar:" + carName + ":WithCoins"); }
// Differs from a purchase with coins only in the last field, so both kinds group under the same
// car.
void AnalyticsManager::HandlingBuyCarByAds(const std::string& carName) { Send("BuyCar:" + carName + ":WithAds"); }
void AnalyticsManager::HandlingWatchAdCar(const std::string& carName) { Send("WatchAdsCar:" + carName); }
// Serves both the menu's start and the free roam level button.
void AnalyticsManager::HandlingWhichCarStartWith(const std::string& carName) { Send("CarStartWith:" + carName); }
void AnalyticsManager::HandlingDoubleCoins(const std::string& source) { Send("Watch Rewards Ads By:" + source); }
void AnalyticsManager::HandlingWhichModeSelected(const std::string& levelName) { Send("Mode Selected :" + levelName); }
void AnalyticsManager::HandlingWhichCarUnlocked(const std::string& carName) { Send("Car Unlocked :" + carName); }

void AnalyticsManager::HandlingDailyRewardClaimed(DailyRewardBase& reward) {
    // The index is sent as the reward gives it, with nothing added: index 2 at level 5 reads
    // "Daily Rewards Claimed : Day 2: Level 5".
    Send("Daily Rewards Claimed : Day " + std::to_string(reward.GetDailyIndex()) + ": Level " + Level());
}

void AnalyticsManager::HandlingDailyRewardsPanaleOpend() { Send("Daily panel opend : Level " + Level()); }
// Has its own text, so a first opening can be counted apart from the openings reported above.
void AnalyticsManager::HandlingDailyRewardsFirstTimeOpen() { Send("Daily panel first time opend : level " + Level()); }

void AnalyticsManager::HandlingWeeklyChallengeCompleted(WeeklyChallengesBase& challenge) {
    // The name comes first and the completion value second, so each challenge keeps its own branch
    // and its values lie below it.
    Send("Weekly Challenges Completed :" + challenge.challengeName + ":" +
         std::to_string(challenge.challengeCompleatValue) + ": Level " + Level());
}

void AnalyticsManager::HandlingWhenWeeklyOpend() { Send("Weekly panel opend : Level " + Level()); }
void AnalyticsManager::HandlingWeeklyFirstOpen() { Send("Weekly first time opend : Level " + Level()); }

// Takes the same base type as a completed challenge, but sends only the name and the level,
// without the completion value.
void AnalyticsManager::HandlingWeeklyPrize(WeeklyChallengesBase& prize) {
    Send("Weekly prize collected : Prize name " + prize.challengeName + ": Level " + Level());
}

void AnalyticsManager::HandlePartsButton() { Send("Parts Selected : Level " + Level()); }
void AnalyticsManager::HandlePaintButton() { Send("Paint Selected : Level " + Level()); }

void AnalyticsManager::HandlePaintPurchase(const std::string& carObject, const CarPaintDataElement& paint) {
    const Color& c = paint.color;
    // Three fixed decimals keep the text stable: red 1, green 0.5, blue 0 and alpha 1 give
    // "RGBA(1.000, 0.500, 0.000, 1.000)". Colours that differ by less than the rounding share one
    // event.
    Send(fmt::format("Paint Purchased :{}:RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f}): Level {}", carObject, c.r, c.g, c.b,
                     c.a, Level()));
}

void AnalyticsManager::HandlePartSelection(ShowBodyCategoryPart category, const std::string& carName) {
    // Reports the category that was opened; the single part picked within it is reported by
    // HandlePartSpesication.
    Send("Part Selected : Car Name " + carName + ": part Selected " + Category(category) + ": Level " + Level());
}

void AnalyticsManager::HandlePartSpesication(const CarBodyCustomizeDataElement& part, const std::string& carName,
                                             ShowBodyCategoryPart category) {
    // The part's name stands last, behind the level, so the same part at two levels gives two
    // different events.
    Send("Specific Part : Car Name " + carName + ": part Catagory " + Category(category) + ": Level " + Level() +
         ": Part Selected " + part.partName);
}

// Takes the car before the part, the reverse of HandlePartSpesication. Each order has to fit the
// arguments of the event it listens to.
void AnalyticsManager::HandleBuyingPart(const std::string& carName, const CarBodyCustomizeDataElement& part,
                                        ShowBodyCategoryPart category) {
    Send("Bought Part : Car Name " + carName + ": Part Category " + Category(category) + ": Level " + Level() +
         ": Part Purchased " + part.partName);
}

// Words all four moments of an encounter. A race named "Dock" won at level 4 and tier index 1
// gives "RaceEncounter :" + "Dock" + ":Win : Level" + "4" + ": tier" + "1", that is "RaceEncounter
// :Dock:Win : Level4: tier1".
void AnalyticsManager::HandlingEncounter(Moment moment, const Ref<EncounterDataTypeBase>& encounter) {
    // Has to come before KindOf, which takes the encounter by reference.
    if (!encounter) return;
    // A retry is worded for every kind except the dynamic chase, which then has no kind and sends
    // nothing.
    const std::string_view kind = KindOf(*encounter, moment != Moment::Retry);
    if (kind.empty()) return;
    // Indexed by the number of the Moment, so the texts must stay in the order of Start, Win,
    // Lose, Retry, and a new moment needs its text at the same place.
    static constexpr std::string_view kMiddles[] = {":Start : Level", ":Win : Level", ":Lose : Level",
                                                    ":Retry : Level"};
    Send(std::string(kind) + encounter->nameOfEncounterText + std::string(kMiddles[static_cast<int>(moment)]) +
         Level() + ": tier" + Tier());
}

void AnalyticsManager::HandlingMinimapClicked() {
    Send("MiniMap Clicked : Level " + Level() + ": Teir Level " + Tier());
}

void AnalyticsManager::HandlingMinimapRoutes(Ref<EncounterDataTypeBase> encounter) {
    if (!encounter) return;
    // Dynamic chases are left out, so a route to one sends nothing.
    const std::string_view kind = KindOf(*encounter, false);
    if (kind.empty()) return;
    // "DriftEncounter :" becomes "Routes Started : Drift Encounter :".
    std::string words(kind.substr(0, kind.find("Encounter")));
    // Names the encounter by its asset, not by nameOfEncounterText as the other encounter events
    // do. A race whose asset is "Dock" gives "Routes Started : Race Encounter :Dock: Level 4" at
    // level 4.
    Send("Routes Started : " + words + " Encounter :" + AssetName(*encounter) + ": Level " + Level());
}

void AnalyticsManager::HandlingTieringUp() {
    const SaveData& save = SaveDataManager::SaveData();
    const auto car = save.FindCar(save.currentCarGUID);
    // The event names the car in use, so it is dropped when the record holds no car with the
    // current GUID.
    if (!car) return;
    Send("Tiering up : Tier Level " + Tier() + ": Level " + Level() + ": Car Used " + car->carName);
}

// The resource's id serves as the currency, so every resource is counted apart. Both categories
// are the fixed "General", as the announcement does not say where the amount came from.
void AnalyticsManager::HandleResourcesAdded(const std::string& id, int amount) {
    analytics::ResourceEvent(analytics::Flow::Source, id, amount, "General", "General");
}

void AnalyticsManager::HandleResourcesConsumed(const std::string& id, int amount) {
    // The flow alone marks this as spending; the amount is passed on with its sign unchanged.
    analytics::ResourceEvent(analytics::Flow::Sink, id, amount, "General", "General");
}
