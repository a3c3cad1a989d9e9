#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/core/list.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"

#include <algorithm>

namespace hud {

/// Hides its object's group while any of `to` shows, for what comes up by itself where a button that is waiting for
/// the player may stand: the stunt popups, which a passing car can set off while the player stands in an encounter's
/// point, give way to its ACCEPT. It asks every frame, so the popups come back as the button fades.
class GiveWay final : public Component {
public:
    List<Ref<UiGroup>> to;

private:
    void LateUpdate() override {
        const bool clear = std::ranges::none_of(
            to, [](const Ref<UiGroup>& other) { return other && other->Owner().IsActive() && other->alpha > 0.0f; });
        Get<UiGroup>()->alpha = clear ? 1.0f : 0.0f;
    }
};

}  // namespace hud
