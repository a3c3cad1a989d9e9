/*
 * Builds the tier handler, the achievements object and the statistics object, in that order. The
 * six counters sit beside the StatisticsManager on one object, and five of them get their
 * achievements by the beginning of the save key. Renaming a key can therefore take an achievement
 * away from its counter without an error.
 */
#include "scenes/progression/progression_core.hpp"

#include "game/progression/achievements/achievements_manager.hpp"
#include "game/progression/statistics/statistics_element.hpp"
#include "game/progression/statistics/statistics_manager.hpp"
#include "game/progression/tiers/tier_data.hpp"
#include "game/progression/tiers/tier_handler.hpp"

namespace {

/// The achievements whose save key begins with `prefix`, in the container's order.
List<Ref<AchievementSO>> AchievementsOf(std::string_view prefix) {
    List<Ref<AchievementSO>> found;
    // Without a container the list comes back empty, and the counter simply has no achievements.
    if (const Ref<AchievementsContainerSO> container = AchievementsContainerSO::Instance()) {
        for (const Ref<AchievementSO>& achievement : container->Achievements) {
            if (achievement->GameID.starts_with(prefix)) found.Add(achievement);
        }
    }
    return found;
}

}  // namespace

void BuildProgressionCore() {
    SceneObject::Create("TierHandler").Add<TierHandler>().tierSystemDataBase = assets::LoadFirst<TierSystemDataBase>();

    // The achievements first: the counters offer them values from their first frame.
    SceneObject& achievements = SceneObject::Create("AchievementsManager");
    achievements.Add<AchievementsSaveDataHandler>();
    achievements.Add<SocialHandler>();
    achievements.Add<AchievementListener>();
    achievements.Add<Tarnwick::Systems::Achievements::Core::AchievementsManager>();

    SceneObject& statistics = SceneObject::Create("StatisticsManager");
    statistics.Add<StatisticsManager>();
    statistics.Add<CameraStatisticsElement>().achievementSOs = AchievementsOf("Camera");
    statistics.Add<ChaseStatisticsElement>().achievementSOs = AchievementsOf("Chase");
    statistics.Add<CheckStatisticsPointElement>().achievementSOs = AchievementsOf("Checkpoint");
    // Its list is filled at the end of the function, because it is gathered from five prefixes.
    statistics.Add<DriftStatisticsElement>();
    statistics.Add<RaceStatisticsElement>().achievementSOs = AchievementsOf("Race");
    statistics.Add<CoinsStatisticsElements>();

    List<Ref<AchievementSO>> drift;
    // This order, and not the container's, decides the order of the drift list. Each entry is
    // matched as a prefix, letter for letter, so the spelling must agree with the keys.
    for (const std::string_view id : {"BronzeDrift", "SliverDrift", "GoldDrift", "PlatinumDrift", "DriftMaster"}) {
        for (const Ref<AchievementSO>& achievement : AchievementsOf(id)) drift.Add(achievement);
    }
    statistics.Get<DriftStatisticsElement>()->achievementSOs = drift;
}
