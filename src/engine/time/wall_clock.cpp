/*
 * Answers from the system clock until a time is set, and afterwards from a stored origin plus the
 * frame clock's real time, so that readings within one frame agree.
 */
#include "engine/time/wall_clock.hpp"

#include "engine/core/per_run.hpp"
#include "engine/time/time.hpp"

#include <chrono>
#include <cmath>
#include <optional>

namespace {

constexpr int64_t kMicrosecondsASecond = 1'000'000;

/// Unix microseconds at real time zero.
PerRun<std::optional<int64_t>> origin;

int64_t RealMicroseconds() { return std::llround(Time::PreciseRealNow() * kMicrosecondsASecond); }

}  // namespace

int64_t WallClock::UnixSeconds() { return UnixMicroseconds() / kMicrosecondsASecond; }

int64_t WallClock::UnixMicroseconds() {
    if (*origin) return **origin + RealMicroseconds();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

// Set(1000) at real time 5 s stores an origin of 995 s in microseconds; at 7.5 s UnixSeconds then
// gives 1002.
void WallClock::Set(int64_t unixSeconds) { *origin = unixSeconds * kMicrosecondsASecond - RealMicroseconds(); }
