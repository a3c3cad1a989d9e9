#pragma once

#include "engine/scene/component.hpp"

/// One course of gates.
class CheckPointEncounterPointersController final : public Component {
public:
    static inline Event<> OnEncounterStart;
    static inline Event<> OnCheckPointPass;  ///< The next gate has opened.
};
