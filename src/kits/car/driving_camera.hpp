#pragma once

#include "engine/scene/component.hpp"

class Camera;
class CarController;

/// Follows the registry's active player vehicle from behind, and switches its camera off while there is none.
/// It moves only its own object, so the camera, on a child, can be shaken. All fields may be changed at any time.
class DrivingCamera final : public Component {
public:
    Ref<Camera> camera;

    float TPSDistance = 6.3f;  ///< Metres behind a car of ordinary size.
    float TPSHeight = 2.1f;    ///< Metres above its root.
    /// How tightly it swings after the car. Any value is calm; by -3 it is at its laziest.
    float TPSRotationDamping = 0.7f;
    float TPSMinimumFOV = 56.0f;             ///< Degrees at rest,
    float TPSMaximumFOV = 68.0f;             ///< and at speed.
    LayerMask obstacles = LayerMask::All();  ///< It stays in front of the scenery on these layers.

    /// Adds one to `root`, with a child for its camera, which is tagged as the main one.
    static DrivingCamera& AddTo(SceneObject& root);

    /// Goes to its place at the next late step without easing. A new or teleported car causes this by itself.
    void Snap() { followed = nullptr; }

private:
    void OnEnable() override;
    void LateUpdate() override;

    void Ease(const CarController& car, float seconds);
    void Place(const CarController& car, float seconds);

    Ref<CarController> followed;
    Vec3 lastCarPosition;
    float yaw = 0.0f;
    float slope = 0.0f;        ///< Degrees of the road's pitch that it has taken on.
    float focusHeight = 0.0f;  ///< Smooths the suspension away.
    float pace = 0.0f;         ///< 0..1.
    float reversing = 0.0f;    ///< 0..1: how far it has risen to show what is behind.
    float reversingVelocity = 0.0f;
    float lookBack = 0.0f;  ///< 0..1: how far it has swung round the car.
    float lookBackVelocity = 0.0f;
    float clearShare = 1.0f;  ///< Of its boom.
};
