#pragma once

#include "engine/core/event.hpp"
#include "engine/scene/transform.hpp"

enum class CommandType {
    Command,
    DriveCarToParkPlaceCommand,
    GetInTheCarCommand,
    GoToBackOfTheHotelCommand,
    ParkTheCarCommand
};

/// One step of a mission.
class Command {
public:
    std::string nameOfTheMission;  ///< Shown when the step starts.
};

/// The mission step of walking to a guest's car and getting in.
class GetInTheCarCommand final {
public:
    static inline Event<Ref<Transform>> SpawnCar;  ///< The step needs a new car; raised with no place.
    /// The step needs the last car again; the spawner answers with OldInfoOfTheCar.
    static inline Event<> GetOldName;
};

/// The mission step of driving to the hotel's car park.
class DriveCarToParkPlaceCommand final {
public:
    static inline Event<> OnCarParkingCommandStart;
    static inline Event<> OnCarParkedFinishCommand;
    static inline Event<> CameraBlendGettingInCar;  ///< In every frame of the step.
};

/// The mission step of walking back to the hotel's service door.
class GoToBackOfTheHotelCommand final {
public:
    static inline Event<> CameraBlendGoToBackOfHotel;  ///< In every frame of the step.
    static inline Event<bool> ActiveTeleport;          ///< True as the step starts, false as it ends.
};
