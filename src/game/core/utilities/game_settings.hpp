#pragma once

#include "engine/scene/component.hpp"

/// General tuning values that a scene can publish. The latest one made is the instance.
class GameSettings final : public Component {
public:
    float maxExtraGravity = -20.0f;   ///< Metres a second, squared.
    float extraSpeedFadeTime = 2.0f;  ///< Seconds.
    float sensitivity = 5.0f;
    float steeringSmoothness = 5.0f;
    float gravity = -10.0f;               ///< Metres a second, squared.
    float cameraHorizontalLimit = 80.0f;  ///< Degrees.
    float cameraVerticalLimit = 50.0f;    ///< Degrees.
    float respawnTime = 1.0f;             ///< Seconds.

    static Ref<GameSettings> Instance() { return instance; }

    static float MaxExtraGravity() { return instance->maxExtraGravity; }
    static float ExtraSpeedFadeTime() { return instance->extraSpeedFadeTime; }
    static float Sensitivity() { return instance->sensitivity; }
    static float SteeringSmoothness() { return instance->steeringSmoothness; }
    static float Gravity() { return instance->gravity; }
    static float CameraHorizontalLimit() { return instance->cameraHorizontalLimit; }
    static float CameraVerticalLimit() { return instance->cameraVerticalLimit; }
    static float RespawnTime() { return instance->respawnTime; }

private:
    void OnCreate() override { instance = this; }

    static inline Ref<GameSettings> instance;
};

/// Names the objects that only some platforms show.
class BuildManager final : public Component {
public:
    Ref<SceneObject> WebGLCanvas;
    Ref<SceneObject> WarningPanel;
};
