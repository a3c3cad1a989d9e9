#pragma once

#include "engine/scene/component.hpp"

enum class PoliceLights { Idle, Chasing, Agro };

/// A police car's light bar in each of its three moods.
class ParticalsPoliceManeger final : public Component {
public:
    Ref<SceneObject> idel;
    Ref<SceneObject> chasing;
    Ref<SceneObject> agro;

    /// That one, and neither of the others.
    void Show(PoliceLights lights) const;
};

/// Keeps the lights and the siren of a chase encounter's police car going.
class ChasingCarEffects final : public Component {
private:
    void Start() override;
    void Update() override;
};
