#pragma once

struct CityScene;
struct Hud;

/// The encounters of the open city: their managers, the glowing points from content/encounters, the courses, the
/// controllers of each kind and their screens. Build it after the city's traffic, before the PlayerManager.
void BuildEncounters(const CityScene& city, const Hud& hud);
