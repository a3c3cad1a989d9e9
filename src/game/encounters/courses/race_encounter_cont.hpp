#pragma once

#include "engine/scene/component.hpp"

class Spline;

/// Holds a race's course.
class RaceEncounterCont final : public Component {
public:
    Ref<Spline> splineComputer;
};
