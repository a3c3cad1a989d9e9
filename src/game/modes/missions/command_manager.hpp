#pragma once

#include "game/core/singletons/component_singleton.hpp"
#include "game/modes/missions/commands.hpp"

#include <deque>
#include <memory>

class LevelsScriptableObjects;

/// Runs a level's mission, step by step, and steps back when the player undoes what a step needs.
class CommandManager final : public ComponentSingleton<CommandManager> {
public:
    static inline Event<Command&> onCommandInit;                   ///< A step has started.
    static inline Event<> OnCommandFinish;                         ///< The level's last step is done.
    static inline Event<const std::string&> ChangeTextForMission;  ///< The running step has a new text.
    static inline Event<> ParkOtherCars;  ///< The steps have run out while spots are still free.
    static inline Event<bool> OnWinningGiveCash;

    std::deque<std::shared_ptr<Command>> CurruntCommands;  ///< Not started yet, or put back.
    std::vector<std::shared_ptr<Command>> oldCommand;      ///< Started, the latest last.
    std::shared_ptr<Command> curruntCommand;
    Ref<LevelsScriptableObjects> curruntLevelData;
    bool finish = false;  ///< The level's end has been announced.
    Ref<SceneObject> levelSetPiece;

    /// Called by each step as it ends.
    void OnCommandFinished(Command& command);
    void StartTheSequanceOfCommand();
    void AddToTheFirstOfTheQueue(std::shared_ptr<Command> command);
    void SetCommand(const List<CommandType>& types);
    void RemoveAllListeners();
    static void ChangeText(const std::string& text) { ChangeTextForMission.Raise(text); }
    void OnResetCommand();
    void FinishTheCurruntCommand();

private:
    void OnEnable() override;
    void Update() override;

    void OnInit() {}
    void OnStart();
    void OnReset();
    void PlaceSetPiece();
    void AnnounceEnd();
    std::shared_ptr<Command> Pop();
};

/// Makes the steps of a mission.
class CommandFactoryManager final : public ComponentSingleton<CommandFactoryManager> {
public:
    /// A new one every time.
    static std::shared_ptr<CommandBase> GetCommand(CommandType type) { return GetInternalCommand(type); }

private:
    static std::shared_ptr<CommandBase> GetInternalCommand(CommandType type);
};
