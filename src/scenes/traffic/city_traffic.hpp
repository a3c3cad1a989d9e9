#pragma once

#include "engine/scene/template.hpp"

struct CityLayout;
class AIManager;
class CarLook;

/// The AI cars of the city, one template for each model: every copy wears a colour of its own.
struct TrafficTemplates {
    List<Template> traffic;      ///< Cruising cars, vans and taxis.
    List<Template> police;       ///< Patrol cars that give chase when rammed.
    List<Template> raceTraffic;  ///< Sports cars that cruise until a race needs them.
    List<Template> chasers;      ///< The police of a chase encounter.
    List<Template> racers;       ///< The rivals of a race.

    /// Made once a run.
    static const TrafficTemplates& Get();
};

/// Everything that lets the city's AI cars drive in the scene that is being loaded: the waypoint graph with its
/// traffic lights, a navigation mesh over the streets for pursuits, and the AIManager with its five pools.
AIManager& BuildCityTraffic(const CityLayout& layout);
