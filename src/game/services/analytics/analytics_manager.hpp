/*
 * Declares the handlers that turn game announcements into analytics events, and the calls that
 * file the player under dimensions. OnEnable connects the private handlers to their events; the
 * public functions are called directly by other code. The functions that send or file are static
 * and keep no state: whatever an event needs comes from its arguments or from the save record.
 */
#pragma once

#include "game/core/singletons/component_singleton.hpp"

struct CarBodyCustomizeDataElement;
struct CarPaintDataElement;
class DailyRewardBase;
class EncounterDataTypeBase;
class UpgradeButtonUIELement;
class WeeklyChallengesBase;
// An enum class declared without a type has int beneath it, so these two can be passed by value
// here. Their full definitions must keep int, or the declarations will clash.
enum class MainMenuUIAction;
enum class ShowBodyCategoryPart;

/// Turns what happens in the game into analytics events. It only listens; no rule of the game depends on it.
class AnalyticsManager final : public ComponentSingleton<AnalyticsManager> {
public:
    /// Files the player under the ranges of their tier and their level.
    static void SetupCustomDimension();
    // Sets the second dimension from the tier index; the one below sets the first from the level.
    // Either can be called alone after only one of them has changed.
    static void GamePlayDimension();
    static void GameLevelDimension();

    // Changes of the save record's cash.
    static void HandlingResourceSourceEvent(int amount, std::string_view sourceType, std::string_view sourceID);
    // Spending is told from income by the function called, not by the amount.
    static void HandlingSinkingSourceEvent(int amount, std::string_view sourceType, std::string_view sourceID);

private:
    /// What an encounter's events say in the middle, between its kind and name and the player's level.
    enum class Moment { Start, Win, Lose, Retry };

    // The connections are made here, so nothing announced before this component is enabled gets
    // reported.
    void OnEnable() override;

    static void HandleMainMenuButtonAction(const MainMenuUIAction& action);
    static void HandlingBuyUpgrade(UpgradeButtonUIELement& button, const std::string& carName);
    static void HandlingOnLevelUp(const std::string& level);
    static void HandlingBuyCarByCoins(const std::string& carName);
    static void HandlingBuyCarByAds(const std::string& carName);
    static void HandlingWatchAdCar(const std::string& carName);
    static void HandlingWhichCarStartWith(const std::string& carName);
    static void HandlingDoubleCoins(const std::string& source);
    static void HandlingWhichModeSelected(const std::string& levelName);
    static void HandlingWhichCarUnlocked(const std::string& carName);
    static void HandlingDailyRewardClaimed(DailyRewardBase& reward);
    static void HandlingDailyRewardsPanaleOpend();
    static void HandlingDailyRewardsFirstTimeOpen();
    static void HandlingWeeklyChallengeCompleted(WeeklyChallengesBase& challenge);
    static void HandlingWhenWeeklyOpend();
    static void HandlingWeeklyFirstOpen();
    static void HandlingWeeklyPrize(WeeklyChallengesBase& prize);
    static void HandlePartsButton();
    static void HandlePaintButton();
    static void HandlePaintPurchase(const std::string& carObject, const CarPaintDataElement& paint);
    static void HandlePartSelection(ShowBodyCategoryPart category, const std::string& carName);
    static void HandlePartSpesication(const CarBodyCustomizeDataElement& part, const std::string& carName,
                                      ShowBodyCategoryPart category);
    static void HandleBuyingPart(const std::string& carName, const CarBodyCustomizeDataElement& part,
                                 ShowBodyCategoryPart category);
    // The four functions below only add the moment, because an event passes the encounter and
    // cannot say which moment it stands for.
    static void HandlingEncounter(Moment moment, const Ref<EncounterDataTypeBase>& encounter);
    static void HandlingEncounterStarts(Ref<EncounterDataTypeBase> encounter) {
        HandlingEncounter(Moment::Start, encounter);
    }
    static void HandlingEncounterWins(Ref<EncounterDataTypeBase> encounter) {
        HandlingEncounter(Moment::Win, encounter);
    }
    static void HandlingEncounterLose(Ref<EncounterDataTypeBase> encounter) {
        HandlingEncounter(Moment::Lose, encounter);
    }
    static void HandlingEncounterRetry(Ref<EncounterDataTypeBase> encounter) {
        HandlingEncounter(Moment::Retry, encounter);
    }
    static void HandlingMinimapClicked();
    static void HandlingMinimapRoutes(Ref<EncounterDataTypeBase> encounter);
    static void HandlingTieringUp();
    // For resources announced with their own id, whereas the public pair above always books cash.
    static void HandleResourcesAdded(const std::string& id, int amount);
    static void HandleResourcesConsumed(const std::string& id, int amount);
};
