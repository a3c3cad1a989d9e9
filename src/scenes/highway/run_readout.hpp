#pragma once

struct Hud;

/// The run's distance and score at the top left, where the city has its map.
void BuildRunReadout(const Hud& hud);
