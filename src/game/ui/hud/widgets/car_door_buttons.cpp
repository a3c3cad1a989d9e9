/*
 * Turns events about reach, standstill and changes of seat into the visibility of two buttons. A
 * change of seat hides both before the matching action is invoked, so a later event has to show
 * one again.
 */
#include "game/ui/hud/widgets/car_door_buttons.hpp"

#include "game/core/state/player_manager.hpp"
#include "game/modes/game_play_menus.hpp"
#include "game/ui/hud/game_play_button.hpp"
#include "game/vehicle/checkers/checker_for_cars.hpp"
#include "kits/car/enter_exit.hpp"

void CarDoorButtons::OnEnable() {
    Listen(CheckerForCars::ShowEnterButton, [this](bool inReach) { enter->Owner().SetActive(inReach); });
    // The mode is read when the event arrives, so a change of mode alone does not show the button.
    Listen(EnterableVehicle::ShowExitButton, [this](bool stopped) {
        exit->Owner().SetActive(stopped && PlayerManager::GetGameMode() == GameModeEnum::ValetParking);
    });
    Listen(EnterExitCharacter::OnVehicleEntered, [this] { Announce(*enter); });
    Listen(EnterExitCharacter::OnVehicleExited, [this] { Announce(*exit); });
    Listen(ValetGamePlayUI::OnModeReset, &CarDoorButtons::HideBoth);
}

void CarDoorButtons::Announce(const GamePlayButton& action) const {
    HideBoth();
    action.InvokeAction();
}

void CarDoorButtons::HideBoth() const {
    enter->Owner().SetActive(false);
    exit->Owner().SetActive(false);
}
