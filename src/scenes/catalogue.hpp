#pragma once

/// Names the executable and its folders.
inline constexpr char kProgramName[] = "quaystride";

/// Makes the game known to the running engine: its templates, data assets, sounds and scenes.
/// Throws when the content is unusable; the message says where and why.
void RegisterGame();

/// Registers the game and asks for its first scene.
void StartGame();
