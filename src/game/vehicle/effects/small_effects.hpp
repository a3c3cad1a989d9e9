#pragma once

#include "engine/scene/component.hpp"

class MeshRenderer;
class ParticleSystem;
class TrailRenderer;

/// Keeps a flat shadow on the ground under its car, and shows it while the player drives.
class ShadowController final : public Component {
public:
    Ref<Transform> shadowDecal;
    float posY = 0.65f;     ///< Metres that the car's root may rise before the shadow follows.
    bool setItOff = false;  ///< For good.

    void SetShadowDecalOff();

private:
    void OnEnable() override;
    void Update() override;
};

/// The showroom's counterpart, which only measures its car's height.
class ShadowsInGarage final : public Component {
public:
    float posY = 0.65f;
    float total = 0.0f;  ///< Metres above `posY`.

private:
    void Update() override { total = GetTransform().Position().y - posY; }
};

/// Wheel smoke at a steady rate, for a staged burnout.
class WheelSmokes final : public Component {
public:
    List<Ref<ParticleSystem>> smokeWheelParticle;

    /// 1 is the rate that they start with.
    void CloudMethodTest(float emissionOverTimeMax);

private:
    void Start() override;
};

/// Lets the trail on its object draw during a boost.
class NitroTrails final : public Component {
private:
    void OnEnable() override;
    void Start() override;
    void StartEimtting();
    void StopEmitting();

    Ref<TrailRenderer> trail;
};

/// Scrolls the arrows on a barrier, in real time.
class ArrowsBlocking final : public Component {
public:
    float speed = 1.0f;  ///< Texture widths a second.

private:
    void Start() override;
    void Update() override;

    Ref<MeshRenderer> meshRenderer;
};

/// Holds a brake lamp's brightness, for an animation to drive.
class BreakLightValue final : public Component {
public:
    float value = 1.0f;
};
