#include "play/play_test.hpp"
#include "play/stored_save.hpp"
#include "support/online_files.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using testing::IsSupersetOf;

constexpr float kSettle = 1.5f;

class AnalyticsTest : public PlayTest {
protected:
    /// A player who has driven before, with coins to spend and the first daily reward waiting.
    void LaunchWithPurse() {
        StoreSave(dataFolder, ReturningPlayerSave(100000));
        Launch();
        ASSERT_TRUE(AwaitScene("MainMenu"));
        TapWhenReady("Start");
    }

    void Tap(std::string_view button, float settle = kSettle) {
        TapWhenReady(button);
        game->Run(settle);
    }
};

TEST_F(AnalyticsTest, TheMenusRewardsAndGarageReportWhatThePlayerDid) {
    LaunchWithPurse();
    Tap("Daily");
    Tap("Day1", 3.0f);
    Tap("Continue");
    Tap("CloseDaily");
    Tap("Weekly");
    Tap("CloseWeekly");
    Tap("Settings");
    Tap("Home");
    Tap("Garage");
    Tap("Tune");
    Tap("TURBO");
    Tap("BuyUpgrade");
    Tap("BodyTab");
    Tap("Spoiler");
    Tap("Spoiler_Lip");
    Tap("BuyPart");
    Tap("PaintTab");
    Tap("Chalk");
    Tap("BuyPaint");
    game.reset();

    EXPECT_THAT(AnalyticsEvents(dataFolder, "design"),
                IsSupersetOf({
                    "Daily panel opend : Level 1",
                    "Daily panel first time opend : level 1",
                    "Daily Rewards Claimed : Day 0: Level 1",
                    "Weekly panel opend : Level 1",
                    "Weekly first time opend : Level 1",
                    "ButtonClicked:ShowSettings",
                    "Parts Selected : Level 1",
                    "BuyUpgrade:Skerry:TURBO (TurbaineUpgradeButton)",
                    "Part Selected : Car Name Skerry: part Selected Spoiler: Level 1",
                    "Specific Part : Car Name Skerry: part Catagory Spoiler: Level 1: Part Selected Spoiler_Lip",
                    "Bought Part : Car Name Skerry: Part Category Spoiler: Level 1: Part Purchased Spoiler_Lip",
                    "Paint Selected : Level 1",
                    "Paint Purchased :Skerry Garage:RGBA(0.933, 0.941, 0.949, 1.000): Level 1",
                }));
    const std::vector<std::string> resources = AnalyticsEvents(dataFolder, "resource");
    EXPECT_THAT(resources, IsSupersetOf({"Coins Source:250:General:General", "Coins Sink:450:General:General"}));
    EXPECT_THAT(AnalyticsEvents(dataFolder, "dimension"), IsSupersetOf({"02 Tier-0", "01 Level-1"}));
}

}  // namespace
