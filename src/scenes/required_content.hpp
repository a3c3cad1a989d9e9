#pragma once

/// Stops the start, with one line, when the content lacks an asset that the game looks up by its path or its type,
/// or holds one that the city cannot carry. Without this check such a fault would surface later, inside a scene.
void CheckRequiredContent();
