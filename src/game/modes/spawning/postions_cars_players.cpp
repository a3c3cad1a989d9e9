/*
 * Looks up the current level when a valet or parking mode starts or resets, and announces where
 * its driver and cars begin. Places in front of the hotel are fixed fields of this component, and
 * the others come from the level's own set piece. The level must be looked up first, since both
 * announcements read it.
 */
#include "game/modes/spawning/postions_cars_players.hpp"

#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/modes.hpp"
#include "game/modes/spawning/car_spawner.hpp"
#include "game/vehicle/camera/camera_blender.hpp"

void PostionsCarsPlayers::OnEnable() {
    Listen(QuaystrideMode::OnModeStart, &PostionsCarsPlayers::OnStart);
    Listen(ParkingMode::OnModeStart, &PostionsCarsPlayers::OnStart);
    Listen(QuaystrideMode::OnModeReset, &PostionsCarsPlayers::OnReset);
    Listen(ParkingMode::OnModeReset, &PostionsCarsPlayers::OnReset);
}

void PostionsCarsPlayers::OnStart() {
    curruntLevelData = LevelsManager::Instance()->GetCurrentLevel();
    AnnouncePlayer();
    AnnounceCars();
}

void PostionsCarsPlayers::OnReset() {
    // The spawner appends each place it is given, so the old ones have to go first. A level with
    // two starts would otherwise hold four after one reset.
    CarSpawner::Instance()->multiPos.Clear();
    OnStart();
}

void PostionsCarsPlayers::AnnouncePlayer() {
    switch (curruntLevelData->playerPostion) {
        case PlayerPostions::frontOfHotel:
            // The camera blender is optional, and the driver's place is announced with or without
            // it.
            if (const auto cutScenes = CameraBlender::Instance()) cutScenes->StartBlending();
            playerPostion.Raise(*playerFrontOfHotel);
            break;
        case PlayerPostions::backOfHotel:
            playerBackOfHotel = SetPiece().playerPos;
            playerPostion.Raise(*playerBackOfHotel);
            break;
        case PlayerPostions::wayOfHotel:
            playerWayOfHotel = SetPiece().playerPos;
            playerPostion.Raise(*playerWayOfHotel);
            break;
    }
}

void PostionsCarsPlayers::AnnounceCars() const {
    if (curruntLevelData->carPostion == CarPostions::frontOfHotel) {
        carPostion.Raise(*carFrontOfHotel);
        return;
    }
    // Keeps the set piece's order, and an empty list announces nothing.
    for (const Ref<Transform>& place : SetPiece().carPositon) carPostion.Raise(*place);
}

LevelController& PostionsCarsPlayers::SetPiece() const {
    return *curruntLevelData->parkingTemplate.Get<LevelController>();
}
