#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/component.hpp"

class Renderer;

/// On every garage car: shows a locked car in black, and brings a newly won one out of the black.
class ChangeMaterialForLockedCar final : public Component {
public:
    static constexpr float kRevealTime = 2.0f;  ///< Seconds.

    MaterialPtr lockedMaterial;
    // The roots under which the body's and the rims' renderers lie. Either may be unset. Each wheel hangs on its own
    // suspension hub, away from the body, so the rims have a root per wheel.
    Ref<Transform> body;
    List<Ref<Transform>> rims;

    void BlackItOut();
    /// Fades every renderer from black to its own colour, the car's saved paint where it is painted.
    void UnLockingPaint();

private:
    struct Kept {
        Ref<Renderer> renderer;
        std::vector<MaterialPtr> materials;
    };

    void GetAndPaintBlack(Transform& parent);
    void GetAndPaintOrg(Transform& parent);
    void Blacken(Renderer& renderer);
    void Reveal(Renderer& renderer);
    void Restore();

    std::vector<Kept> kept;  ///< What the black-out replaced.
};
