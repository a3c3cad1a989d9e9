/*
 * Plays a mission as a queue of steps. Steps wait in `CurruntCommands`, and each one that starts
 * moves to `oldCommand`, a stack used to go back when a later step cannot be entered. A finished
 * step leads to the next; an empty queue either ends the run or asks for the other cars to be
 * parked. Start builds the set piece before the steps, and reset takes both down again.
 */
#include "game/modes/missions/command_manager.hpp"

#include "engine/core/log.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/modes/levels/levels_manager.hpp"
#include "game/modes/levels/levels_viedos_manager.hpp"
#include "game/modes/modes.hpp"
#include "game/modes/parking/park_spot.hpp"

void CommandManager::OnEnable() {
    Listen(QuaystrideMode::OnModeInit, &CommandManager::OnInit);
    Listen(ParkingMode::OnModeInit, &CommandManager::OnInit);
    Listen(QuaystrideMode::OnModeStart, &CommandManager::OnStart);
    Listen(ParkingMode::OnModeStart, &CommandManager::OnStart);
    Listen(QuaystrideMode::OnModeReset, &CommandManager::OnReset);
    Listen(ParkingMode::OnModeReset, &CommandManager::OnReset);
}

void CommandManager::OnStart() {
    *GetInTheCarCommand::spawnCar = true;
    finish = false;
    curruntLevelData = LevelsManager::Instance()->GetCurrentLevel();
    PlaceSetPiece();
    oldCommand.clear();
    SetCommand(curruntLevelData->CommandTypes);
    const List<Ref<ParkSpot>>& spots = ParkSpotsManager::Instance()->parkSpots;
    // Runs after the first step has started, so every bay ends up numbered and hidden whatever
    // that step did.
    for (int index = 0; index < spots.Count(); ++index) {
        spots[index]->parkId = index;
        spots[index]->Owner().SetActive(false);
    }
}

void CommandManager::PlaceSetPiece() {
    // Takes the level from `currentLevel`, which the levels manager must have set by now.
    levelSetPiece = LevelsManager::Instance()->currentLevel->parkingTemplate.Instantiate();
    ParkSpotsManager::Instance()->parkSpots = FindAll<ParkSpot>();
    if (const Ref<LevelsViedosManager> videos = LevelsViedosManager::Instance()) {
        videos->SetTutoCanves(true, SaveDataManager::SaveData().levelIndex);
    }
}

// Replaces the waiting steps only; the started ones are left to the caller to clear.
void CommandManager::SetCommand(const List<CommandType>& types) {
    CurruntCommands.clear();
    for (const CommandType type : types) CurruntCommands.push_back(CommandFactoryManager::GetCommand(type));
    StartTheSequanceOfCommand();
}

void CommandManager::StartTheSequanceOfCommand() {
    while (true) {
        // The queue can run dry with cars still to park, so only a full car park ends the run
        // here.
        if (CurruntCommands.empty()) {
            if (ParkSpotsManager::Instance()->allParkSpotParked) {
                AnnounceEnd();
                Log::Info("Queue is empty!!!");
            } else {
                ParkOtherCars.Raise();
            }
            return;
        }
        curruntCommand = CurruntCommands.front();
        CurruntCommands.pop_front();
        // The very first step starts even if it refuses, as there is nothing to step back to.
        if (curruntCommand->CanEnter() || oldCommand.empty()) {
            // Holds the step through its own start, which may replace `curruntCommand`.
            const std::shared_ptr<Command> starting = curruntCommand;
            starting->PreExecute();
            // A step that ended inside its own start has run this rule already, and may have replaced the current one.
            oldCommand.push_back(curruntCommand);
            onCommandInit.Raise(*curruntCommand);
            return;
        }
        // Step back: the last started step is tried again first, and the refused one after it.
        const std::shared_ptr<Command> popped = Pop();
        // Both steps go back to waiting, so neither may keep reacting to events. If A and B have
        // started and C refuses, the queue becomes B, C; if B refuses too, it becomes A, B, C, and
        // A then starts because the stack is empty.
        popped->RemoveListeners();
        curruntCommand->RemoveListeners();
        CurruntCommands.push_front(curruntCommand);
        CurruntCommands.push_front(popped);
    }
}

// The stack must not be empty; both callers check this first.
std::shared_ptr<Command> CommandManager::Pop() {
    std::shared_ptr<Command> top = oldCommand.back();
    oldCommand.pop_back();
    return top;
}

void CommandManager::OnCommandFinished(Command& command) {
    // A step that ended without finishing is put back to be tried again. The one put back is the
    // last started, which is taken from the stack and not from the argument.
    if (!command.HasFinish && !oldCommand.empty()) {
        const std::shared_ptr<Command> popped = Pop();
        popped->RemoveListeners();
        CurruntCommands.push_front(popped);
    }
    StartTheSequanceOfCommand();
}

// It only waits at the front, and starts when the current step hands over.
void CommandManager::AddToTheFirstOfTheQueue(std::shared_ptr<Command> command) {
    CurruntCommands.push_front(std::move(command));
}

void CommandManager::Update() {
    if (!curruntCommand) return;
    // Keep the step alive through its own frame, even if it ends and the queue lets go of it.
    const std::shared_ptr<Command> running = curruntCommand;
    running->Execute();
    // Also catches the bays filling up after the last step has started. The cash goes first,
    // because announcing the end sets `finish` and closes this branch.
    if (CurruntCommands.empty() && ParkSpotsManager::Instance()->allParkSpotParked && !finish) {
        OnWinningGiveCash.Raise(true);
        AnnounceEnd();
    }
}

/// Once a run, whichever way the end is found.
void CommandManager::AnnounceEnd() {
    if (finish) return;
    finish = true;
    OnCommandFinish.Raise();
}

// A running step is usually on the stack as well, so its listeners may be removed twice.
void CommandManager::RemoveAllListeners() {
    for (const std::shared_ptr<Command>& command : CurruntCommands) command->RemoveListeners();
    for (const std::shared_ptr<Command>& command : oldCommand) command->RemoveListeners();
    if (curruntCommand) curruntCommand->RemoveListeners();
}

void CommandManager::OnReset() {
    // Must come before the stack and the current step are dropped, or their listeners could no
    // longer be reached.
    RemoveAllListeners();
    *GetInTheCarCommand::spawnCar = true;
    finish = false;
    if (levelSetPiece) {
        // Its spots must not be counted by the next start, in this same frame.
        levelSetPiece->SetActive(false);
        Destroy(*levelSetPiece);
    }
    curruntLevelData = LevelsManager::Instance()->GetCurrentLevel();
    oldCommand.clear();
    // With no current step, Update does nothing until the next start.
    curruntCommand = nullptr;
}

void CommandManager::OnResetCommand() {
    // A lighter reset: the queue, the stack and the set piece all stay.
    RemoveAllListeners();
    *GetInTheCarCommand::spawnCar = true;
    curruntLevelData = LevelsManager::Instance()->GetCurrentLevel();
}

void CommandManager::FinishTheCurruntCommand() {
    if (curruntCommand) curruntCommand->HandleCondition();
}

// The factory.

std::shared_ptr<CommandBase> CommandFactoryManager::GetInternalCommand(CommandType type) {
    switch (type) {
        case CommandType::DriveCarToParkPlaceCommand: return std::make_shared<DriveCarToParkPlaceCommand>();
        case CommandType::GetInTheCarCommand: return std::make_shared<GetInTheCarCommand>();
        case CommandType::GoToBackOfTheHotelCommand: return std::make_shared<GoToBackOfTheHotelCommand>();
        case CommandType::ParkTheCarCommand: return std::make_shared<ParkTheCarCommand>();
        case CommandType::Command: break;
    }
    // The plain type and any value outside the list get a bare command, so the result is never
    // null.
    return std::make_shared<CommandBase>();
}
