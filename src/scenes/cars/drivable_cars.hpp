#pragma once

class SceneObject;

/// Ends the name of the template of a car that a hotel guest brings.
inline constexpr char kGuestCarSuffix[] = " Guest";

// Both make a car of a root that has a CarInfo.

/// The player's own, for the city and the highway: with upgrades, nitro and drifting aids.
void BuildOwnCar(SceneObject& root);
/// One to be parked in a level: stock, and with no nitro.
void BuildGuestCar(SceneObject& root);
