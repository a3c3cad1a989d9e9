/*
 * Feeds achievements and win statistics through the progression scene's managers and checks what
 * arrives in the achievements, the save and the static events. One path offers values straight to
 * an achievement; the other raises encounter wins and follows them into the counts and on to the
 * shipped achievements. The managers exist once the scene has been built and stepped, so tests
 * that need them launch through the fixture first, and one test runs without that scene.
 */
#include "game/encounters/definitions/race_encounter_data_type.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/player_data_test.hpp"
#include "game/progression/achievements/achievements_manager.hpp"
#include "game/progression/statistics/statistics_element.hpp"
#include "game/progression/statistics/statistics_manager.hpp"
#include "scenes/progression/progression_core.hpp"

namespace {

using Tarnwick::Systems::Achievements::Core::AchievementsManager;

class AchievementsTest : public PlayerDataTest {
protected:
    void LaunchProgression() {
        Launch();
        Build([] { BuildProgressionCore(); });
        Step();
    }

    // Wires the new achievement to the running manager's own save and social handlers, so
    // LaunchProgression must come before the call. MaxValue is 5 whichever type is asked for.
    static AchievementSO& Make(AchievementSO::AchievementConditions condition, int value,
                               AchievementSO::AchievementType type = AchievementSO::AchievementType::Trigger) {
        auto& achievement = assets::Create<AchievementSO>();
        achievement.GameID = fmt::format("Test{}", ++made);
        achievement.Title = achievement.GameID;
        achievement.achievementCondition = condition;
        achievement.conditionValue = value;
        achievement.Type = type;
        achievement.MaxValue = 5.0f;
        const Ref<AchievementsManager> manager = AchievementsManager::Instance();
        achievement.Setup(manager->Owner().Get<AchievementsSaveDataHandler>(), manager->Owner().Get<SocialHandler>());
        return achievement;
    }

    // Keeps each GameID different within a run of the test program, since the save finds an entry
    // by that name.
    static inline int made = 0;
};

TEST_F(AchievementsTest, AConditionCompletesAnAchievementAndAValueBesideItLeavesItAsItIs) {
    using C = AchievementSO::AchievementConditions;
    struct Case {
        C condition;
        int value;
        std::vector<float> fed;
        std::vector<float> progress;  ///< After each.
        int completions;
    };
    // With Equal 3, the 3 completes and the 4 after it no longer matches, yet progress stays at
    // 100. With Grater 2, both 3 and 4 hold, so the completion event comes twice although progress
    // is already full.
    const Case cases[] = {
        {C::Equal, 3, {1, 2, 3, 4}, {0, 0, 100, 100}, 1},
        {C::Grater, 2, {1, 3, 4}, {0, 100, 100}, 2},
        {C::Less, 2, {3, 1}, {0, 100}, 1},
    };
    LaunchProgression();
    for (const Case& test : cases) {
        AchievementSO& achievement = Make(test.condition, test.value);
        int completions = 0;
        const auto count = AchievementsManager::OnAchievementCompleted.Subscribe([&](Ref<AchievementSO> done) {
            if (done == &achievement) ++completions;
        });
        for (size_t i = 0; i < test.fed.size(); ++i) {
            AchievementsManager::SetProgress(achievement, test.fed[i]);
            EXPECT_EQ(achievement.GetProgress(), test.progress[i]) << achievement.GameID << " fed " << test.fed[i];
        }
        EXPECT_EQ(completions, test.completions) << achievement.GameID;
        // The save holds it under its key.
        EXPECT_EQ(Record().Achievements.AchievementEntries.FindBy(&AchievementEntry::Key, achievement.GameID)->Value,
                  test.progress.back());
    }
    // For a Progress achievement the condition 1 > 0 holds, so the offered 1 becomes MaxValue, 5,
    // at once. The event gives percent, 5 / 5 = 100, while GetProgress gives the raw 5.
    AchievementSO& progress = Make(C::Grater, 0, AchievementSO::AchievementType::Progress);
    float offered = 0.0f;
    const auto watch = AchievementsManager::OnAchievementValueChanged.Subscribe(
        [&](Ref<AchievementSO>, float, float newValue) { offered = newValue; });
    AchievementsManager::SetProgress(progress, 1.0f);
    EXPECT_EQ(progress.GetProgress(), 5.0f);
    EXPECT_EQ(offered, 100.0f);
    EXPECT_TRUE(progress.IsComplete());
}

// Launch alone builds no progression scene, so the offer meets no manager: it ends in a logged
// error and leaves no entry in the save.
TEST_F(AchievementsTest, ProgressOfferedWithNoManagerIsRefusedWithAnError) {
    Launch();
    auto& achievement = assets::Create<AchievementSO>();
    AchievementsManager::SetProgress(achievement, 1.0f);
    ExpectError("Achievements system is not ready yet.");
    EXPECT_TRUE(Record().Achievements.AchievementEntries.IsEmpty());
}

TEST_F(AchievementsTest, WinsAreCountedByKindAndOnlyAFirstWinAdvancesTheAchievements) {
    LaunchProgression();
    const auto harbour = assets::Load<RaceEncounterDataType>("encounters/race_harbour");
    const auto midtown = assets::Load<RaceEncounterDataType>("encounters/race_midtown");
    const auto camera = assets::Load<EncounterDataTypeBase>("encounters/camera_seafront");
    std::vector<int> deltas;
    const auto watch = RaceStatisticsElement::OnStatisticsUpdated.Subscribe(
        [&](RaceStatisticsElement&, int delta) { deltas.push_back(delta); });
    int firsts = 0;
    const auto first = RaceStatisticsElement::OnNewEncounterWin.Subscribe([&](const List<std::string>&) { ++firsts; });
    // A braced list in a range-for needs one element type, so the race references are converted to
    // match the camera's. Harbour stands in it twice to give a repeated win.
    for (const Ref<EncounterDataTypeBase> won :
         {Ref<EncounterDataTypeBase>(harbour), Ref<EncounterDataTypeBase>(harbour), camera,
          Ref<EncounterDataTypeBase>(midtown)}) {
        EncounterControllersManager::OnEncounterSuccess.Raise(won);
    }
    // Three race wins at two places: the count takes the repeat, the list of IDs does not.
    // OnNewEncounterWin comes twice, like the IDs, while OnStatisticsUpdated comes for all three
    // with a delta of 1.
    EXPECT_EQ(Record().raceStatistics.value, 3);
    EXPECT_EQ(Record().raceStatistics.EncounterIDs.Count(), 2);
    EXPECT_EQ(Record().cameraStatistics.value, 1);
    EXPECT_EQ(deltas, (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(firsts, 2);
    const auto race = assets::Load<AchievementSO>("progression/achievements/race_first");
    const auto several = assets::Load<AchievementSO>("progression/achievements/race_several");
    EXPECT_TRUE(race->IsComplete());
    EXPECT_FALSE(several->IsComplete());

    PlayerDataManager::AddResources("Coins", 250);
    PlayerDataManager::AddResources("Gems", 5);
    EXPECT_EQ(Record().coinsStatistics.value, 250);
}

}  // namespace
