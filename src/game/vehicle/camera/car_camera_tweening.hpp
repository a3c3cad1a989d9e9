#pragma once

#include "engine/scene/component.hpp"
#include "kits/tween/tween.hpp"

class CarController;
class DrivingCamera;

/// On the camera below a DrivingCamera. It widens the view during a boost, and shakes at hits and at rewards.
class CarCameraTweening final : public Component {
public:
    static inline Event<> onCameraShake;  ///< In every frame of the boost's shake.

    // The shake of a hit.
    float duration = 0.35f;    ///< Seconds.
    float strength = 0.16f;    ///< Metres.
    float randomness = 60.0f;  ///< Degrees.
    int vibrato = 28;          ///< Swings a second.

    // What a boost takes the driving camera's fields towards.
    float minNitroFov = 80.0f;  ///< Degrees. The shake begins when it has passed 70.
    float maxNitroFov = 88.0f;
    float maxDest = 5.7f;  ///< Metres; nearer than usual, or the wide view would shrink the car.
    float maxHieght = 1.9f;

private:
    void OnEnable() override;
    void Start() override;
    /// Late, so that it sees the boost that Nitro has allowed and not the bare button.
    void LateUpdate() override { Widen(); }

    void HandleNitroStart();
    void HandleNitroStop();
    void Widen();
    void StartNitroShake();

    Ref<DrivingCamera> rCC_Camera;
    Ref<CarController> rCC_Car;
    Tween m_ShakeTweener;
    float orignalMinFov = 0.0f;
    float origanlMaxFov = 0.0f;
    float originalDest = 0.0f;
    float originalHieght = 0.0f;
};
