/*
 * Starts, relaunches and waits on the game for the play tests; a launch has to come first, since
 * the waiting and tapping helpers use the running game directly.
 */
#include "play/play_test.hpp"

#include "engine/time/wall_clock.hpp"

void PlayTest::Launch() {
    if (game) game->GetEngine().Quit();
    KillAndLaunch();
}

void PlayTest::KillAndLaunch() {
    // A relaunch starts one second after the old game's present reading, so 1000 becomes 1001.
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
