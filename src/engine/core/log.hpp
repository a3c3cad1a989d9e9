#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The game's log: one line a message, on standard error. Any thread may write.
class Log {
public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, std::string_view)>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(Level::Warning, format, fmt::make_format_args(args...));
    }
    /// For what should not have happened: an error line that a test does not expect fails it.
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(Level::Error, format, fmt::make_format_args(args...));
    }

    static void Write(Level level, std::string_view message);
    /// Error lines since the process began.
    static int ErrorCount();
    /// Sends the lines elsewhere; an empty sink restores standard error.
    static void SetSink(Sink sink);

private:
    static void Format(Level level, fmt::string_view format, fmt::format_args args);
};
