#pragma once

/// Starts a scene that shows the engine without the game: falling bodies, shadows, particles and every kind of widget.
void StartSandbox();
