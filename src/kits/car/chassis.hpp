#pragma once

#include "engine/physics/collider.hpp"
#include "kits/car/car_controller.hpp"

struct ChassisOptions {
    std::string colliderName = "Collider";
    std::string colliderTag;
    /// Adds a wheel's component to its object; for a subclass of CarWheel.
    std::function<CarWheel&(SceneObject&)> addWheel = [](SceneObject& object) -> CarWheel& {
        return object.Add<CarWheel>();
    };
};

struct Chassis {
    /// Metres above the road at which the root of every car stands. It is midway between the axles.
    static constexpr float kRootHeight = 0.5f;

    CarController& car;
    BoxCollider& collider;  ///< On a direct child of the root.
    /// For the body's model: on the road below the root. The wheels' models go below each CarWheel's `hub`.
    SceneObject& model;
};

/// Makes `root` a car that is ready to drive once its engine is started: body, collider, four wheels and controller.
/// Call it from a template's builder, after setting the root's layer.
Chassis BuildChassis(SceneObject& root, const CarTuning& tuning, const ChassisOptions& options = {});
