#pragma once

#include "engine/scene/component.hpp"

class RaceEncounterDataType;
class RaceEncounterInteractionPoint;
class Spline;

/// How much of the race its car has covered. The player's car has one too.
class PathCompleteCounter final : public Component {
public:
    Ref<Spline> splineComputer;
    double percent = 0.0;    ///< 0..100.
    int carIndexInRace = 0;  ///< Its place, from 1; kept by the race.

    void SetSplineComputer(RaceEncounterDataType& data, RaceEncounterInteractionPoint& point);

private:
    void OnEnable() override;
    void Update() override;
};
