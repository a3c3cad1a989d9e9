#include "engine/core/log.hpp"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace {

// Not PerRun: the log is the process's, and any thread writes to it.
std::mutex sinkMutex;
Log::Sink currentSink;
std::atomic<int> errorCount = 0;

const char* Prefix(Log::Level level) {
    if (level == Log::Level::Error) return "error: ";
    return level == Log::Level::Warning ? "warning: " : "";
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
    if (level == Level::Error) ++errorCount;
    const std::scoped_lock lock(sinkMutex);
    if (currentSink) {
        currentSink(level, message);
        return;
    }
    // Not fmt::print, which throws when standard error is closed or its disk is full.
    std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
}

int Log::ErrorCount() { return errorCount; }

void Log::SetSink(Sink sink) {
    const std::scoped_lock lock(sinkMutex);
    currentSink = std::move(sink);
}

void Log::Format(Level level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}
