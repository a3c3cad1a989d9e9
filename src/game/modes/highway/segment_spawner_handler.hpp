#pragma once

#include "engine/scene/component.hpp"

/// Turns the car's progress along z into steps of the chain: one each time it crosses another multiple of
/// `distanceForEachSpawn` from where it was spawned.
class SegmentSpawnerHandler final : public Component {
public:
    static inline Event<> OnSpawnBack;   ///< A step forwards, towards +z.
    static inline Event<> OnSpawnFront;  ///< A step backwards.

    Ref<Transform> playerCar;
    float distanceForEachSpawn = 100.0f;  ///< Metres.
    Vec3 orgDistance;                     ///< Where steps are counted from.
    float distanceFromOrg = 0.0f;
    float distanceTest = 0.0f;
    int dis = 0;      ///< The step that the car is on, cut towards zero.
    int counter = 0;  ///< The step announced last.

private:
    void OnEnable() override;
    void Update() override;

    void HandleSpawnFinished(Transform& car);
    /// The chain is laid anew at a restart, so steps count from nothing again.
    void HandleModeReset() { counter = 0; }
};
