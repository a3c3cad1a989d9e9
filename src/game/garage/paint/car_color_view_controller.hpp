#pragma once

#include "engine/core/color.hpp"
#include "engine/scene/component.hpp"

class CarViewController;

/// Paints one car model, on every template of a car. It shows the saved paint from its first frame on, and a
/// preview on an owned car.
class CarColorViewController final : public Component {
public:
    List<Ref<SceneObject>> bodyParts;  ///< What takes the paint; made by `Init`.
    Ref<SceneObject> CarBodyObject;    ///< The root of the body.
    Ref<CarViewController> carViewController;

    /// Shows a colour on the whole car, if the player owns it.
    void Paint(const Color& color, const std::string& material);
    /// On a renderer of several materials, only those named with "Paint"; on one of one material, that one.
    static void SetColorPaint(SceneObject& part, const Color& color);
    /// Paints the saved paint again.
    void ResetSelectedParts();
    /// Finds what takes the paint: what lies under each node named with "paint", and the body-kit parts.
    void Init();

private:
    void OnEnable() override;
    void Start() override { ResetSelectedParts(); }
};
