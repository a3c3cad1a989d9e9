/*
 * Switches a level's win and fail screens on from the events of its end, activating the screen's
 * object before opening its menu, and off again when a mode resets.
 */
#include "game/ui/hud/results/level_result_screens.hpp"

#include "game/modes/game_play_menus.hpp"
#include "game/modes/levels/win_game_over_test.hpp"
#include "game/ui/framework/menus/level_result_menus.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"

void LevelResultScreens::OnEnable() {
    Listen(WinGameOverTest::ShowFinishedPanel, &LevelResultScreens::ShowWin);
    Listen(WinGameOverTest::ShowLostPanel, &LevelResultScreens::ShowFail);
    // The menus reset themselves on the same events, as they are hidden here.
    Listen(ValetGamePlayUI::OnModeReset, &LevelResultScreens::Hide);
    Listen(ParkingModeUI::OnModeReset, &LevelResultScreens::Hide);
}

void LevelResultScreens::ShowWin() {
    winMenu->Owner().SetActive(true);
    // Listeners run once the win screen is active but before its menu opens.
    GamePlayUIHandler::OnShowWinPanel.Raise();
    winMenu->Open();
}

void LevelResultScreens::ShowFail() {
    failMenu->Owner().SetActive(true);
    failMenu->Open();
}

void LevelResultScreens::Hide() {
    // Either menu may be unset here, while ShowWin and ShowFail need theirs.
    if (winMenu) winMenu->Owner().SetActive(false);
    if (failMenu) failMenu->Owner().SetActive(false);
}
