#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"
#include "game/progression/weekly/weekly_prize_data_holder.hpp"
#include "game/progression/weekly/weekly_reward_manager.hpp"
#include "play/play_test.hpp"
#include "play/stored_save.hpp"

namespace {

constexpr float kSettle = 1.5f;
constexpr float kRevealTime = 3.0f;

class WeeklyPanelTest : public PlayTest {
protected:
    void LaunchToMenu() {
        StoreSave(dataFolder, ReturningPlayerSave(0));
        Launch();
        ASSERT_TRUE(AwaitScene("MainMenu"));
        TapWhenReady("Start");
    }

    static const List<Ref<WeeklyChallengesBase>>& ThisWeek() {
        return WeeklyRewardManager::Instance()->dataHolder->thisWeekList;
    }
    static WeeklyChallengeState PrizeState() {
        return WeeklyRewardManager::Instance()->prizeHolder->ThisWeeksPrize()->GetState();
    }
};

TEST_F(WeeklyPanelTest, CollectingClaimsEachWonChallengeBehindItsRevealAndThenThePrize) {
    LaunchToMenu();
    ASSERT_EQ(ThisWeek().Count(), 4);
    // As four wins in the city would leave them.
    for (const auto& challenge : ThisWeek()) challenge->SetCurruntValue(challenge->challengeCompleatValue);

    TapWhenReady("Weekly");
    game->Run(kSettle);
    for (const auto& challenge : ThisWeek()) EXPECT_EQ(challenge->GetState(), WeeklyChallengeState::ready);
    EXPECT_NE(PrizeState(), WeeklyChallengeState::ready) << "the prize waits for the four";

    TapWhenReady("Collect");
    for (int reveal = 0; reveal < 5; ++reveal) {
        game->Run(kRevealTime);
        TapWhenReady("Continue", kRevealTime * 2.0f);
        game->Run(0.5f);
    }
    for (const auto& challenge : ThisWeek()) EXPECT_EQ(challenge->GetState(), WeeklyChallengeState::claimed);
    EXPECT_EQ(PrizeState(), WeeklyChallengeState::claimed);
    const int coins = PlayerResourcesController::GetResourcesValueByID("Coins");
    const int gems = PlayerResourcesController::GetResourcesValueByID("Gems");
    EXPECT_EQ(coins, 1500 + 2000 + 5000) << "two challenges' coins and the prize's";
    EXPECT_GE(gems, 5 + 20);

    KillAndLaunch();
    ASSERT_TRUE(AwaitScene("MainMenu"));
    EXPECT_EQ(PlayerResourcesController::GetResourcesValueByID("Coins"), coins);
    EXPECT_EQ(PrizeState(), WeeklyChallengeState::claimed);
}

}  // namespace
