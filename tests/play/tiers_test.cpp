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
#include "play/play_test.hpp"

#include <fmt/ranges.h>

namespace {

/// A player who wins every encounter of each tier in turn, as the encounter manager reports them, and sees the
/// rewards on the map that opens by itself.
class TiersPlayTest : public PlayTest {
protected:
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
    static int Tier() { return SaveDataManager::SaveData().currentIndexPlayerTier; }
    static bool MapOpen() {
        const Ref<MiniMapEnlargementHandler> map = MiniMapEnlargementHandler::Instance();
        return map && map->IsOpen();
    }

    void EnterCity(bool firstRun) {
        if (!firstRun) {
            ASSERT_TRUE(AwaitScene("MainMenu"));
            ASSERT_TRUE(game->RunUntil([&] { return !game->ReadScreen().Shows("LOADING"); }));
            for (const char* button : {"Start", "FreeRoam", "NightCity"}) TapOnceShown(button);
        }
        ASSERT_TRUE(AwaitScene("NightCity"));
        ASSERT_TRUE(game->RunUntil([&] { return !game->ReadScreen().Shows("LOADING"); }));
        game->Run(1.0f);
        if (game->ReadScreen().HasButton("ChooseArrows")) game->Tap("ChooseArrows");
    }

    /// Taps it as soon as a finger can reach it, whatever greets the player first.
    void TapOnceShown(std::string_view button) {
        for (float waited = 0.0f; waited < 20.0f; waited += kPoll) {
            // The levels that the encounters' reputation reached are shown first.
            if (game->ReadScreen().HasButton("Accept")) {
                game->Tap("Accept");
                game->Run(1.0f);
                continue;
            }
            if (game->ReadScreen().HasButton(button)) {
                try {
                    game->Tap(button);
                    return;
                } catch (const DriverError&) {
                    // Covered for a moment, by a panel that slides away.
                }
            }
            game->Run(kPoll);
        }
        FAIL() << "never reached " << button << " on a screen that shows "
               << fmt::format("{}", fmt::join(game->ReadScreen().texts, " | ")) << " in "
               << fmt::format("{}", fmt::join(game->LoadedScenes(), ", "));
    }

    static constexpr float kPoll = 0.25f;

    /// Wins the current tier's encounters one after another through the encounter manager, which pays and stores
    /// each, and waits each time for the result to end and free play to resume.
    void WinCurrentTier() {
        const Ref<EncounterControllersManager> manager = EncounterControllersManager::Instance();
        const Ref<EncounterControllerBase> controller = FindFirst<EncounterControllerBase>();
        ASSERT_TRUE(manager && controller);
        for (const auto& challenge : TierHandler::Instance()->currentTierDataBase->GetTierChallenges()) {
            const auto encounter = assets::Load<EncounterDataTypeBase>(challenge->GetDataTypeBaseType()->Path());
            manager->SetCurrentEncounterDataTypeBase(encounter, nullptr);
            manager->SetCurrentPlayerEncounterState(EncounterState::InEncounter);
            manager->HandleHittingGoal(encounter, *controller);
            ASSERT_TRUE(game->RunUntil(
                [&] {
                    if (game->ReadScreen().HasButton("CloseAd")) game->Tap("CloseAd");
                    return manager->GetCurrentPlayerEncounterState() == EncounterState::OpenForEncounter;
                },
                12.0f))
                << challenge->GetName();
        }
    }

    /// Up to the reveal's continue button, which shows once the rewards are in.
    void AwaitRewardReveal() {
        ASSERT_TRUE(game->RunUntil([] { return MapOpen(); }, 3.0f)) << "the map never opened by itself";
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("RewardContinue"); }, 12.0f));
    }

    static Balances Paid(int tier) {
        Balances paid;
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
        PlayerResourcesController::OnResourcesAdded.Subscribe([this](const std::string& id, int amount) {
            additions.push_back({Time::FrameCount(), id, amount});
        });
        MiniMapTierBarHandler::OnTierFinished.Subscribe([this] {
            ++rewardsAnnounced;
            for (const Addition& addition : additions) {
                if (addition.frame != Time::FrameCount()) continue;
                if (addition.id == "Coins") tierPaid.coins += addition.amount;
                if (addition.id == "Gems") tierPaid.gems += addition.amount;
                if (addition.id == "Tickets") tierPaid.tickets += addition.amount;
            }
            additions.clear();
        });
    }

    static bool Owns(std::string_view car) {
        return SaveDataManager::SaveData().cars.FindBy(&CarData::carName, car)->isPurchased;
    }

    struct Addition {
        int64_t frame;
        std::string id;
        int amount;
    };
    std::vector<Addition> additions;
    Balances tierPaid;
    int rewardsAnnounced = 0;
};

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
        owed = {owed.coins + paid.coins, owed.gems + paid.gems, owed.tickets + paid.tickets, 0};
        EXPECT_EQ(tierPaid.coins, owed.coins) << "tier " << tier + 1;
        EXPECT_EQ(tierPaid.gems, owed.gems) << "tier " << tier + 1;
        EXPECT_EQ(tierPaid.tickets, owed.tickets) << "tier " << tier + 1;
        EXPECT_TRUE(SaveDataManager::SaveData().tierDataBase[tier]->isThisTierRewardGiven);

        if (tier == kKilledAt) {
            // Mid-reveal, before the player could continue: the payment is stored, and the next run moves on to the
            // next tier without paying again.
            EXPECT_TRUE(Owns("Breakwater"));
            const int stored = PlayerDataManager::GetResourcesValueByID("Gems");
            KillAndLaunch();
            WatchPayments();
            EnterCity(false);
            EXPECT_TRUE(Owns("Breakwater"));
            EXPECT_EQ(PlayerDataManager::GetResourcesValueByID("Gems"), stored);
            EXPECT_EQ(Tier(), tier + 1);
            continue;
        }
        game->Tap("RewardContinue");
        if (tier < 3) {
            TapWhenReady("NextTierContinue", 12.0f);
            EXPECT_EQ(Tier(), tier + 1);
        } else {
            game->Run(1.0f);
            EXPECT_FALSE(game->ReadScreen().HasButton("NextTierContinue"));
            EXPECT_EQ(Tier(), 3);
        }
        TapWhenReady("CloseMap", 3.0f);
        ASSERT_TRUE(game->RunUntil([] { return !MapOpen(); }, 2.0f));
    }
    EXPECT_TRUE(Owns("Stormglass"));
    EXPECT_EQ(rewardsAnnounced, 4);

    // The game plays on: winning again opens nothing and pays no tier reward, and the car drives.
    WinCurrentTier();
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
