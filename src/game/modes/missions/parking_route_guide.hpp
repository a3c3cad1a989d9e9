#pragma once

#include "engine/scene/component.hpp"

class BezierPathFromGridPath;
class ParticleSystem;

/// Shows the way to the car park while the mission's drive step runs: a trail of arrows from the car, along the given
/// corners, into the car park.
class ParkingRouteGuide final : public Component {
public:
    Ref<BezierPathFromGridPath> route;
    Ref<ParticleSystem> arrows;
    List<Vec3> corners;  ///< The way's corners, the last inside the car park.

private:
    void OnEnable() override;
    void Show();
    void Hide();
};
