#pragma once

#include "engine/scene/component.hpp"

class VirtualCamera;

/// Films the showroom from afar for the home screen, and from close by for the garage. It begins close by.
class MainMenuCameraHandler final : public Component {
public:
    Ref<VirtualCamera> homeCamera;
    Ref<VirtualCamera> garageCamera;

    void SwitchToHomeCamera() const;
    void SwitchToGarageCamera() const;

private:
    void OnEnable() override;
    void Start() override { SwitchToGarageCamera(); }
};
