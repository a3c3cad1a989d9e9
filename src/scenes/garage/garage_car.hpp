#pragma once

class SceneObject;
struct CarModel;

/// A car for the garage's turntable, of a root that has a CarInfo: it stands on its springs, and wears its saved paint
/// and body kit.
void BuildGarageCar(SceneObject& root);

/// Lets a model wear the saved paint and body kit of its car, and show the garage's choices.
void AddCustomisationViews(SceneObject& root, const CarModel& model);
