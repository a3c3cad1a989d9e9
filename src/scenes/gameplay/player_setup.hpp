#pragma once

class CarSpawner;
class DrivingCamera;
class PlayerSpawnerTemplate;
class PostionsCarsPlayers;
struct CityPlace;
struct HotelLayout;

/// What puts the player into a gameplay scene, for the world and the screens to wire themselves to.
struct PlayerSetup {
    PostionsCarsPlayers& placer;
    CarSpawner& carSpawner;
    PlayerSpawnerTemplate& driverSpawner;

    /// Where the player's own car starts.
    void StartAt(const CityPlace& place) const;
    /// Where the driver and the guest's car start in a level that begins in front of the hotel.
    void StartLevelsAt(const HotelLayout& hotel) const;
};

/// Begins a gameplay scene: the mode managers, the levels, the placer and the two spawners, in the order in which they
/// must hear the mode's events.
PlayerSetup BuildModesAndSpawners();

/// The camera behind the player's car.
DrivingCamera& BuildDrivingCamera();
