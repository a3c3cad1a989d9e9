#pragma once

/// Whether the hits that the player's car takes cost lives.
enum class Lives { Counted, Endless };

/// Ends a gameplay scene's builder: PlayerManager, whose Init everything built before it hears, and the call that
/// starts play once all of that has started.
void BuildPlayerManager(Lives lives);
