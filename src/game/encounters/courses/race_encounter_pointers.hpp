#pragma once

#include "engine/scene/component.hpp"

/// The finish line of a race.
class RaceEncounterPointers final : public Component {
public:
    static inline Event<> OnEnterFirst;  ///< The player has arrived before anybody else.
    static inline Event<> OnEnterAfterFirst;
    /// A car's name, its time, and its place from 0.
    static inline Event<const std::string&, const std::string&, int> OnEnterFinishLine;
    static inline Event<> GetTimeOnFinished;  ///< First, at every arrival.
};
