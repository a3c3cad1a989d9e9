#pragma once

#include "engine/core/event.hpp"
#include "engine/core/per_run.hpp"
#include "engine/scene/transform.hpp"

#include <type_traits>
#include <vector>

class EnterableVehicle;
class EnterExitCharacter;

enum class CommandType {
    Command,
    DriveCarToParkPlaceCommand,
    GetInTheCarCommand,
    GoToBackOfTheHotelCommand,
    ParkTheCarCommand
};

/// One step of a mission. It starts with PreExecute, runs Execute in each frame while it is the current one, and ends
/// by setting HasFinish (done, or undone so that the mission steps back) and calling HandleCondition.
class Command {
public:
    virtual ~Command() = default;

    bool HasFinish = false;
    std::string nameOfTheMission;  ///< Shown when the step starts.

    virtual void PreExecute() = 0;
    virtual void Execute() = 0;
    virtual void HandleCondition() = 0;
    /// Whether it may start now.
    virtual bool CanEnter() = 0;
    /// Drops whatever PreExecute subscribed.
    virtual void RemoveListeners() = 0;
};

/// The plain step, which never ends by itself, and the base of the real ones.
class CommandBase : public Command {
public:
    /// A step that goes with its scene still hears the static events: it must let go of them.
    ~CommandBase() override { DropSubscriptions(); }

    CommandType commandType = CommandType::Command;
    bool canEnter = true;

    void PreExecute() override {}
    void Execute() override {}
    void HandleCondition() override;
    bool CanEnter() override { return true; }
    void RemoveListeners() override { DropSubscriptions(); }

protected:
    /// Until the step's end or RemoveListeners. A delivery already under way still reaches a dropped handler, so the
    /// handlers given here run only while the step is subscribed.
    template <class... Args, class F>
    void Subscribe(Event<Args...>& event, F handler) {
        subscriptions.push_back(event.Subscribe([this, handler, run = runs](Args... args) {
            if (run != runs) return;
            if constexpr (std::is_invocable_v<F>) {
                handler();
            } else {
                handler(args...);
            }
        }));
    }
    void DropSubscriptions();
    /// Sets HasFinish and ends the step.
    void Finish(bool done);
    static void SetText(const std::string& text);
    static bool PlayerInCar();

private:
    std::vector<Subscription> subscriptions;
    int runs = 0;  ///< Subscriptions of an earlier run of the step are dead.
};

/// Walk to the guest's car, and get in.
class GetInTheCarCommand final : public CommandBase {
public:
    static inline Event<Ref<Transform>> SpawnCar;  ///< The step needs a new car; raised with no place.
    /// The step needs the last car again; the spawner answers with OldInfoOfTheCar.
    static inline Event<> GetOldName;
    /// The next get-in step asks for a new car instead of the last one.
    static inline PerRun<bool> spawnCar{true};

    bool takeID = true;
    std::string nameOfTheCarToGetIN;
    int carIDToGetIN = 0;
    int carIDPlayerEntered = -1;

    GetInTheCarCommand() { commandType = CommandType::GetInTheCarCommand; }

    void PreExecute() override;
    void Execute() override;

private:
    void TakeTarget(const std::string& name, int id);
};

/// Drive the car to the hotel's car park.
class DriveCarToParkPlaceCommand final : public CommandBase {
public:
    static inline Event<> OnCarParkingCommandStart;
    static inline Event<> OnCarParkedFinishCommand;
    static inline Event<> CameraBlendGettingInCar;  ///< In every frame of the step.

    DriveCarToParkPlaceCommand() { commandType = CommandType::DriveCarToParkPlaceCommand; }

    void PreExecute() override;
    void Execute() override;
    void HandleCondition() override;
    bool CanEnter() override { return PlayerInCar(); }
};

/// Park the car in its green spot, and step out.
class ParkTheCarCommand final : public CommandBase {
public:
    bool isItParked = false;
    bool isItEntered = true;

    ParkTheCarCommand() { commandType = CommandType::ParkTheCarCommand; }

    void PreExecute() override;
    bool CanEnter() override;

    /// Its text, which depends on whether the spot asks for a direction.
    static std::string ParkText();
};

/// Walk back through the hotel's staff door.
class GoToBackOfTheHotelCommand final : public CommandBase {
public:
    static inline Event<> CameraBlendGoToBackOfHotel;  ///< In every frame of the step.
    static inline Event<bool> ActiveTeleport;          ///< True as the step starts, false as it ends.

    bool enteredTeleport = false;

    GoToBackOfTheHotelCommand() { commandType = CommandType::GoToBackOfTheHotelCommand; }

    void PreExecute() override;
    void Execute() override;
    void HandleCondition() override;
    bool CanEnter() override;
    void RemoveListeners() override;
};
