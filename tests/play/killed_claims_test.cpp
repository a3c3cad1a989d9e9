#include "art/city/plan/city_layout.hpp"
#include "driver/level_pages.hpp"
#include "driver/pilot.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "game/modes/levels/level_data.hpp"
#include "game/progression/tiers/tier_data.hpp"
#include "game/progression/weekly/weekly_challenges_data_holder.hpp"
#include "game/progression/weekly/weekly_prize_data_holder.hpp"
#include "game/progression/weekly/weekly_reward_manager.hpp"
#include "play_support/play_test.hpp"
#include "play_support/stored_save.hpp"
#include "play_support/tier_wins.hpp"
#include "scenes/encounters/course_path.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>

// Each purchase and claim, with the process killed outright as it pays, and again just after: the next run has paid
// for it once and holds it, or has paid nothing and can claim it still.

namespace {

constexpr float kSettle = 1.5f;
constexpr float kRevealTime = 3.0f;

class KilledClaims;

/// A purchase or claim, from a stored save to the taps that make it.
struct Claim {
    const char* name;
    std::string save;
    /// From the launch to where the claim is one step away. It is played again after a kill that left it unclaimed.
    std::function<void(KilledClaims&)> reach;
    /// The taps or the win that claim.
    std::function<void(KilledClaims&)> claim;
    /// What the claim gives, as words.
    std::function<std::string()> item;
    /// Payments that the claim makes before the one that the kill comes with.
    int paymentsBeforeTheKill = 0;
    /// The way back to the claim after a kill that stored none of it; `reach` when empty.
    std::function<void(KilledClaims&)> reachAgain;
    /// False for a claim that pays and spends at once, and so leaves the balances as they were.
    bool changesTheLedger = true;
};

enum class Moment { AsItPays, JustAfter };

class KilledClaims : public PlayTest {
public:
    static constexpr int64_t kStart = kStartClock;

    void TapWhen(std::string_view button, float limit = 10.0f) { TapWhenReady(button, limit); }
    void Run(float seconds) { game->Run(seconds); }
    void Press(std::string_view key) { game->Press(key); }
    bool Await(std::string_view scene) { return AwaitScene(scene); }
    Driver& Game() { return *game; }
    bool ToTheHighway() { return EnterTheHighway(); }

    void ToTheMenu() {
        ASSERT_TRUE(AwaitScene("MainMenu"));
        TapWhenReady("Start", 20.0f);
        game->Run(kSettle);
    }

    void ToTheCity() {
        ToTheMenu();
        ASSERT_TRUE(EnterTheNightCity());
    }

    void Win(int challenge) { WinTierChallenge(*game, *CurrentTierChallenges()[challenge]); }

    /// Drives into the start of a course, where its offer shows.
    void RollToTheStartOf(const std::string& encounter) {
        const List<Vec3> path =
            encounters::CoursePath(assets::Load<CheckPointEncounterDataType>(encounter)->course.corners);
        const Vec3 heading = glm::normalize(path[1] - path[0]);
        const Vec3 start = path[0] + city::RightOf(heading) * city::kLaneOffset;
        const float yaw = glm::degrees(std::atan2(heading.x, heading.z));
        game_view::Place(start - heading * 12.0f, yaw);
        game->Run(0.5f);
        ASSERT_TRUE(Pilot(*game).Drive({.points = {start}, .speed = 12.0f}));
    }

    /// Until the map has opened on the tier's rewards.
    void AwaitReveal() {
        ASSERT_TRUE(game->RunUntil([&] { return game->ReadScreen().HasButton("RewardContinue"); }, 15.0f));
    }

    /// The balances and what the claim gives.
    static std::string Ledger(const Claim& claim) {
        const auto balance = [](const char* id) { return PlayerDataManager::GetResourcesValueByID(id); };
        return fmt::format("coins {}, gems {}, tickets {}, credits {}, cars {}; {}", balance("Coins"), balance("Gems"),
                           balance("Tickets"), balance("StreetCredits"), OwnedCars(), claim.item());
    }

    static std::string OwnedCars() {
        std::vector<std::string> owned;
        for (const auto& car : SaveDataManager::SaveData().cars) {
            if (car->isPurchased) owned.push_back(car->carName);
        }
        std::ranges::sort(owned);
        return fmt::format("{}", fmt::join(owned, " "));
    }

protected:
    struct KilledRun {
        std::string folder;
        std::string before;  ///< The ledger with the claim one step away.
        std::string after;   ///< Once it is made; known only to a run that lived through it.
    };

    /// Plays up to the claim and makes it in a child process that is killed at that moment. The ledgers come back
    /// through a pipe.
    KilledRun PlayAndKill(const Claim& claim, Moment moment) {
        // A fresh folder for each: the cloud's copy of the save lies beside it.
        KilledRun run{
            fmt::format("{}/{} {}", dataFolder, claim.name, moment == Moment::AsItPays ? "as it pays" : "just after")};
        std::filesystem::create_directories(run.folder);
        StoreSave(run.folder, claim.save);
        // The child starts from nothing: no engine, and so no thread, may be running when it is made.
        game.reset();
        int pipeEnds[2];
        EXPECT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            const auto tell = [&](const std::string& line) {
                const std::string text = line + "\n";
                std::ignore = write(pipeEnds[1], text.data(), text.size());
            };
            try {
                settings.engine.dataFolder = run.folder;
                settings.engine.clock = kStartClock;
                Launch();
                claim.reach(*this);
                tell(Ledger(claim));
                if (moment == Moment::AsItPays) {
                    const auto die = [left = claim.paymentsBeforeTheKill]() mutable {
                        if (left-- == 0) std::raise(SIGKILL);
                    };
                    Keep(PlayerResourcesController::OnResourcesAdded.Subscribe(die));
                    Keep(PlayerResourcesController::OnResourcesConsumed.Subscribe(die));
                }
                claim.claim(*this);
                if (moment == Moment::JustAfter) {
                    game->Step();
                    tell(Ledger(claim));
                    std::raise(SIGKILL);
                }
            } catch (const std::exception& failure) {
                tell(fmt::format("failed: {}", failure.what()));
            }
            if (HasFailure()) tell("failed on the way to the claim");
            _exit(3);  // The claim paid nothing, or the way to it failed.
        }
        close(pipeEnds[1]);
        std::string heard;
        char buffer[512];
        for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) heard.append(buffer, got);
        close(pipeEnds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << claim.name << ": the child never reached the claim, and told " << heard;
        std::istringstream lines(heard);
        std::getline(lines, run.before);
        std::getline(lines, run.after);
        return run;
    }

    void Relaunch(const std::string& folder) {
        game.reset();
        settings.engine.dataFolder = folder;
        // Soon after, as a player starts again at once.
        settings.engine.clock = kStartClock + 60;
        Launch();
        EXPECT_TRUE(AwaitScene("MainMenu"));
        game->Run(1.0f);
    }

    void Check(const Claim& claim) {
        SCOPED_TRACE(claim.name);
        const KilledRun later = PlayAndKill(claim, Moment::JustAfter);
        const KilledRun sooner = PlayAndKill(claim, Moment::AsItPays);
        ASSERT_FALSE(later.after.empty());
        if (claim.changesTheLedger) {
            ASSERT_NE(later.before, later.after) << "the claim changed nothing";
        }
        ASSERT_EQ(sooner.before, later.before);

        Relaunch(later.folder);
        EXPECT_EQ(Ledger(claim), later.after) << "killed just after the claim";

        Relaunch(sooner.folder);
        const std::string stored = Ledger(claim);
        if (stored == later.after) return;
        if (stored != later.before && !claim.reachAgain) {
            ADD_FAILURE() << "killed as it paid, the claim was half stored: " << stored;
            return;
        }
        // Stored before the claim, or part way when the claim pays in steps: the next run finishes it, and pays once.
        (claim.reachAgain ? claim.reachAgain : claim.reach)(*this);
        if (stored == later.before) claim.claim(*this);
        game->Step();
        EXPECT_EQ(Ledger(claim), later.after) << "killed as it paid, it stored " << stored;
    }

    /// For what is shown rather than paid: killed once it shows, the next run has it as it was shown.
    void CheckShown(const Claim& claim) {
        SCOPED_TRACE(claim.name);
        const KilledRun killed = PlayAndKill(claim, Moment::JustAfter);
        ASSERT_FALSE(killed.after.empty());
        ASSERT_NE(killed.before, killed.after) << "nothing was shown";
        Relaunch(killed.folder);
        EXPECT_EQ(Ledger(claim), killed.after);
    }
};

CarData& Skerry() { return *SaveDataManager::SaveData().cars.FindBy(&CarData::carName, "Skerry"); }

std::string PartOwned(std::string_view part) {
    const auto& parts = Skerry().carBodyCustomizeData.allParts;
    return fmt::format("{} {}", part,
                       parts.FindBy(&CarPartCustomizeDataDataInfoSaveData::partName, part)->isThisPartPurchased);
}

std::string PaintWorn(std::string_view paint) {
    const auto& paints = Skerry().carPaintCustomizeData;
    return fmt::format("{} {}", paint,
                       paints.FindBy(&CarPaintCustomizeDataDataInfoSaveData::paintName, paint)->isThisPaintSelected);
}

std::string WeeklyStates() {
    const WeeklyRewardManager& manager = *WeeklyRewardManager::Instance();
    const auto claimed = [](WeeklyChallengeState state) { return state == WeeklyChallengeState::claimed; };
    const auto& week = manager.dataHolder->thisWeekList;
    return fmt::format(
        "{} of {} claimed, prize claimed {}",
        std::ranges::count_if(week, [&](const auto& challenge) { return claimed(challenge->GetState()); }),
        week.Count(), claimed(manager.prizeHolder->ThisWeeksPrize()->GetState()));
}

std::string TierState() {
    const SaveData& save = SaveDataManager::SaveData();
    const auto finished =
        std::ranges::count_if(save.encounterDatas, [](const auto& entry) { return entry->isItFinished; });
    return fmt::format("tier {} given {}, {} encounters finished", save.currentIndexPlayerTier,
                       save.tierDataBase.IsEmpty() ? false : save.tierDataBase[0]->isThisTierRewardGiven, finished);
}

std::string DailyDay(int day) {
    return fmt::format(
        "day {} {}", day,
        static_cast<int>(SaveDataManager::SaveData().m_dailyRewarddata.rewardsTaken[day - 1]->currentRewardState));
}

std::string LevelRewards() {
    std::string given;
    for (const auto& level : SaveDataManager::SaveData().levelElements) given += level->isPlayerGotRewards ? "1" : "0";
    return "levels " + given;
}

int TierChallenges() { return CurrentTierChallenges().Count(); }

void InTheGarage(KilledClaims& test, std::initializer_list<const char*> taps) {
    test.ToTheMenu();
    test.TapWhen("Garage");
    test.Run(kSettle);
    for (const char* tap : taps) {
        test.TapWhen(tap);
        test.Run(kSettle);
    }
}

const auto kTap = [](const char* button) {
    return [button](KilledClaims& test) {
        test.TapWhen(button);
        test.Run(0.2f);
    };
};

std::vector<Claim> Claims() {
    const std::string purse = ReturningPlayerSave(20'000, 50, 5);
    // The reputation that the encounters earn would have the menu pay its levels at the next start.
    std::string levelsPaid;
    for (int level = 0; level < 60; ++level)
        levelsPaid += level == 0 ? "{\"isPlayerGotRewards\":true}" : ",{\"isPlayerGotRewards\":true}";
    const std::string inTheCity = ReturningPlayerSave(100, 0, 5, fmt::format(R"(,"levelElements":[{}])", levelsPaid));
    const std::string dailyReady = ReturningPlayerSave(
        1000, 0, 0,
        fmt::format(
            R"(,"m_dailyRewarddata":{{"giftIndex":0,"dailyRewardTimeStamp":"{}","dailyRewardInitTimeStamp":"{}"}})",
            KilledClaims::kStart, KilledClaims::kStart));
    return {
        {"an upgrade", purse,
         [](KilledClaims& test) {
             InTheGarage(test, {"Tune", "TURBO"});
         },
         kTap("BuyUpgrade"), [] { return fmt::format("turbo {}", Skerry().GetCarPartValue<Turbine>()); }},
        {"a body part", purse,
         [](KilledClaims& test) {
             InTheGarage(test, {"Tune", "BodyTab", "Spoiler", "Spoiler_Lip"});
         },
         kTap("BuyPart"), [] { return PartOwned("Spoiler_Lip"); }},
        {"a paint", purse,
         [](KilledClaims& test) {
             InTheGarage(test, {"Tune", "PaintTab", "Chalk"});
         },
         kTap("BuyPaint"), [] { return PaintWorn("Chalk"); }},
        {"a daily reward", dailyReady,
         [](KilledClaims& test) {
             test.ToTheMenu();
             test.TapWhen("Daily");
             test.Run(kSettle);
         },
         [](KilledClaims& test) {
             test.TapWhen("Day1");
             test.Run(kRevealTime);
         },
         [] { return DailyDay(1); }},
        {"the weekly challenges and prize", ReturningPlayerSave(0),
         [](KilledClaims& test) {
             test.ToTheMenu();
             // As four wins in the city would leave them.
             for (const auto& challenge : WeeklyRewardManager::Instance()->dataHolder->thisWeekList) {
                 challenge->SetCurruntValue(challenge->challengeCompleatValue);
             }
             SaveDataManager::Save();
             test.TapWhen("Weekly");
             test.Run(kSettle);
         },
         [](KilledClaims& test) {
             test.TapWhen("Collect");
             for (int reveal = 0; reveal < 5; ++reveal) {
                 test.Run(kRevealTime);
                 test.TapWhen("Continue", kRevealTime * 2.0f);
                 test.Run(0.5f);
             }
         },
         WeeklyStates},
        {"an encounter's reward", inTheCity, [](KilledClaims& test) { test.ToTheCity(); },
         [](KilledClaims& test) { test.Win(0); }, TierState},
        // Killed as the tier's own rewards are paid, after the last encounter's coins and credits.
        {"a tier's reward", inTheCity,
         [](KilledClaims& test) {
             test.ToTheCity();
             for (int challenge = 0; challenge + 1 < TierChallenges(); ++challenge) test.Win(challenge);
         },
         [](KilledClaims& test) {
             test.Win(TierChallenges() - 1);
             test.AwaitReveal();
         },
         TierState, 2,
         [](KilledClaims& test) {
             test.ToTheCity();
             // A tier that was won and not yet paid marks the map, which pays as it opens.
             if (SaveDataManager::SaveData().tierDataBase[0]->isThisTierFinished) {
                 test.Press("M");
                 test.AwaitReveal();
             }
         }},
        {"a ticket watched for",
         ReturningPlayerSave(100, 0, 0),
         [](KilledClaims& test) {
             test.ToTheCity();
             test.RollToTheStartOf("encounters/checkpoint_old_town");
             test.TapWhen("WatchAd", 3.0f);
         },
         [](KilledClaims& test) {
             // The ad pays its ticket as it is closed, and the run spends it.
             test.TapWhen("CloseAd", 40.0f);
             test.Run(0.5f);
         },
         [] { return std::string("no item"); },
         0,
         {},
         false},
        {"the rewards of a reputation level", ReturningPlayerSave(100, 0, 5),
         [](KilledClaims& test) {
             test.ToTheCity();
             // As the encounters' reputation would raise it; the menu pays the levels reached.
             SaveDataManager::SaveData().reputationLevel = 3.0f;
         },
         [](KilledClaims& test) {
             test.TapWhen("Pause");
             test.TapWhen("MainMenu");
             ASSERT_TRUE(test.Await("MainMenu"));
             test.Run(kSettle);
         },
         LevelRewards},
    };
}

TEST_F(KilledClaims, EveryPurchaseAndClaimIsStoredWholeOrNotAtAllWhenTheGameIsKilled) {
    for (const Claim& claim : Claims()) Check(claim);
}

constexpr int kParkingLevel = 19;

const ValetParkingLevel& ParkingRecord() { return *SaveDataManager::SaveData().levels[kParkingLevel - 1]; }

std::string ParkingResult() {
    const ValetParkingLevel& level = ParkingRecord();
    return fmt::format("level {} completed {}, stars {}, best {}", kParkingLevel, level.isThisLevelCompleted,
                       level.highestStarsInLevel, level.highestScoreLevel);
}

/// From the menu's level select into the parking level, as a player who has won every level before it.
void ToTheParkingLevel(KilledClaims& test) {
    test.ToTheMenu();
    test.TapWhen("Valet");
    test.Run(1.0f);
    const std::optional<Vec2> tile = PageToLevel(test.Game(), kParkingLevel);
    ASSERT_TRUE(tile) << "the level is on no page";
    test.Game().Tap(*tile);
    ASSERT_TRUE(test.Await("Hotel"));
    ASSERT_TRUE(test.Game().RunUntil([] { return game_view::FindPlayer() && game_view::FindPlayer()->inCar; }, 10.0f));
}

/// Drives nose first into the level's bay and holds still there until the result says so.
void ParkAndAwaitTheResult(KilledClaims& test) {
    const auto& level = *assets::LoadFirst<LevelsContainerScriptableObject>()->levelsTemplates[kParkingLevel - 1];
    const SetPieceSpot& spot = level.setPiece.spots[0];
    const Vec3 middle = city::OnGround(CityLayout::Current().hotel.carPark.Center() + spot.at);
    const Vec3 along = FromYaw(spot.yaw) * kForward;
    ASSERT_TRUE(Pilot(test.Game()).Drive({.points = {middle - along * 20.0f, middle}, .speed = 10.0f}));
    ASSERT_TRUE(test.Game().RunUntil([&] { return test.Game().ReadScreen().Shows("PARKED!"); }, 8.0f));
}

/// Into the highway's traffic, and on for a while with a slide now and then, which scores.
void DriveTheHighway(KilledClaims& test) {
    test.ToTheMenu();
    ASSERT_TRUE(test.ToTheHighway());
    test.Game().SetKey("W", true);
    test.Run(8.0f);
    for (int slide = 0; slide < 4; ++slide) {
        // Thrown on the handbrake, held on the steering, and caught.
        for (const char* key : {"D", "Space"}) test.Game().SetKey(key, true);
        test.Run(0.4f);
        test.Game().SetKey("Space", false);
        test.Run(0.4f);
        test.Game().SetKey("D", false);
        test.Game().SetKey("A", true);
        test.Run(0.4f);
        test.Game().SetKey("A", false);
        test.Run(1.5f);
    }
    test.Game().SetKey("W", false);
}

std::string HighwayBest() { return fmt::format("best {}", SaveDataManager::SaveData().highestScoreInFreeRoam); }

std::vector<Claim> Results() {
    std::vector<std::string> won(kParkingLevel - 1, R"({"isThisLevelCompleted":true})");
    const std::string beforeTheParking =
        ReturningPlayerSave(0, 0, 0, fmt::format(R"(,"levels":[{}])", fmt::join(won, ",")));
    const auto parkThen = [](float wait) {
        return [wait](KilledClaims& test) {
            ParkAndAwaitTheResult(test);
            test.Run(wait);
        };
    };
    return {
        {"a won level's result", beforeTheParking, ToTheParkingLevel, parkThen(0.0f), ParkingResult},
        {"a won level's result a second on", beforeTheParking, ToTheParkingLevel, parkThen(1.0f), ParkingResult},
        {"a won level's result ten seconds on", beforeTheParking, ToTheParkingLevel, parkThen(10.0f), ParkingResult},
        {"the reload after a retry", beforeTheParking, ToTheParkingLevel,
         [](KilledClaims& test) {
             ParkAndAwaitTheResult(test);
             test.TapWhen("Retry", 15.0f);
             test.Run(0.1f);
         },
         ParkingResult},
        {"the highway's result", ReturningPlayerSave(0), DriveTheHighway,
         [](KilledClaims& test) {
             test.TapWhen("Pause");
             test.TapWhen("EndDrive");
             // Until the score has counted and a new best has shown.
             ASSERT_TRUE(test.Game().RunUntil([&] { return test.Game().ReadScreen().HasButton("MainMenu"); }, 20.0f));
         },
         HighwayBest},
    };
}

TEST_F(KilledClaims, WhatAResultShowsIsStoredWhenTheGameIsKilledOnItOrOnTheWayOn) {
    for (const Claim& result : Results()) CheckShown(result);
}

}  // namespace
