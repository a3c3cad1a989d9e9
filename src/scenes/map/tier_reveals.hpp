#pragma once

struct Hud;

/// The two reveals of a finished tier, over the fullscreen map: what it paid, then the next tier's challenges.
void BuildTierReveals(const Hud& hud);
