/*
 * Checks the loaded content in two passes and throws a DataError at the first fault, so one run
 * reports one fault at most. The first pass asks for the assets by type through NeedOne or by path
 * or address through NeedAt. The second walks the courses of the race and checkpoint encounters
 * and holds each corner against the city plan. The passes cannot be swapped, since the second
 * relies on the plan that the first has found.
 */
#include "scenes/required_content.hpp"

#include "art/city/plan/city_plan.hpp"
#include "engine/assets/data_asset.hpp"
#include "engine/assets/json.hpp"
#include "engine/scene/application.hpp"
#include "game/core/resources/resources_data.hpp"
#include "game/core/resources/tickets_data.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "game/modes/levels/level_data.hpp"
#include "game/modes/onfoot/body/player_skin_controller.hpp"
#include "game/modes/onfoot/player_shared_settings.hpp"
#include "game/progression/daily/daily_reward_data_holder.hpp"
#include "game/progression/reputation/levels_reward.hpp"
#include "game/progression/tiers/tier_data.hpp"
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"
#include "game/progression/weekly/weekly_prize_data_holder.hpp"
#include "game/services/analytics/game_custom_dimensions.hpp"
#include "game/services/startup/service_settings.hpp"
#include "game/traffic/racers/scriptable_race.hpp"
#include "game/vehicle/tyres/friction_curves.hpp"
#include "kits/car/car_tuning.hpp"
#include "scenes/cars/car_model.hpp"

#include <fmt/format.h>

#include <cmath>

namespace {

using Tarnwick::ReusableAssets::OnFootCharacter::PlayerSharedSettings;
using Tarnwick::ReusableAssets::OnFootCharacter::PlayerSkinsContainer;

// Does not return, so a caller may treat the code after a passed check as proven. The file is
// joined to the content folder, and the message reads as folder/file: reason.
[[noreturn]] void Refuse(std::string_view file, std::string_view reason) {
    throw DataError(fmt::format("{}/{}: {}", Application::ContentFolder(), file, reason));
}

/// One of that type, as the file named here ships it.
template <class T>
void NeedOne(std::string_view file) {
    // Any asset of the type will do, wherever it was loaded from. The file name serves the message
    // alone, so it must be kept in step with the content by hand.
    if (assets::LoadFirst<T>()) return;
    Refuse(file, fmt::format("is missing, and the game needs a {} from it", TypeName(typeid(T))));
}

/// The asset at that path or address, of that type.
template <class T>
void NeedAt(std::string_view path, std::string_view file) {
    // The file may well exist and still fail here, when its path or address has changed or its
    // asset is of another type.
    if (assets::Load<T>(path)) return;
    Refuse(file, fmt::format("is missing, or no longer gives \"{}\" as its path or \"$address\"", path));
}

/// Each turn of a course must be a junction of the city's street grid.
void CheckCourse(const DataAsset& owner, const EncounterCourse& course, const CityPlan& plan) {
    for (int i = 0; i < course.corners.Count(); ++i) {
        const Vec2 corner = course.corners[i];
        // Both ends count, because a row of n blocks has n + 1 streets. With 6 columns, x may be 0
        // to 6: 7 fails the upper bound and 2.5 differs from its floor. A NaN fails every
        // comparison and is refused as well.
        const auto onGrid = [](float value, int last) {
            return value >= 0.0f && value <= static_cast<float>(last) && value == std::floor(value);
        };
        if (onGrid(corner.x, plan.Columns()) && onGrid(corner.y, plan.Rows())) continue;
        // The index counts from zero, like the array in the JSON file. The owner's path plus the
        // extension names the file to mend.
        Refuse(owner.Path() + ".json",
               fmt::format("course.corners[{}]: [{}, {}] is no junction of the city's {} by {} blocks", i, corner.x,
                           corner.y, plan.Columns(), plan.Rows()));
    }
}

}  // namespace

void CheckRequiredContent() {
    NeedOne<ServiceSettings>("services/settings.json");
    NeedOne<CarContainerScriptableObject>("cars/container.json");
    NeedOne<LevelsContainerScriptableObject>("levels/container.json");
    NeedOne<TierSystemDataBase>("progression/tiers/tiers.json");
    NeedOne<LevelsRewardScriptableObject>("progression/levels.json");
    NeedOne<DailyRewardDataHolder>("rewards/daily.json");
    NeedOne<WeeklyChallengesDataHolder>("rewards/weekly_challenges.json");
    NeedOne<WeeklyPrizeDataHolder>("rewards/weekly_prizes.json");
    NeedOne<TicketsDataBase>("player/tickets.json");
    NeedOne<CityPlan>("city/plan.json");

    // The addresses are the types' own constants, so a changed constant is checked here without an
    // edit; the file name beside it is not.
    NeedAt<ResourcesData>(ResourcesData::kAddress, "player/resources.json");
    NeedAt<PlayerSkinsContainer>(PlayerSkinsContainer::kAddress, "driver/skins.json");
    NeedAt<PlayerSharedSettings>(PlayerSharedSettings::kAddress, "driver/movement.json");
    NeedAt<WheelsFrictionCurveData>(WheelsFrictionCurveData::kAddress, "chassis/friction_curves.json");
    NeedAt<GameCustomDimensions>(GameCustomDimensions::kAddress, "services/dimensions.json");
    NeedAt<ScriptableRace>(ScriptableRace::kAddress, "traffic/race_speeds.json");
    NeedAt<CarUpgradesScriptableObjects>(CarUpgradesScriptableObjects::kDefaults, "cars/default_upgrades.json");
    NeedAt<LevelsScriptableObjects>(LevelsScriptableObjects::kFreeRoaming, "levels/free_roaming.json");
    NeedAt<DynamicChaseDataType>(DynamicChaseDataType::kPath, "encounters/dynamic_chase.json");
    // The cast needs the CarShape values to run from 0 without gaps up to kCarShapeCount. Each
    // shape must have a tuning asset, even one that no car in the container uses.
    for (int shape = 0; shape < art::kCarShapeCount; ++shape) {
        const std::string path = ChassisPath(static_cast<art::CarShape>(shape));
        NeedAt<CarTuningAsset>(path, path + ".json");
    }

    // Not null here: NeedOne<CityPlan> above has thrown otherwise.
    const CityPlan& plan = *assets::LoadFirst<CityPlan>();
    // An encounter with no corners passes, and so does content with no encounters of a kind.
    for (const Ref<RaceEncounterDataType>& race : assets::LoadAll<RaceEncounterDataType>()) {
        CheckCourse(*race, race->course, plan);
    }
    for (const Ref<CheckPointEncounterDataType>& run : assets::LoadAll<CheckPointEncounterDataType>()) {
        CheckCourse(*run, run->course, plan);
    }
}
