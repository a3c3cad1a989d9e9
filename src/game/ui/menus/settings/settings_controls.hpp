#pragma once

#include "engine/scene/component.hpp"

/// The choice between steering by arrows and by the wheel. A choice is saved at once.
class MainMenuControllerChoice final : public Component {
public:
    Ref<SceneObject> driftMarkArrows;
    Ref<SceneObject> driftMarkSteeringWheels;

    void SteeringWheelControl_Button() const { Choose(true); }
    void ArrowsControl_Button() const { Choose(false); }

private:
    void Start() override { ShowSavedChoice(); }
    void Choose(bool wheel) const;
    void ShowSavedChoice() const;
};

/// Shows the panel that sums the privacy policy up and leads to its page.
class PrivacyPolicy_Link final : public Component {
public:
    Ref<SceneObject> panel;

    void Open_PrivacyPolicy_URL() const { panel->SetActive(true); }
};
