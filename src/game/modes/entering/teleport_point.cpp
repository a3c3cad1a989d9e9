/*
 * Moves a character that enters the trigger to the target position, raises the hotel sound event
 * and records the passage in a flag. A command event opens and closes the passage.
 */
#include "game/modes/entering/teleport_point.hpp"

#include "game/core/tags.hpp"
#include "game/modes/missions/commands.hpp"
#include "game/vehicle/sound/sounds_manager.hpp"
#include "kits/character/character_motor.hpp"

void TeleportPoint::OnTriggerEnter(Collider& other) {
    if (other.Owner().tag != tags::kCharacter) return;
    other.Get<CharacterMotor>()->SetPosition(positionToWhere->Position());
    SoundsManager::OnHotelEnter.Raise();
    enteredTheTeleport = true;
}

void TeleportPoint::OnEnable() {
    Listen(GoToBackOfTheHotelCommand::ActiveTeleport, &TeleportPoint::GoToBackOfTheHotelCommand_ActiveTeleport);
}

void TeleportPoint::GoToBackOfTheHotelCommand_ActiveTeleport(bool value) {
    // The object itself stays active; only marker and box change.
    GetTransform().Child(0).Owner().SetActive(value);
    Get<BoxCollider>()->SetEnabled(value);
}
