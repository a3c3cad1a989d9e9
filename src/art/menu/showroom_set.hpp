#pragma once

#include "art/lighting/lighting_looks.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

class Camera;

/// A round room on the quay at dusk, centred on its turntable. Like a stage set it is made to be seen from one side,
/// looking along +z, and all of it is unlit: its light is painted on, and only the car takes the real one.
namespace art {

inline constexpr Color kShowroomDark = Color::Hex(0x070C17);
inline constexpr float kShowroomRadius = 11.0f;  ///< Metres.

struct SetPiece {
    MeshPtr mesh;
    std::vector<MaterialPtr> materials;
};

/// Soft boxes for the paint to mirror, and a key light.
LightingLook ShowroomLight();

/// Polished stone with the turntable's ring of light. It has one material.
SetPiece ShowroomFloor();
/// Makes the floor show the target texture of `mirror`, a camera under it. Call it whenever that has moved.
void SetFloorMirror(Material& floor, const Camera& mirror);

/// The ticks round the turntable's rim, which show that it turns.
SetPiece TurntableMarks();
/// The window wall and the ceiling.
SetPiece ShowroomWalls();
/// What lies outside: sky, water, towers and cranes.
SetPiece HarbourView();

}  // namespace art
