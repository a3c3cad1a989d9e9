#pragma once

#include "engine/input/actions.hpp"
#include "engine/scene/component.hpp"
#include "game/modes/onfoot/on_foot.hpp"

/// Binds the keys, and the mouse while its right button is held, to the walking driver. It is switched off in a car,
/// where the same keys drive.
class OnFootBindings final : public Component {
public:
    static constexpr char kDashKey[] = "Left Shift";

    Ref<onfoot::PlayerInputController> target;

    StickAction move{.x = {{"A", "Left"}, {"D", "Right"}}, .y = {{"S", "Down"}, {"W", "Up"}}};
    ButtonAction dash{kDashKey};

private:
    void OnEnable() override;
    void Update() override;

    /// Only changes are sent, so that the keys leave the stick alone; this makes up for those that went unheard.
    void CatchUp();

    Vec2 lastMouseDelta;
};
