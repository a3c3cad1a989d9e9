/*
 * Plays through the tiers by winning their encounters, and checks what each reward pays, what the
 * map reveals and what survives a kill. Two subscriptions made by WatchPayments feed the totals in
 * the fixture, which the tests compare with the rewards in the tier data. The same fixture, under
 * a second name, serves the tests of the open map: a tapped icon's route and the icon filters.
 */
#include "engine/canvas/ui_rect.hpp"
#include "engine/time/time.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/controllers/encounter_controller_base.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/progression/tiers/tier_challenge.hpp"
#include "game/progression/tiers/tier_data.hpp"
#include "game/progression/tiers/tier_handler.hpp"
#include "game/progression/tiers/tier_reward.hpp"
#include "game/ui/hud/map/mini_map_enlargement_handler.hpp"
#include "game/ui/hud/map/mini_map_tier_bar_handler.hpp"
#include "game/ui/menus/reveals/tier_content_controllers.hpp"
#include "kits/minimap/minimap_camera.hpp"
#include "kits/minimap/minimap_item.hpp"
#include "kits/minimap/minimap_renderer.hpp"
#include "kits/minimap/minimap_route.hpp"
#include "play_support/play_test.hpp"
#include "play_support/tier_wins.hpp"
#include "support/online_files.hpp"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

namespace {

/// A player who wins every encounter of each tier in turn, as the encounter manager reports them, and sees the
/// rewards on the map that opens by itself.
class TiersPlayTest : public PlayTest {
protected:
    // Serves for amounts held as well as amounts paid. Cars are not compared through it in the
    // tier test, which asks Owns instead.
    struct Balances {
        int coins = 0;
        int gems = 0;
        int tickets = 0;
        int cars = 0;
    };

    static Balances Now() {
        return {PlayerDataManager::GetResourcesValueByID("Coins"), PlayerDataManager::GetResourcesValueByID("Gems"),
                PlayerDataManager::GetResourcesValueByID("Tickets"), SaveDataManager::SaveData().numberOfOwnedCars};
    }
    // Counts from 0, so the first tier is 0 and the messages print tier + 1.
    static int Tier() { return SaveDataManager::SaveData().currentIndexPlayerTier; }
    static bool MapOpen() {
        // Without a map handler the map counts as closed, so this can be asked in any scene.
        const Ref<MiniMapEnlargementHandler> map = MiniMapEnlargementHandler::Instance();
        return map && map->IsOpen();
    }

    void EnterCity(bool firstRun) {
        // The first run is expected to reach the city without the menu; a later one has to tap its
        // way there, once the loading text has gone.
        if (!firstRun) {
            ASSERT_TRUE(AwaitScene("MainMenu"));
            ASSERT_TRUE(game->RunUntil([&] { return !game->ReadScreen().Shows("LOADING"); }));
            for (const char* button : {"Start", "FreeRoam", "NightCity"}) TapOnceShown(button);
        }
        ASSERT_TRUE(AwaitScene("NightCity"));
        ASSERT_TRUE(game->RunUntil([&] { return !game->ReadScreen().Shows("LOADING"); }));
        game->Run(1.0f);
        // The choice of controls is not shown on every entry, so it is answered only when it is
        // there.
        if (game->ReadScreen().HasButton("ChooseArrows")) game->Tap("ChooseArrows");
    }

    /// Wins the current tier's encounters one after another through the encounter manager, which pays and stores
    /// each, and waits each time for the result to end and free play to resume.
    void WinCurrentTier() {
        for (const auto& challenge : CurrentTierChallenges()) {
            WinTierChallenge(*game, *challenge);
            // A failed ASSERT inside the helper returns from the helper alone; without this check
            // the loop would go on to the next encounter in a broken state.
            if (HasFatalFailure()) return;
        }
    }

    /// Up to the reveal's continue button, which shows once the rewards are in.
    void AwaitRewardReveal() {
        // The map has to open first, without a key or tap, and only then is the button waited for,
        // as the rewards take longer to come in.
        ASSERT_TRUE(game->RunUntil([] { return MapOpen(); }, 3.0f)) << "the map never opened by itself";
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("RewardContinue"); }, 12.0f));
    }

    static Balances Paid(int tier) {
        Balances paid;
        // The expected amounts come from the tier data, sorted by the type of each reward. A tier
        // with 500 coins and a car gives coins = 500 and cars = 1; a car's own value is not added
        // anywhere.
        for (const auto& reward : assets::LoadFirst<TierSystemDataBase>()->tiersDatas[tier]->GetTierRewardBases()) {
            const auto value = static_cast<int>(reward->GetRewardValue());
            if (dynamic_cast<const TierCarReward*>(reward.Get())) ++paid.cars;
            if (dynamic_cast<const TierCashReward*>(reward.Get())) paid.coins += value;
            if (dynamic_cast<const TierGemReward*>(reward.Get())) paid.gems += value;
            if (dynamic_cast<const TierTicketsReward*>(reward.Get())) paid.tickets += value;
        }
        return paid;
    }

    /// Notes every payment, and which of them the tier bar made: those in the frame in which it announced a reward.
    void WatchPayments() {
        // Every payment is noted with its frame, as the event does not tell who paid. Call this
        // once per launch: two live pairs of subscriptions would count each payment twice.
        Keep(PlayerResourcesController::OnResourcesAdded.Subscribe([this](const std::string& id, int amount) {
            additions.push_back({Time::FrameCount(), id, amount});
        }));
        Keep(MiniMapTierBarHandler::OnTierFinished.Subscribe([this] {
            ++rewardsAnnounced;
            for (const Addition& addition : additions) {
                // If an encounter paid 300 coins in frame 900, and 1000 more came in frame 1200
                // together with the announcement, only the 1000 count for the tier. This needs the
                // payment to be reported before the announcement.
                if (addition.frame != Time::FrameCount()) continue;
                if (addition.id == "Coins") tierPaid.coins += addition.amount;
                if (addition.id == "Gems") tierPaid.gems += addition.amount;
                if (addition.id == "Tickets") tierPaid.tickets += addition.amount;
            }
            // Emptied so that another announcement in the same frame cannot count these payments
            // again.
            additions.clear();
        }));
    }

    static bool Owns(std::string_view car) {
        // Being in the list is not owning; the purchase flag decides.
        return SaveDataManager::SaveData().cars.FindBy(&CarData::carName, car)->isPurchased;
    }

    struct Addition {
        int64_t frame;
        std::string id;
        int amount;
    };
    std::vector<Addition> additions;
    // Adds up over the whole test and is not reset by a new launch, so it is compared with a
    // running sum.
    Balances tierPaid;
    int rewardsAnnounced = 0;
};

// The next tier's cards say which encounters it asks for, not only their kinds.
TEST_F(TiersPlayTest, TheNextTiersCardsNameItsEncounters) {
    Launch();
    EnterCity(true);
    WinCurrentTier();
    AwaitRewardReveal();
    game->Tap("RewardContinue");
    ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("NextTierContinue"); }, 12.0f));
    // The tier has moved on before the player continues, so the current tier read below is the one
    // whose cards are on the screen.
    ASSERT_EQ(Tier(), 1);
    game->Shot(testing::TempDir() + "next_tier.png");
    const Driver::Screen screen = game->ReadScreen();
    for (const auto& challenge : TierHandler::Instance()->currentTierDataBase->GetTierChallenges()) {
        EXPECT_TRUE(screen.Shows(challenge->GetName())) << challenge->GetName();
    }
}

// Wins four tiers in a row and kills the game during the second reveal. The totals run on across
// both launches, so a reward paid and announced again after the restart would show up in them.
TEST_F(TiersPlayTest, FourTiersPayEachRewardOnceAlsoWhenKilledDuringAReveal) {
    Launch();
    WatchPayments();
    EnterCity(true);
    constexpr int kKilledAt = 1;
    Balances owed;
    for (int tier = 0; tier < 4; ++tier) {
        ASSERT_EQ(Tier(), tier);
        WinCurrentTier();
        AwaitRewardReveal();
        const Balances paid = Paid(tier);
        // Summed like tierPaid: if two tiers pay 100 and 200 coins, both totals must be 300 after
        // the second.
        owed = {owed.coins + paid.coins, owed.gems + paid.gems, owed.tickets + paid.tickets, 0};
        EXPECT_EQ(tierPaid.coins, owed.coins) << "tier " << tier + 1;
        EXPECT_EQ(tierPaid.gems, owed.gems) << "tier " << tier + 1;
        EXPECT_EQ(tierPaid.tickets, owed.tickets) << "tier " << tier + 1;
        EXPECT_TRUE(SaveDataManager::SaveData().tierDataBase[tier]->isThisTierRewardGiven);

        if (tier == kKilledAt) {
            // Mid-reveal, before the player could continue: the payment is stored, and the next run moves on to the
            // next tier without paying again.
            EXPECT_TRUE(Owns("Breakwater"));
            // The balance is read before the kill, so the same number afterwards shows both that
            // the payment was stored and that it was not repeated.
            const int stored = PlayerDataManager::GetResourcesValueByID("Gems");
            KillAndLaunch();
            WatchPayments();
            EnterCity(false);
            EXPECT_TRUE(Owns("Breakwater"));
            EXPECT_EQ(PlayerDataManager::GetResourcesValueByID("Gems"), stored);
            EXPECT_EQ(Tier(), tier + 1);
            // The new launch is already in free play, with no reveal to continue and no map to
            // close, so the rest of the pass is skipped.
            continue;
        }
        game->Tap("RewardContinue");
        // The tier with index 3 is the last one played for: it offers no next tier, and the index
        // stays at 3.
        if (tier < 3) {
            TapWhenReady("NextTierContinue", 12.0f);
            EXPECT_EQ(Tier(), tier + 1);
        } else {
            game->Run(1.0f);
            EXPECT_FALSE(game->ReadScreen().HasButton("NextTierContinue"));
            EXPECT_EQ(Tier(), 3);
        }
        TapWhenReady("CloseMap", 3.0f);
        // The next pass waits for the map to open by itself, and a map still open from this reveal
        // would satisfy that at once.
        ASSERT_TRUE(game->RunUntil([] { return !MapOpen(); }, 2.0f));
    }
    EXPECT_TRUE(Owns("Stormglass"));
    // One for each tier, the killed one included: it was announced before the kill and must not be
    // announced again after it.
    EXPECT_EQ(rewardsAnnounced, 4);

    // The game plays on: winning again opens nothing and pays no tier reward, and the car drives.
    WinCurrentTier();
    // As long as AwaitRewardReveal gives the map to open by itself, so an unwanted reveal would
    // have had its time.
    game->Run(3.0f);
    EXPECT_FALSE(MapOpen());
    game->Press("M");
    game->Run(2.5f);
    EXPECT_TRUE(MapOpen());
    EXPECT_FALSE(game->ReadScreen().HasButton("RewardContinue"));
    TapWhenReady("CloseMap");
    game->SetKey("W", true);
    game->Run(3.0f);
    game->SetKey("W", false);
    EXPECT_GT(game_view::FindPlayer()->speed, 20.0f);
    EXPECT_EQ(rewardsAnnounced, 4);
    EXPECT_EQ(tierPaid.coins, owed.coins);
}

}  // namespace

namespace {

using MapPlayTest = TiersPlayTest;

/// The screen position, in pixels from the top left, at which the open map draws that world point.
Vec2 OnOpenMap(const Vec3& world, Vec2 screenSize) {
    const Ref<MiniMapEnlargementHandler> map = MiniMapEnlargementHandler::Instance();
    const Ref<UiRect> rect = map->minimapRenderer->Owner().Get<UiRect>();
    const UiPlacement placement = rect->Placement();
    const float scale = map->minimapRenderer->Scale();
    const Vec3 middle = map->playerMinimapCamera->GetTransform().Position();
    // The map is centred on its camera, with world x to the right and world z upwards. At a scale
    // of 2, a point 30 further in x and 10 in z lies 60 right of and 20 above the middle of the
    // rectangle.
    const Vec2 local = placement.rect.Center() + Vec2(world.x - middle.x, world.z - middle.z) * scale;
    const Vec2 pixels = placement.ToScreen(local);
    // Placement measures y from the bottom and touches from the top: on a screen 720 high, 500
    // becomes 220.
    return {pixels.x, screenSize.y - pixels.y};
}

// Follows one route through its whole life: made by a tap, drawn from the moving car, and removed
// on arrival together with the icon's highlight.
TEST_F(MapPlayTest, ATapOnAnIconRoutesAlongTheStreetsFollowsTheCarAndClearsOnArrival) {
    Launch();
    EnterCity(true);
    game->Press("M");
    game->Run(2.5f);
    ASSERT_TRUE(MapOpen());
    const Ref<MiniMapEnlargementHandler> map = MiniMapEnlargementHandler::Instance();
    const auto icons = FindAll<MinimapItem>();
    // Only an icon with a touch target can answer the tap.
    const auto target = std::ranges::find_if(
        icons, [](const Ref<MinimapItem>& item) { return item->touchTarget && item->Owner().name.ends_with(" Icon"); });
    ASSERT_NE(target, icons.end());
    const Vec3 destination = (*target)->GetTransform().Position();

    // A finger's tap: down and up at one point, through the real hit test.
    const Vec2 at = OnOpenMap(destination, {1280.0f, 720.0f});
    game->Touch(1, Driver::TouchPhase::Down, at);
    // Down and up are kept in separate frames, so the game sees a press and then a release.
    game->Step(2);
    game->Touch(1, Driver::TouchPhase::Up, at);
    game->Step(2);
    ASSERT_EQ(map->currentMiniMapItem, *target);
    ASSERT_TRUE(map->routeLine->showing);
    EXPECT_EQ((*target)->highlightMode, MinimapItem::Highlight::WavesIncrease);
    // Along the streets: more than a straight line, through corners of the street graph.
    EXPECT_GT(map->routeLine->points.Count(), 2);

    TapWhenReady("CloseMap", 3.0f);
    game->Run(0.5f);
    const Vec3 start = game_view::FindPlayer()->position;
    game->SetKey("W", true);
    game->Run(2.0f);
    game->SetKey("W", false);
    game->Run(0.5f);
    const Vec3 moved = game_view::FindPlayer()->position;
    // Having moved over 5 m, the car is clear of its start, so a route still beginning there would
    // fail the 2 m check below.
    ASSERT_GT(glm::length(moved - start), 5.0f);
    ASSERT_TRUE(map->routeLine->showing);
    EXPECT_LT(glm::length(map->routeLine->points.First() - moved), 2.0f) << "the route starts at the car";

    // Arriving: within 20 m of the icon the route ends by itself.
    const Vec3 near = destination - (destination - moved) * (15.0f / glm::length(destination - moved));
    game_view::Place(near, game_view::FindPlayer()->yaw);
    game->Run(0.5f);
    EXPECT_FALSE(map->routeLine->showing);
    EXPECT_FALSE(map->currentMiniMapItem);
    EXPECT_EQ((*target)->highlightMode, MinimapItem::Highlight::None);

    // The map's opening, and the route by the definition's own name.
    game.reset();
    // Read only after the game has been ended. Other events may be present, but these two must be.
    EXPECT_THAT(AnalyticsEvents(dataFolder, "design"),
                testing::IsSupersetOf({"MiniMap Clicked : Level 1: Teir Level 0",
                                       "Routes Started : Camera Encounter :camera_seafront: Level 1"}));
}

TEST_F(MapPlayTest, AFilterHidesOneKindUntilItIsShownAgainOrTheFiltersAreCleared) {
    Launch();
    EnterCity(true);
    game->Press("M");
    game->Run(2.5f);
    // An icon's kind is told by the name of its parent, such as "CAMERA Icons", and icons without
    // a parent are not counted.
    const auto shownIcons = [](std::string_view kind) {
        int shown = 0;
        for (const Ref<MinimapItem>& item : MinimapItem::All()) {
            const Ref<Transform> parent = item->GetTransform().Parent();
            if (parent && parent->Owner().name == fmt::format("{} Icons", kind)) ++shown;
        }
        return shown;
    };
    const int cameras = shownIcons("CAMERA");
    const int gates = shownIcons("GATES");
    // With no camera icons to begin with, the check that the filter hides them would prove
    // nothing.
    ASSERT_GT(cameras, 0);
    EXPECT_FALSE(game->ReadScreen().HasButton("ClearFilters"));

    // The first pass brings the icons back with the filter's own button, the second with the clear
    // button. Each has to end with no filter set, as the next starts from there.
    for (const bool viaClear : {false, true}) {
        game->Tap("FilterCamera");
        game->Run(0.3f);
        EXPECT_EQ(shownIcons("CAMERA"), 0);
        // The other kind must stay as it was, so the filter hides its own icons and not the whole
        // map's.
        EXPECT_EQ(shownIcons("GATES"), gates);
        ASSERT_TRUE(game->ReadScreen().HasButton("ClearFilters"));
        game->Tap(viaClear ? "ClearFilters" : "FilterCamera");
        game->Run(0.3f);
        EXPECT_EQ(shownIcons("CAMERA"), cameras) << viaClear;
        EXPECT_FALSE(game->ReadScreen().HasButton("ClearFilters")) << viaClear;
    }
}

}  // namespace
