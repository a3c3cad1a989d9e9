#include "kits/online/ads.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/services/ads/ads_in_game_play.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/services/config/game_statestics_manager.hpp"
#include "game/services/config/remote_config_manager.hpp"
#include "game/ui/framework/ui_element_base.hpp"
#include "game/ui/hud/game_play_button.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "game/ui/hud/widgets/ad_offer_button.hpp"
#include "kits/online/analytics.hpp"
#include "kits/sound/sound.hpp"
#include "support/engine_test.hpp"
#include "support/online_files.hpp"

using testing::ElementsAre;

namespace {

class AdsTest : public EngineTest {
protected:
    // The settings file is written before the restart, so that the restarted game finds it. A test
    // may call this several times; the string is cleared, but references to objects from before
    // the restart must be fetched anew.
    void StartWith(std::string_view onlineJson) {
        WriteOnlineSettings(dataFolder, onlineJson);
        Restart();
        heard.clear();
        Spawn<RemoteConfigManager>();
        Spawn<GameStatesticsManager>().AdsAfterTimeGamePlay = true;
        ads = Spawn<MaxAdsManager>();
        ads->SDK_Key = "key";
        ads->Initialize();
        online::analytics::Start();
        Step(3);
    }

    void CloseAd() {
        online::ads::Close();
        // The answer to a caller may come a few frames after the close, so these frames run before
        // a test looks at the string.
        Step(3);
    }

    auto Note(std::string word) {
        return [this, word = std::move(word)] { heard += word; };
    }
    auto NoteReward() {
        return [this](bool rewarded) { heard += rewarded ? "yes" : "no"; };
    }

    Ref<MaxAdsManager> ads;
    std::string heard;
};

TEST_F(AdsTest, TheCallerGoesOnWhenNoInterstitialComes) {
    // With ads switched off or not loading, the caller goes on within the call itself. When
    // showing fails, the string is still empty on return and filled two frames later. The play
    // counter stays at 0 with ads off and is 1 in both failing cases.
    const struct {
        const char* json;
        const char* atOnce;
        int adsPlayed;
    } cases[] = {{R"({"remoteConfig": {"ad_show": "false"}})", "on", 0},
                 {R"({"failing": ["ad-load"]})", "on", 1},
                 {R"({"failing": ["ad-show"]})", "", 1}};
    for (const auto& [json, atOnce, adsPlayed] : cases) {
        SCOPED_TRACE(json);
        StartWith(json);
        ads->ShowIntrestitialAds(Note("on"));
        EXPECT_EQ(heard, atOnce);
        Step(2);
        EXPECT_EQ(heard, "on");
        EXPECT_EQ(SaveDataManager::SaveData().adsPlayed, adsPlayed);
        // An ad that never came must not leave the game paused or silent.
        EXPECT_EQ(Time::Scale(), 1.0f);
        EXPECT_FALSE(sound::IsMuted());
    }
}

TEST_F(AdsTest, AWaitingCallerIsReplacedOnlyByAnotherCaller) {
    StartWith("{}");
    ads->ShowIntrestitialAds(Note("first"));
    Step(2);
    // This call brings no callback, so the first caller keeps its place and is answered on
    // closing.
    ads->ShowIntrestitialAds();
    EXPECT_EQ(heard, "");
    CloseAd();
    EXPECT_EQ(heard, "first");
    // Two loads but one show: the call made while the ad was up adds no second Show, and the other
    // load is for the next ad.
    EXPECT_THAT(QueryOnline(dataFolder, "SELECT detail FROM analytics WHERE name = 'Interstitial'"),
                ElementsAre("Request:Max:Default", "Loaded:Max:Default", "Show:Max:Default", "Request:Max:Default",
                            "Loaded:Max:Default"));

    ads->ShowIntrestitialAds(Note(" dropped"));
    Step(2);
    // This one does bring a callback and takes over the place, so " dropped" never reaches the
    // string.
    ads->ShowIntrestitialAds(Note(" second"));
    CloseAd();
    EXPECT_EQ(heard, "first second");
}

TEST_F(AdsTest, ARewardNeedsTheWholeAdAndIsAnsweredOnce) {
    StartWith("{}");
    // Closing after 2 seconds is too early and answers no, while 3.1 seconds is enough and answers
    // yes. A second answer to either call would lengthen "noyes".
    for (const float watched : {2.0f, 3.1f}) {
        ads->ShowRewardedAds(NoteReward());
        Run(watched);
        CloseAd();
    }
    EXPECT_EQ(heard, "noyes");

    StartWith(R"({"failing": ["ad-load"]})");
    ads->ShowRewardedAds(NoteReward());
    Run(1.0f);
    EXPECT_EQ(heard, "");
    // With no ad loading, the request is still open after 1 second and has been given up by 21,
    // when the caller hears a single no.
    Run(20.0f);
    EXPECT_EQ(heard, "no");
}

// A bare element that just records whether it was last opened or closed, for the countdown to
// drive.
struct Warning final : UIElementBase {
    void Open() override { elementState = UIElementState::Open; }
    void Close() override { elementState = UIElementState::Close; }
};

TEST_F(AdsTest, TheCountdownWarnsHoldsForTheMapAndStartsOverAfterItsAd) {
    StartWith("{}");
    auto& warning = Spawn<Warning>();
    auto& label = Spawn<Label>();
    Spawn<AdsInGamePlay>([&](AdsInGamePlay& countdown) {
        countdown.timer = 30.0f;
        countdown.adsUI = warning;
        countdown.timerText = label;
    });
    // Of 30 seconds, 10.5 are left here and the warning is still closed. One second later 9.5 are
    // left: it is open and the label shows the whole seconds, 9.
    Run(19.5f);
    EXPECT_EQ(warning.elementState, UIElementState::Close);
    Run(1.0f);
    EXPECT_EQ(warning.elementState, UIElementState::Open);
    EXPECT_EQ(label.text, "ADs After 9");

    MiniMapEnlargementHandler::OnOpenMiniMapEnlargment.Raise();
    // These 20 seconds would use up the rest twice over, but the open map holds the countdown at
    // 9.5.
    Run(20.0f);
    EXPECT_EQ(warning.elementState, UIElementState::Close);
    MiniMapEnlargementHandler::OnCloseMiniMapEnlargment.Raise();
    // 9.5 less 9.2 leaves 0.3, shown as 0, with no ad played yet. The next second runs it out.
    Run(9.2f);
    EXPECT_EQ(label.text, "ADs After 0");
    EXPECT_EQ(SaveDataManager::SaveData().adsPlayed, 0);
    Run(1.0f);
    CloseAd();
    // 25 seconds into the new round is short of 30, so the count stays at 1. It is past the point
    // where the warning opened before, so the closed warning at the end shows that an ad from
    // elsewhere restarts the countdown too.
    Run(25.0f);
    EXPECT_EQ(SaveDataManager::SaveData().adsPlayed, 1);

    ads->ShowIntrestitialAds();
    Step(2);
    CloseAd();
    EXPECT_EQ(warning.elementState, UIElementState::Close);
}

TEST_F(AdsTest, AnOfferTappedBeforeItsAdHasLoadedAsksOnceWhenItComesOrGivesUp) {
    for (const bool loads : {true, false}) {
        SCOPED_TRACE(loads ? "the ad comes" : "no ad ever loads");
        StartWith(loads ? "{}" : R"({"failing": ["ad-load"]})");
        AdOfferButton* offer = nullptr;
        Build([&] {
            SceneObject& button = SceneObject::Create("WatchAd");
            auto& announcer = button.Add<GamePlayButton>();
            announcer.uiAction = GamePlayUIAction::ShowRewardedAds;
            offer = &button.Add<AdOfferButton>();
            offer->announcer = announcer;
            offer->label = button.AddChild("Label").Add<Label>();
            offer->label->text = "x2 COINS";
            offer->icon = button.AddChild("Icon").Add<Icon>("smart_display");
            offer->words = button.Add<UiGroup>();
        });
        int asked = 0;
        // Counts the requests for a rewarded ad that reach the game, as opposed to taps on the
        // button.
        GamePlayButton::OnButtonClicked.Subscribe(offer, [&asked](GamePlayUIAction action) {
            if (action == GamePlayUIAction::ShowRewardedAds) ++asked;
        });
        // The ad that was loaded is on screen, and the next one not yet in.
        if (loads) ads->ShowIntrestitialAds();
        Step(2);
        EXPECT_EQ(offer->label->text, AdOfferButton::kLoadingText);
        EXPECT_EQ(offer->words->alpha, AdOfferButton::kDimmedAlpha);
        // Both taps fall while nothing is loaded, so they are held as one and no request goes out
        // yet.
        offer->Press();
        offer->Press();
        Step();
        EXPECT_EQ(asked, 0);
        EXPECT_TRUE(offer->IsHoldingATap());
        if (loads) {
            CloseAd();
            EXPECT_EQ(asked, 1) << "two taps, one ad";
            EXPECT_EQ(offer->label->text, "x2 COINS");
            EXPECT_EQ(offer->words->alpha, 1.0f);
        } else {
            // Runs one second past the waiting time, at 60 frames a second. The held tap is then
            // dropped without a request, and the label says that there is no ad.
            Step(TruncateToInt((AdOfferButton::kWaitTime + 1.0f) * 60.0f));
            EXPECT_EQ(asked, 0);
            EXPECT_EQ(offer->label->text, AdOfferButton::kNoAdText);
        }
        EXPECT_FALSE(offer->IsHoldingATap());
    }
}

}  // namespace
