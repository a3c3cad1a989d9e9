#pragma once

class BezierParticleController;
class ParticleSystem;
class SceneObject;
class Spline;
struct CityLayout;

/// The city's road grid, and the guidance that shows the way over it while the player drives a car to the hotel's car
/// park or runs a checkpoint course, to each gate in turn: a route that flows out along the roads from the car, in
/// arrows on the road that fade behind it.
void BuildRouteGuidance(const CityLayout& layout);

/// Particles laid along a way by a spreader, on `object`. They are placed by their slot, not their age: so they live
/// long and are all born at once, and the fade over their lifetime, which follows the car, never dims the way ahead.
/// The way's colour component fades what lies behind the car.
struct WayTrail {
    ParticleSystem& particles;
    BezierParticleController& spreader;
};
WayTrail TrailAlong(SceneObject& object, Spline& way, int count);
