#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

/// Dresses a car in its racing livery as it is created.
class BMWGTRM3 final : public Component {
public:
    MaterialPtr NFSMaterial;  ///< The livery.
    MaterialPtr normalMaterial;
    List<Ref<SceneObject>> bodyParts;  ///< Painted in their first slot.
    List<Ref<SceneObject>> doorParts;  ///< Painted in the slots that hold `normalMaterial` or a copy of it.

    void SwitchToDefault();

private:
    void OnCreate() override;
    void Repaint(const MaterialPtr& paint, FunctionRef<bool(const MaterialPtr&)> isPainted);
};
