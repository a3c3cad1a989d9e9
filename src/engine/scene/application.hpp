#pragma once

#include "engine/core/event.hpp"

#include <string>

/// The program around the engine: its folders, and what the player does to its window.
class Application {
public:
    // For systems, after every component has had the matching message.
    static inline Event<bool> OnPause;
    static inline Event<bool> OnFocus;
    static inline Event<> OnQuit;

    /// The shell hears this and opens the address; without a window nobody does.
    static inline Event<const std::string&> OnOpenPage;

    /// Where saves go. It exists.
    static const std::string& DataFolder();
    static const std::string& ContentFolder();
    static bool IsDevelopmentBuild();

    static void OpenPage(const std::string& address) { OnOpenPage.Raise(address); }
    /// The shell ends the run after this frame.
    static void RequestQuit();
    static bool IsQuitRequested();
};
