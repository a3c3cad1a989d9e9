#pragma once

#include "game/traffic/pools/ai_controller_base.hpp"

class PathCompleteCounter;
class RaceEncounterDataType;
class RaceEncounterInteractionPoint;
class Spline;

/// The pool of the rivals in a race. It matches them to the player's car.
class AIRacingController final : public AIControllerBase {
public:
    static inline Event<PathCompleteCounter&> OnAddRaceCars;  ///< Once for each racer placed.

    // What the last racer was given.
    float diffucalty = 0.0f;  ///< Its top speed in km/h.
    float maxTourq = 0.0f;
    float maxTourqRpm = 0.0f;

    /// A racer needs a course.
    void CreatePathCars(Transform& /*carPosition*/) override {}
    /// `difficulty` is a RaceDifficultly; any other number gives the player's own figures.
    void CreatePathCars(Transform& carPosition, Ref<Spline> spline, int difficulty);
    void OnPerparing(RaceEncounterDataType& data, RaceEncounterInteractionPoint& point);
    /// Gives the top speed, and raises `maxTourq`.
    float SetDifficulty(int difficulty);
    void TurnOnEngines();
    /// A listed but inactive racer at the origin, for trying things out; empty at the cap.
    Ref<ICarPathController> GetRaceCar();

private:
    void OnEnable() override;
    const List<Template>& Templates() const override;
};
