#pragma once

#include "engine/scene/component.hpp"

/// The debug menu's toggle that shows and hides the telemetry panel. It stays through scene loads.
class TelemetryPanelSwitch final : public Component {
public:
    Ref<SceneObject> panel;

private:
    void Start() override;
};
