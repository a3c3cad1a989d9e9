#pragma once

#include "art/cars/parts.hpp"

namespace art::car {

/// One shape at one level of detail. Every mesh has the two slots of `PaintMaterial` and `TrimMaterial`.
struct CarMeshes {
    struct KitPart {
        KitDesign design;
        MeshPtr mesh;
    };

    MeshPtr body;   ///< Below the finest level it includes the stock kit, and at the farthest the wheels.
    MeshPtr wheel;  ///< A right one. Empty at the farthest level.
    MeshPtr glare;  ///< For `GlareMaterial`.
    MeshPtr shadow;
    std::vector<KitPart> kit;  ///< The finest level only.

    Color paint;  ///< The shape's own.
    Vec3 headLamp;
    Vec3 tailLamp;
    Vec3 roof;
    std::vector<Vec3> pipes;
    std::array<Vec3, 5> kitPivots;  ///< By `KitCategory`.
};

/// Made at the first call and shared for the rest of the run, so a shape must always come with the same frame.
const CarMeshes& MeshesOf(CarShape shape, const CarFrame& frame, Detail detail);

/// The middle of a wheel at rest: front left, front right, rear left, rear right.
Vec3 WheelPlace(const CarFrame& frame, int index);

}  // namespace art::car
