#pragma once

#include "engine/scene/component.hpp"

class Label;

/// Two buttons, of which only the one for the other way of steering shows. It starts on the arrows and saves nothing.
class SwitcherBetweenControllers final : public Component {
public:
    Ref<SceneObject> streeingSwitchButton;
    Ref<SceneObject> arrowSwitchButton;

    void SwitchToSteering() { Choose(true); }
    void SwitchToArrows() { Choose(false); }

private:
    void Start() override { SwitchToArrows(); }
    void Choose(bool wheel);
};

/// Shows the gear of the player's car. The label should start as "1". While the car backs it reads "R", since the
/// forward gear that the gearbox still holds would tell the player nothing.
class GearTextChanger final : public Component {
public:
    Ref<Label> gearTextValue;

private:
    void Update() override;

    int currentGrear = 0;
};
