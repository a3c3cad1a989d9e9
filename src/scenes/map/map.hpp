#pragma once

struct CityScene;
struct Hud;

/// The small map at the HUD's top left, the fullscreen map with its filters and tier bar, the encounter icons, the
/// police on the map and the route to a tapped icon. Build it after the encounters.
void BuildMap(const CityScene& city, const Hud& hud);
