#pragma once

#include "engine/core/random.hpp"

class Component;

/// The random numbers of whatever only sounds, so that a song or a backfire never changes what the game draws.
Rng& SoundChance();

/// Mutes all sound events while an interstitial is on screen, until `listener` is disabled. Call it from OnEnable.
void MuteDuringInterstitials(Component& listener);
