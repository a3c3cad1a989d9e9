#pragma once

#include "driver/driver.hpp"
#include "driver/game_view.hpp"
#include "support/checked_test.hpp"

/// The real game on an empty data folder, played through the driver. Any unexpected error line fails the test.
class PlayTest : public CheckedTest {
protected:
    static constexpr int64_t kStartClock = 1'800'000'000;

    /// Starts the game. One that is running is first closed as its window would be, and the clock goes on from there.
    void Launch();
    /// The same after a crash: the running game gets no word of its end.
    void KillAndLaunch();

    /// Runs until that scene is loaded.
    [[nodiscard]] bool AwaitScene(std::string_view name, float limit = 20.0f);
    /// Runs until that button can be tapped, and taps it; throws with the driver's reason if it never can.
    void TapWhenReady(std::string_view button, float limit = 10.0f);
    /// Taps it as soon as a finger can reach it, whatever greets the player first: the levels reached are accepted
    /// and the ads between screens closed on the way. Fails the test if it never can.
    void TapOnceShown(std::string_view button, float limit = 20.0f);
    /// From the home screen into free roam by night, past the loading screen and the first steering choice.
    [[nodiscard]] bool EnterTheNightCity();
    /// From the home screen to the wheel on the highway, past an ad that may come first.
    [[nodiscard]] bool EnterTheHighway();

    /// Read by Launch.
    DriverSettings settings{{dataFolder, contentFolder, 1, kStartClock}};
    std::optional<Driver> game;
};
