#pragma once

#include "engine/core/event.hpp"
#include "engine/core/per_run.hpp"

#include <functional>
#include <string>

/// The program around the engine: its folders, and what the player does to its window.
class Application {
public:
    // For systems, after every component has had the matching message.
    static inline Event<bool> OnPause;
    static inline Event<bool> OnFocus;
    static inline Event<> OnQuit;

    /// Set by the shell for its run: shows a page in a browser, and says whether one was started. Without a window
    /// there is none.
    static inline PerRun<std::function<bool(const std::string&)>> pageOpener;

    /// Where saves go. It exists.
    static const std::string& DataFolder();
    static const std::string& ContentFolder();
    static bool IsDevelopmentBuild();

    /// Whether a browser was started on it.
    static bool OpenPage(const std::string& address) { return *pageOpener && (*pageOpener)(address); }
    /// The shell ends the run after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
};
