#pragma once

#include "engine/scene/component.hpp"

class Backdrop;

/// Sets up the blurred backdrop behind menus, which is shown and hidden with this object.
class ControlBLurCanvas final : public Component {
public:
    static constexpr float kBlur = 0.004f;  ///< Share of the screen's width, and of its height.

    Ref<Backdrop> material;

private:
    void OnCreate() override;
};

/// Makes the blur of the Backdrop on its object as wide as it is high, for the screen's shape at its start.
class PixelPerfectBlur final : public Component {
public:
    float m_blurAmount = ControlBLurCanvas::kBlur;  ///< Share of the screen's shorter side.

    void SetPixelSize() const;

private:
    void Start() override { SetPixelSize(); }
};
