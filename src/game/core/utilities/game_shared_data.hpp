#pragma once

#include "engine/core/per_run.hpp"
#include "engine/time/time.hpp"

namespace Tarnwick::SharedData {

/// The clock that the walking driver goes by.
class GameSharedData {
public:
    static inline PerRun<bool> InRoom;

    /// Seconds of game time since the run began.
    static float GetTime() { return Time::Now(); }
    static float GetGameTime() { return Time::Now(); }
    static bool IsInOnlineRoom() { return *InRoom; }
};

}  // namespace Tarnwick::SharedData
