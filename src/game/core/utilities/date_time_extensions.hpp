#pragma once

#include <cstdint>
#include <string>

/// Time stamps as the save holds them. A moment is given as WallClock::UnixMicroseconds gives it.
class DateTimeExtensions {
public:
    /// Whole seconds since 1970 (UTC), in decimal.
    static std::string ToUnixTime(int64_t unixMicroseconds) { return std::to_string(unixMicroseconds / 1'000'000); }
    static std::string ToUnixTimeMilliSeconds(int64_t unixMicroseconds) {
        return std::to_string(unixMicroseconds / 1'000);
    }
};
