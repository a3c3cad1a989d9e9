#pragma once

#include "engine/scene/component.hpp"

class Spline;

/// Holds a race's course. Its finish line is a child, so that it listens only while its race runs.
class RaceEncounterCont final : public Component {
public:
    Ref<Spline> splineComputer;
    std::string guid;
};
