#pragma once

#include "engine/scene/component.hpp"

/// Whether any camera sees the renderer on its object.
class VisibleObject final : public Component {
public:
    bool isVisible = false;

private:
    void LateUpdate() override;
};

/// Puts a group of loose bodies back where they began, once it has been seen and every camera has looked away.
class RigidbodyResetter final : public Component {
public:
    Ref<VisibleObject> vb;
    List<Ref<VisibleObject>> objects;  ///< One for each body at or below this object.
    List<Vec3> startPositions;
    List<Vec3> startRotations;  ///< Euler angles, in degrees.
    int length = 0;
    bool didReset = true;

private:
    void Start() override;
    void Update() override;
};
