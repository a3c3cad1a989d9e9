/*
 * Gives the asset loader the list of concrete classes that it may meet in content, through one
 * template call per group of related classes. The template arguments are the whole of the input:
 * no value is passed and nothing is returned. The function must have run before content that names
 * one of these classes is loaded. The includes are there because each template argument is a class
 * declared in one of those headers.
 */
#include "scenes/asset_types.hpp"

#include "art/city/plan/city_plan.hpp"
#include "engine/assets/content.hpp"
#include "game/core/loading/scene_table.hpp"
#include "game/core/resources/resources_data.hpp"
#include "game/core/resources/tickets_data.hpp"
#include "game/devtools/debug_menu/debug_manager.hpp"
#include "game/encounters/definitions/chase_encounter_data_type.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/definitions/encounter_rules.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/garage/body_kit/body_kit_catalogue.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/paint/paint_catalogue.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "game/modes/levels/level_data.hpp"
#include "game/modes/onfoot/body/player_skin_controller.hpp"
#include "game/modes/onfoot/player_shared_settings.hpp"
#include "game/progression/achievements/achievement.hpp"
#include "game/progression/daily/daily_reward_data_holder.hpp"
#include "game/progression/reputation/level_up_reward.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/progression/tiers/tier_challenge.hpp"
#include "game/progression/tiers/tier_data.hpp"
#include "game/progression/tiers/tier_reward.hpp"
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"
#include "game/progression/weekly/weekly_prize_data_holder.hpp"
#include "game/progression/weekly/weekly_reward.hpp"
#include "game/services/analytics/game_custom_dimensions.hpp"
#include "game/services/startup/service_settings.hpp"
#include "game/traffic/police/scriptable_poice.hpp"
#include "game/traffic/racers/scriptable_race.hpp"
#include "game/ui/framework/effects/popups.hpp"
#include "game/vehicle/destructibles/destructible_shared_settings.hpp"
#include "game/vehicle/nitro/nitro_data.hpp"
#include "game/vehicle/tyres/friction_curves.hpp"
#include "kits/car/car_tuning.hpp"

using assets::RegisterTypes;

// To let content use a new class, include its header above and add the class to one of these
// lists. The names are C++ identifiers, so each is spelt exactly as its header declares it, odd
// spellings included.
void RegisterAssetTypes() {
    RegisterTypes<ResourcesData, TicketsDataBase, PlayerDatas>();
    RegisterTypes<ScenesDataScriptables, ServiceSettings, GameCustomDimensions>();
    RegisterTypes<ScriptableRace, ScriptablePoice>();
    // The using-declaration brings in only RegisterTypes, so classes that live in a namespace are
    // written out with it.
    RegisterTypes<CityPlan, Tarnwick::SharedData::DestructibleSharedSettings>();
    RegisterTypes<onfoot::PlayerSharedSettings, onfoot::PlayerSkinsContainer>();

    RegisterTypes<CarContainerScriptableObject, CarDataScriptableObject, CarUpgradesScriptableObjects,
                  NitroDataScriptable, CarPaintDataHolder, CarTuningAsset, WheelsFrictionCurveData>();
    // Beside the general class stands one for each of the five kit categories for which
    // car_model.cpp makes a root.
    RegisterTypes<CarBodyCustomizeDataHolder, FrontBumperCarBodyCustomizeDataHolder,
                  RearBumperCarBodyCustomizeDataHolder, RocketBunnyCarBodyCustomizeDataHolder,
                  SideSkirtsCarBodyCustomizeDataHolder, SpoilerCarBodyCustomizeDataHolder>();

    RegisterTypes<LevelsScriptableObjects, LevelsContainerScriptableObject>();

    RegisterTypes<LevelsRewardScriptableObject, CashLevelUpReward, CarLevelUpReward>();
    // The same five encounter kinds (camera, chase, checkpoint, drift and race) recur in the
    // encounter data types and the weekly challenges below, so a new kind touches three lists.
    RegisterTypes<TierSystemDataBase, TierDataInfo, CameraEncounterTierChallenge, ChaseEncounterTierChallenge,
                  CheckPointEncounterTierChallenge, DriftEncounterTierChallenge, RaceEncounterTierChallenge>();
    RegisterTypes<TierCashReward, TierGemReward, TierTicketsReward, TierCarReward>();
    RegisterTypes<DynamicPopupElement>();
    RegisterTypes<ReputationRule, TierRule>();
    // Five kinds as for the tiers, and the dynamic chase as a sixth.
    RegisterTypes<CameraEncounterDataType, ChaseEncounterDataType, CheckPointEncounterDataType, DriftEnounterDataType,
                  DynamicChaseDataType, RaceEncounterDataType>();
    RegisterTypes<AchievementsContainerSO, AchievementSO>();
    RegisterTypes<DailyRewardDataHolder, CashDailyReward, GemsDailyRewards, TickesDailyRewards, CarsDailyRewards,
                  CarPartsDailyRewards>();
    // Cash and prize challenges join the five encounter kinds here, which makes seven challenges
    // and their holder.
    RegisterTypes<WeeklyChallengesDataHolder, WeeklyCameraChallenge, WeeklyCashChallenge, WeeklyChaseChallenge,
                  WeeklyCheckpointChallenge, WeeklyDriftChallenge, WeeklyRaceChallenge, WeeklyPrizeChallnge>();
    RegisterTypes<io::Tarnwick::DebugManager::DebugManagerScriptable>();
    // Four kinds of prize; car parts are found in the daily list only.
    RegisterTypes<WeeklyPrizeDataHolder, WeeklyCashRewards, WeeklyGemsRewards, WeeklyTicketsRewards,
                  WeeklyCarsRewards>();
}
