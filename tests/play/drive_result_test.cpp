/*
 * Plays one drive through its result, the menu and a second launch, checking that coins,
 * reputation and the level-up panel agree with the save. The texts read off the result screen are
 * the baseline for the later checks, so the stages must keep this order.
 */
#include "engine/canvas/label.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/ui/hud/results/free_mode_reputation_elements.hpp"
#include "game/ui/hud/results/free_mode_result_elements.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"
#include "play_support/driving_test.hpp"
#include "support/online_files.hpp"

#include <gmock/gmock.h>

namespace {

using DriveResult = DrivingTest;

int StoredCoins() { return PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins); }
int LevelUpPanels() { return FindAll<LevelUpPanelElement>().Count(); }

TEST_F(DriveResult, TheResultShowsWhatIsStoredAndEachNewLevelIsShownOnceInTheMenu) {
    StartDriving();
    DriftOnTheProvingGround(24.0f);
    Hold({}, 2.0f);
    // Exactly level 2: the single panel and the 200 coins expected below depend on it.
    ASSERT_EQ(SaveDataManager::SaveData().reputationLevel, 2.0f);

    TapWhenReady("Pause");
    TapWhenReady("EndDrive");
    TapWhenReady("WatchAd", 20.0f);
    TapWhenReady("CloseAd");
    game->Run(4.0f);
    const std::string balance = FindFirst<FreeModeCashUIElement>()->cashValueText->text;
    const std::string points = FindFirst<FreeModeRepBarUIElement>()->repValueText->text;
    EXPECT_EQ(balance, std::to_string(StoredCoins()));
    // The label holds whole points, so a stored 1234.9 must read 1234.
    EXPECT_EQ(points, std::to_string(TruncateToInt(SaveDataManager::SaveData().reputationScore)));

    TapWhenReady("MainMenu");
    ASSERT_TRUE(AwaitScene("MainMenu"));
    game->Run(3.0f);
    EXPECT_EQ(LevelUpPanels(), 1);
    // Nothing is tapped here: the panel has to go by itself.
    game->Run(12.0f);
    EXPECT_EQ(LevelUpPanels(), 0);

    Launch();
    ASSERT_TRUE(AwaitScene("MainMenu"));
    game->Run(3.0f);
    EXPECT_EQ(LevelUpPanels(), 0);
    // With the 200 coins of level 2, which the menu paid.
    EXPECT_EQ(StoredCoins(), std::stoi(balance) + 200);
    EXPECT_EQ(std::to_string(TruncateToInt(SaveDataManager::SaveData().reputationScore)), points);
    game.reset();
    // The prefix matches a reward ad of whatever wording, so a second one would fail here; the
    // next check pins the full text.
    EXPECT_THAT(AnalyticsEvents(dataFolder, "design"),
                testing::Contains(testing::StartsWith("Watch Rewards Ads By:")).Times(1));
    EXPECT_THAT(AnalyticsEvents(dataFolder, "design"), testing::Contains("Watch Rewards Ads By:End Game Result Ads"));
}

}  // namespace
