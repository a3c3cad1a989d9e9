#pragma once

#include "engine/scene/component.hpp"
#include "kits/tween/tween.hpp"

class DrivingCamera;
class ParticleSystem;

/// Below a DrivingCamera: speed lines that thicken as a boost widens the view.
class NitroCameraEffectParticle final : public Component {
public:
    /// Each on an object of its own.
    Ref<ParticleSystem> _BlueparticleSystem;
    Ref<ParticleSystem> _WhiteparticleSystem;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void HandleNitroStart();
    void HandleNitroStop();
    void SetShown(bool shown);
    void SetRate(float rate);

    Ref<DrivingCamera> rCC_Camera;
    Tween fade;
    float normal = 0.0f;  ///< The least field of view without a boost.
    bool started = false;
};
