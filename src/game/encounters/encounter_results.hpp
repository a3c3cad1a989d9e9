#pragma once

#include "engine/scene/component.hpp"

/// What the planned and the unplanned encounters' managers do alike with a result.
namespace encounters {

void ResetMultiplier();

/// Asks for an interstitial that much game time later, and does not wait for it.
void AskForInterstitial(Component& owner, float seconds);

/// One frame of an end-result timer: true in the frame after it reached zero, when it has stopped and reloaded.
bool EndResultTimerRunsOut(bool& running, float& left, float length);

}  // namespace encounters
