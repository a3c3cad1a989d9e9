#pragma once

#include "game/core/singletons/component_singleton.hpp"

class UiGroup;

/// Flashes the screen at each hit that counts.
class DamagePanel final : public ComponentSingleton<DamagePanel> {
public:
    Ref<UiGroup> damagePanel;
    float duration = 0.5f;  ///< Seconds of one flash.

    void OnReset() const;

private:
    void OnEnable() override;
    void Start() override { OnReset(); }
};

/// Blinks the group on its object over the cut between the driver's camera and the car's.
class GetInOutOfTheCarEffect final : public Component {
private:
    void OnCreate() override;
    void OnEnable() override;

    Ref<UiGroup> canvasGroup;
};
