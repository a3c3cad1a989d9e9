#pragma once

#include <cstdint>
#include <memory>
#include <string>

enum class Shading {
    Matte,   ///< Sun, shadows, ambient light, the light map and nearby lights.
    Glossy,  ///< Also highlights and the reflected sky. About half as dear again.
    Unlit,   ///< Shown as it is, but for fog.
};

/// What a surface looks like, as a GLSL ES 3.0 snippet that defines `void surface(inout Surface s)`. The renderer adds
/// lighting, shadows, tone mapping and fog.
///
/// It reads `s.position` (world), `s.view` (unit, towards the eye), `s.distance`, `s.uv` and `s.data`, and may change
/// - `s.albedo`, `s.alpha`: they start as vertex colour x material colour x main texture, linear;
/// - `s.normal` (world, keep it unit); `s.emission` (linear; above 1 it blooms); `s.haze` (1; 0 ignores the fog);
/// - for glossy shading, `s.gloss` (0.8), `s.reflectivity` (0.05, seen head on) and `s.metallic` (0).
///
/// Any uniform that it declares is set from the material's property of that name (colours arrive as linear `vec4`).
/// It may use `uTime` (game seconds), `uNight` (0 by day, 1 by night), `uSunDirection`, and
/// - `saturate(x)`, `squared(x)`, `toLinear(rgb)`, `hash(vec2)` and `noise(vec2)` (0..1), `skyGradient(direction)`;
/// - `band(x, low, high)`: 1 between the two, with smoothed edges;
/// - `stripes(x, duty)`: 1 in the middle `duty` of every unit of x, fading to its mean rather than shimmering.
///
/// In software both sides of every `if` run, and a texture read costs as much as thirty operations or one `noise`.
/// Two small shaders are cheaper than one that does both jobs.
struct Shader {
    std::string name;
    Shading shading = Shading::Matte;
    std::string surface = "void surface(inout Surface s) {}";
    bool billboard = false;  ///< For meshes of `MeshBuilder::Billboard` squares.
    /// Optional: defines `void place(inout vec3 fromEye, inout vec4 color, inout vec2 uv, vec4 data)`, which may move a
    /// vertex (given in the world's axes, from the eye). Culling and shadows still go by where the mesh has it. It may
    /// read `vNormal`, the corner's normal in the world (not unit), and declare uniforms as the snippet does.
    std::string vertex = {};
    /// Whether it takes the shadows of what moves (the cars), which the sun's near map holds: what stands back from
    /// the road is spared that read at every pixel, and keeps the shadows of what stands still.
    bool movingShadows = true;
};

using ShaderPtr = std::shared_ptr<const Shader>;

/// Shaders of equal content are one object, compiled once when first drawn and kept for the life of the process.
ShaderPtr MakeShader(Shader shader);
