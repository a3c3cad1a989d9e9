#pragma once

#include "game/core/singletons/component_singleton.hpp"

class BezierPathFromGridPath;
class GridPathFinder;

/// Switches the player's route guidance on and off. Its children are the guidance: the finder, the route it lays and
/// whatever draws it. They are active only while the player has somewhere to drive to.
class GridPathManager final : public ComponentSingleton<GridPathManager> {
public:
    Ref<Transform> playerCar;
    Ref<GridPathFinder> m_GridPathFinder;
    Ref<BezierPathFromGridPath> m_BezierPathFromGridPath;

    /// From the car the player is in now. Called again, it forgets the old route and searches anew.
    void HandlePathFinding();
    void HandleEndingPathFinding() { ResetPath(); }
    /// Makes the tile at `goal` the one to drive to; guidance that is on searches the way there again from the car.
    /// A checkpoint run leads it from gate to gate.
    void GuideTo(const Vec3& goal);
    void ResetPath();
    void DisablePathFinding(bool active);
    void UpdateTheSystemsVicule();

private:
    void OnEnable() override;
    void Start() override;
};
