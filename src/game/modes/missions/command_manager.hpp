#pragma once

#include "game/core/singletons/component_singleton.hpp"

class Command;

/// Runs a level's mission, step by step.
class CommandManager final : public ComponentSingleton<CommandManager> {
public:
    static inline Event<Command&> onCommandInit;                   ///< A step has started.
    static inline Event<> OnCommandFinish;                         ///< The level's last step is done.
    static inline Event<const std::string&> ChangeTextForMission;  ///< The running step has a new text.
    static inline Event<> ParkOtherCars;  ///< The steps have run out while spots are still free.
    static inline Event<bool> OnWinningGiveCash;
};
