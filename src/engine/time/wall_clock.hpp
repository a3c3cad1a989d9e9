#pragma once

#include <cstdint>

/// The date and time, in UTC. It follows the system until it is set; from then on it moves only with the frames.
class WallClock {
public:
    static int64_t UnixSeconds();
    static int64_t UnixMicroseconds();
    static void Set(int64_t unixSeconds);
};
