#pragma once

#include "engine/scene/component.hpp"

/// The debug menu's toggle that shows and hides the telemetry panel. It stays through scene loads, and while it is on
/// the panel shows whenever the player drives: on foot and in the menus there is no car to read, and the panel would
/// only cover their buttons.
class TelemetryPanelSwitch final : public Component {
public:
    Ref<SceneObject> panel;

private:
    void Start() override;
    void Update() override;

    bool switchedOn = false;
};
