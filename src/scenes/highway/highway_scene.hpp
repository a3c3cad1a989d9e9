#pragma once

struct Hud;
struct PlayerSetup;

/// The segment spawner, which must start before the mode does: its first layout says where the car begins.
void BuildHighwayRoad();

/// The rest of the highway: its traffic, its light and distant view, the car's health and the retry screen.
void BuildHighway(const PlayerSetup& player, const Hud& hud);
