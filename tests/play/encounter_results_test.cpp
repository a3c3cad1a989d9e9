#include "engine/assets/data_asset.hpp"
#include "engine/time/time.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/services/ads/ads_in_game_play.hpp"
#include "play_support/driving_test.hpp"

namespace {

/// How a result and the ad after it share the screen.
class EncounterResults : public DrivingTest {
protected:
    bool AdShows() { return game->ReadScreen().HasButton("CloseAd"); }

    /// Seconds of game time that the result with that title stays up with no ad over it, waiting for it to close by
    /// itself, for ten seconds at most.
    float SecondsShownAlone(std::string_view title) {
        float shown = 0.0f;
        while (shown < 10.0f && game->ReadScreen().Shows(title) && !AdShows()) {
            game->Step();
            shown += Time::Delta();
        }
        return shown;
    }
};

// A speed trap is won in passing, at speed: its result is read whole, and no ad stops the street under the player.
TEST_F(EncounterResults, ANewPlayersFirstTrapWinIsReadWithNoAdOverIt) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    Hold({"W"});
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().Shows("TRAP BEATEN"); }, 30.0f));
    const int adsPlayed = SaveDataManager::SaveData().adsPlayed;
    EXPECT_GE(SecondsShownAlone("TRAP BEATEN"), 4.5f);
    EXPECT_FALSE(AdShows());
    EXPECT_FALSE(game->ReadScreen().Shows("TRAP BEATEN")) << "it closes by itself";
    EXPECT_EQ(SaveDataManager::SaveData().adsPlayed, adsPlayed);
}

// The timed ad that falls due while a trap's result is up waits for it to close, and comes in free play.
TEST_F(EncounterResults, ATimedAdDueOverATrapsResultWaitsForItToClose) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    Hold({"W"});
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().Shows("TRAP BEATEN"); }, 30.0f));
    AdsInGamePlay& countdown = *FindFirst<AdsInGamePlay>();
    countdown.timer = 1.0f;
    countdown.ResetTimer();
    EXPECT_GE(SecondsShownAlone("TRAP BEATEN"), 4.5f);
    EXPECT_FALSE(game->ReadScreen().Shows("TRAP BEATEN")) << "it closes by itself";
    EXPECT_TRUE(game->RunUntil([&] { return AdShows(); }, 3.0f)) << "the ad comes once the player is free";
}

// Over an encounter taken at a point the ad comes half a second after the result, and stops time: the result waits
// under it, and is there to read, with its time nearly whole, once the ad is closed.
TEST_F(EncounterResults, TheAdAfterAnEncounterTakenAtAPointLeavesItsResultToReadAfterwards) {
    StartDriving();
    TapWhenReady("ChooseArrows");
    const auto& drift = dynamic_cast<const DriftEnounterDataType&>(*assets::Find("encounters/drift_lot"));
    Accept(drift.pointPosition, drift.pointYaw);
    ASSERT_TRUE(
        game->RunUntil([&] { return game->ReadScreen().Shows("OUT OF TIME"); }, drift.driftTimeToStartWith + 5.0f));
    EXPECT_LT(SecondsShownAlone("OUT OF TIME"), 1.0f);
    ASSERT_TRUE(AdShows());
    game->Run(3.0f);
    EXPECT_EQ(Time::Scale(), 0.0f);
    game->Tap("CloseAd");
    game->Step();
    EXPECT_GE(SecondsShownAlone("OUT OF TIME"), 4.0f);
}

}  // namespace
