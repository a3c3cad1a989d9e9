#pragma once

class DrivingCamera;
struct CarModel;
struct Chassis;

// What is seen around a car that the player drives. Each adds its objects and the component that works them.

void AddHeadLamps(const Chassis& chassis, const CarModel& model);
void AddDrivingShadow(const Chassis& chassis, const CarModel& model);
/// Streaks behind the tail lamps during a boost.
void AddNitroTrails(const CarModel& model);
void AddSideSparks(const Chassis& chassis, const CarModel& model);
/// A burst where the body strikes a wall, a post or another car.
void AddImpactSparks(const Chassis& chassis);
/// From under the bonnet, as the highway damages the car.
void AddEngineSmoke(const Chassis& chassis, const CarModel& model);

/// Streaks that rush past the camera during a boost.
void AddSpeedLines(const DrivingCamera& rig);
