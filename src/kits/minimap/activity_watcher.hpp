#pragma once

#include "engine/scene/component.hpp"

namespace minimap {

/// Deactivates its object, which draws something for another component, once that one is gone or switched off.
class ActivityWatcher final : public Component {
public:
    Ref<Component> watched;

private:
    void LateUpdate() override {
        if (!watched || !watched->IsActiveAndEnabled()) Owner().SetActive(false);
    }
};

}  // namespace minimap
