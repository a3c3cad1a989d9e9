#pragma once

#include "game/traffic/navigation/nav_entity.hpp"

class LineRenderer;

namespace io::Tarnwick::NavSystem::Visualizer {

using Data::NavEntity;

/// Shows the way of the entity that it is subscribed to, at each guidance step, while it is on.
class NavBaseVisualizer : public Component {
public:
    Event<> OnChangeState;

    bool isOn() const { return _isOn; }
    void SetIsOn(bool value);

    virtual void Init() = 0;
    virtual void OnChangeStateCallback() = 0;
    /// `time` is how far to ease toward the way, 0..1.
    virtual void UpdateVisuals(NavEntity& entity, float time) = 0;
    virtual void TurnOn() { SetIsOn(true); }
    virtual void TurnOff() { SetIsOn(false); }

private:
    void Start() override { Init(); }

    bool _isOn = true;
};

/// An arrow that turns, easing, toward the next corner.
class NavArrowVisualizer final : public NavBaseVisualizer {
public:
    Ref<Transform> arrow;
    bool ShouldTurnOnAndOfArrow = true;  ///< Shows and hides the arrow as it is turned on and off.
    Vec3 targetPosition;                 ///< Where it points now.

    void Init() override {}
    void OnChangeStateCallback() override;
    void UpdateVisuals(NavEntity& entity, float time) override;
};

/// A line from the mover along the rest of the way.
class NavLineRendererVisualizer final : public NavBaseVisualizer {
public:
    Ref<LineRenderer> m_LineRenderer;

    void Init() override;
    void OnChangeStateCallback() override;
    void UpdateVisuals(NavEntity& entity, float time) override;
};

}  // namespace io::Tarnwick::NavSystem::Visualizer
