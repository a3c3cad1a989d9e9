/*
 * Steps a running game until its screen or loaded scenes show what is awaited, then taps. `game`
 * is empty until Launch or KillAndLaunch fills it, and the helpers that wait and tap use it
 * without a check, so a launch must come first. Launch adds a Quit before sharing KillAndLaunch's
 * restart.
 */
#include "play_support/play_test.hpp"

#include "driver/game_view.hpp"
#include "engine/time/wall_clock.hpp"

#include <fmt/ranges.h>

void PlayTest::Launch() {
    if (game) game->GetEngine().Quit();
    KillAndLaunch();
}

void PlayTest::KillAndLaunch() {
    // The clock is read before emplace destroys the old game. The new one starts a second later; a
    // first launch keeps the clock already in `settings`.
    if (game) settings.engine.clock = WallClock::UnixSeconds() + 1;
    game.emplace(settings);
}

bool PlayTest::AwaitScene(std::string_view name, float limit) {
    return game->RunUntil([&] { return game->LoadedScenes().Contains(std::string(name)); }, limit);
}

void PlayTest::TapWhenReady(std::string_view button, float limit) {
    std::ignore = game->RunUntil([&] { return game->ReadScreen().HasButton(button); }, limit);
    game->Tap(button);
}

bool PlayTest::EnterTheNightCity() {
    TapWhenReady("FreeRoam");
    TapWhenReady("NightCity");
    if (!AwaitScene("NightCity") || !game->RunUntil([&] { return !game->ReadScreen().Shows("LOADING"); })) return false;
    game->Run(1.0f);
    if (game->ReadScreen().HasButton("ChooseArrows")) game->Tap("ChooseArrows");
    return true;
}

bool PlayTest::EnterTheHighway() {
    TapWhenReady("Highway");
    return game->RunUntil(
        [&] {
            if (game->ReadScreen().HasButton("CloseAd")) game->Tap("CloseAd");
            return game_view::Mode() == "HighWay" && game_view::FindPlayer() && game_view::FindPlayer()->inCar;
        },
        30.0f);
}

void PlayTest::TapOnceShown(std::string_view button, float limit) {
    constexpr float kPoll = 0.25f;
    // Counts the polls alone, 80 of them for 20 s; the seconds run after tapping a greeting come
    // on top.
    for (float waited = 0.0f; waited < limit; waited += kPoll) {
        for (const std::string_view first : {"Accept", "CloseAd"}) {
            // When the caller wants one of these itself, it is left to the tap below, which ends
            // the wait.
            if (button != first && game->ReadScreen().HasButton(first)) {
                game->Tap(first);
                game->Run(1.0f);
            }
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
