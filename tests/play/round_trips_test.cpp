#include "engine/core/event.hpp"
#include "engine/core/log.hpp"
#include "engine/scene/world.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "play_support/play_test.hpp"
#include "play_support/stored_save.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

// Trips between the main menu and every mode, by taps and keys alone: what a mode leaves behind piles up with each one.

namespace {

/// What the process holds; each of these must come back to where it was after every trip.
struct Holdings {
    int objects = World::ObjectCount();
    int components = World::ComponentCount();
    int listeners = EventBase::TotalListenerCount();
    long allocatedKilobytes = static_cast<long>(mallinfo2().uordblks / 1024);
    long residentKilobytes = Resident();

    static long Resident() {
        std::ifstream statm("/proc/self/statm");
        long pages = 0, resident = 0;
        statm >> pages >> resident;
        return resident * 4;
    }

    std::string Describe() const {
        return fmt::format("{} objects, {} components, {} listeners, {} kB allocated, {} kB resident", objects,
                           components, listeners, allocatedKilobytes, residentKilobytes);
    }
};

/// The trips to make; QUAYSTRIDE_TRIPS asks for more.
int Trips() {
    const char* asked = std::getenv("QUAYSTRIDE_TRIPS");
    return asked != nullptr ? std::max(std::atoi(asked), 4) : 5;
}

class RoundTrips : public PlayTest {
protected:
    /// A player who has won the first eighteen levels, so that both kinds of level can be picked.
    void LaunchAsAReturningPlayer() {
        std::string levels;
        for (int level = 0; level < 18; ++level) {
            levels +=
                fmt::format(R"({}{{"isThisLevelCompleted":true,"highestStarsInLevel":3,"highestScoreLevel":200}})",
                            level == 0 ? "" : ",");
        }
        StoreSave(dataFolder, ReturningPlayerSave(5000, 50, 99, fmt::format(R"(,"levels":[{}])", levels)));
        Launch();
        ASSERT_TRUE(AwaitScene("MainMenu"));
        AtTheMenu();
    }

    /// Waits for the menu to be still, with its mode cards showing.
    void AtTheMenu() {
        const bool atTheCards = game->RunUntil(
            [&] {
                const Driver::Screen screen = game->ReadScreen();
                if (screen.HasButton("CloseAd")) game->Tap("CloseAd");
                if (screen.HasButton("Start")) game->Tap("Start");
                return screen.HasButton("FreeRoam");
            },
            20.0f);
        ASSERT_TRUE(atTheCards) << fmt::format("{}", fmt::join(game->ReadScreen().texts, " | "));
        game->Run(1.0f);
    }

    void PauseToTheMenu() {
        TapWhenReady("Pause", 20.0f);
        TapWhenReady("MainMenu");
        ASSERT_TRUE(AwaitScene("MainMenu"));
        AtTheMenu();
    }

    /// Drives off, so that the mode's traffic, sound and HUD have all run.
    void DriveForAWhile() {
        ASSERT_TRUE(game->RunUntil([&] { return game_view::FindPlayer() && game_view::FindPlayer()->inCar; }, 20.0f));
        game->SetKey("W", true);
        game->Run(2.0f);
        game->SetKey("W", false);
        game->Run(0.5f);
    }

    /// Picks a level from the select, paging to it: level 1 has been won, level 19 is the first parking level.
    void PlayLevel(int number) {
        TapWhenReady("Valet");
        game->Run(1.0f);
        for (int page = 0; page < 6 && !Shown(fmt::format("Level {}", number)); ++page) {
            int lowest = 99;
            for (const std::string& text : game->ReadScreen().texts) {
                if (text.starts_with("Level ")) lowest = std::min(lowest, std::atoi(text.c_str() + 6));
            }
            TapWhenReady(lowest < number ? "NextPage" : "PreviousPage");
            game->Run(1.0f);
        }
        // The first tile on the page with a button: one that was tried shows Replay, a new one Play.
        ASSERT_TRUE(game->RunUntil(
            [&] { return game->ReadScreen().HasButton("Replay") || game->ReadScreen().HasButton("Play"); }, 5.0f));
        game->Tap(game->ReadScreen().HasButton("Replay") ? "Replay" : "Play");
        ASSERT_TRUE(AwaitScene("Hotel"));
        game->Run(3.0f);
        // A level may open on how it is played.
        if (game->ReadScreen().HasButton("Close")) TapWhenReady("Close");
        game->SetKey("W", true);
        game->Run(1.0f);
        game->SetKey("W", false);
        PauseToTheMenu();
    }

    bool Shown(std::string_view text) const {
        const Driver::Screen screen = game->ReadScreen();
        return std::ranges::any_of(screen.texts, [text](const std::string& shown) { return shown == text; });
    }

    void Trip() {
        PlayLevel(1);
        PlayLevel(19);

        TapWhenReady("FreeRoam");
        TapWhenReady("NightCity");
        ASSERT_TRUE(AwaitScene("NightCity"));
        DriveForAWhile();
        PauseToTheMenu();

        ASSERT_TRUE(EnterTheHighway());
        DriveForAWhile();
        PauseToTheMenu();

        TapWhenReady("Garage");
        game->Run(1.5f);
        for (int car = 0; car < 2; ++car) {
            TapWhenReady("NextCar");
            game->Run(1.0f);
        }
        TapWhenReady("Home");
        AtTheMenu();

        // Levels cost tickets, which the clock refills more slowly than these trips spend them.
        if (PlayerDataManager::GetResourcesValueByID("Tickets") < 10) PlayerDataManager::AddResources("Tickets", 20);
    }
};

TEST_F(RoundTrips, TripsBetweenTheMenuAndEachModeLeaveObjectsListenersAndMemoryFlat) {
    LaunchAsAReturningPlayer();
    const int trips = Trips();
    constexpr int kWarmUp = 2;  // The first trips fill caches: meshes, sounds, the city's plan.
    std::optional<Holdings> settled;
    int mostListeners = 0;
    for (int trip = 1; trip <= trips; ++trip) {
        Trip();
        if (HasFatalFailure()) return;
        const Holdings now;
        Log::Info("after trip {}: {}", trip, now.Describe());
        if (trip == kWarmUp) settled = now;
        if (settled) mostListeners = std::max(mostListeners, now.listeners);
    }
    const Holdings last;
    EXPECT_EQ(last.objects, settled->objects);
    EXPECT_EQ(last.components, settled->components);
    EXPECT_LE(mostListeners, settled->listeners + 10) << "subscriptions pile up";
    // The address sanitizer's allocator holds freed memory back and keeps its own books, so there only the counts tell.
#ifndef __SANITIZE_ADDRESS__
    const int more = trips - kWarmUp;
    EXPECT_LT(last.allocatedKilobytes - settled->allocatedKilobytes, 200 + 20 * more) << last.Describe();
    EXPECT_LT(last.residentKilobytes - settled->residentKilobytes, 8'000 + 200 * more) << last.Describe();
#endif
}

}  // namespace
