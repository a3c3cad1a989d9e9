#pragma once

#include "engine/render/material.hpp"

namespace city {

/// The city's materials, which are also the slots of its meshes. What each reads from a vertex's data is given here;
/// uv is in metres unless said otherwise.
enum class Surface {
    Plain,    ///< x: glow; y: glow by night; z: stripes to a unit of u; w: how much they whiten (or, below 0, darken).
    Masonry,  ///< x: glow; y: glow by night; z, w: the size of one brick, tile or slab.
    Stucco,   ///< Shuttered windows. uv counts bays and storeys. z: a seed; w: the shutters' colour, 0..1.
    Windows,  ///< uv counts bays and storeys. x, y: the share of them that is glass; z: a seed; w: floodlighting.
    Curtain,  ///< A glass wall. uv counts panes and storeys. x, y: the share that is glass; z: a seed; w: frame shade.
    Shop,  ///< A window with a room behind it. uv counts bays and heights. x: the glass's top; y: bays; z: a seed; w:
           ///< hue.
    Foliage,  ///< x: 1 for no leaves; y: 1 for the rings of a palm's trunk.
    Letters,  ///< See `Lettering`. x: glow; y: glow by night.
    Asphalt,  ///< u runs across and v along a street. x, y: a crossing at its start, its end; z: lines; w: glow.
    Paving,   ///< Laid by the world's x and z.
    Lawn,
    Gravel,
    Spray,  ///< Falling water.
    Paint,  ///< Flat on the ground, and as clear as the vertex's alpha.
    Water,
    Halo,     ///< For billboards. y: by night only; z: 1 to appear only where the lamps' own models have faded.
    Gleam,    ///< For billboards, which it lays on the ground. y: strength.
    Skyline,  ///< Distant, unlit and tinted by the air. x: how much of it shows; y: 1 for windows.
};

/// In the order of `Surface`.
std::vector<MaterialPtr> MakeSurfaces(TexturePtr letters);

}  // namespace city
