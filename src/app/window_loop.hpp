#pragma once

#include "engine/render/window.hpp"
#include "engine/scene/engine.hpp"

/// Opens the window, calls `start` on a new engine, and runs frames until the player quits.
/// Throws, with one line that is fit for the player, when it cannot begin.
void RunInWindow(const EngineSettings& settings, const WindowOptions& options, void (*start)());
