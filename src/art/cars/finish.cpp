/*
 * Turns a Finish into the brush of the mesh builder and makes the materials whose shaders read it
 * back. Dip packs gloss, metallic, reflectivity and the lamp's number into the vertex data, and
 * the shaders pick them out by position, so both sides must keep the same order.
 */
#include "art/cars/finish.hpp"

#include "engine/render/mesh_builder.hpp"

namespace art::car {
namespace {

// The numbers 1 to 7 follow the order of Lamp; 0 matches none and gives no glow. By day a tail
// lamp gives 0.3, and 5.3 with the brake on.
constexpr const char* kLampGlow = R"(
uniform vec4 _Lamps;
float lampGlow(float lamp) {
    vec4 road = vec4(1.5 + 4.0 * uNight, 0.3 + 1.1 * uNight + 5.0 * _Lamps.x, 5.0 * _Lamps.x, 4.0 * _Lamps.y);
    vec3 roof = vec3(0.1 + 8.0 * _Lamps.zw, 0.75 - 0.25 * uNight);
    return dot(road, vec4(equal(vec4(lamp), vec4(1.0, 2.0, 3.0, 4.0)))) +
           dot(roof, vec3(equal(vec3(lamp), vec3(5.0, 6.0, 7.0))));
}
)";

// Lenses are dull until lit, or sunlight would hide whether they are. A negative gloss marks a grille.
constexpr const char* kTrimSurface = R"(
void surface(inout Surface s) {
    s.gloss = abs(s.data.x);
    s.metallic = s.data.y;
    s.reflectivity = s.data.z;
    s.emission = s.albedo * lampGlow(s.data.w);
    float hole = step(s.data.x, -0.01) * stripes(s.uv.x, 0.72) * stripes(s.uv.y, 0.66);
    s.albedo *= (1.0 - 0.8 * min(s.data.w, 1.0)) * (1.0 - 0.96 * hole);
}
)";

// A head lamp by day gives 0.2 * 1.5 - 0.4, below zero and so no glare; at night its 5.5 reaches
// full strength.
constexpr const char* kGlareSurface = R"(
void surface(inout Surface s) {
    vec2 p = s.uv * 2.0 - 1.0;
    float span = dot(p, p);
    float strength = saturate(0.2 * lampGlow(s.data.w) - 0.4 + 0.35 * uNight) * (0.45 + 0.55 * uNight);
    s.alpha *= squared(saturate(1.0 - span)) / (1.0 + 9.0 * span) * strength;
}
)";

// Flake under lacquer: the colour deepens where the panel turns away. At night the town's glow keeps it readable.
constexpr const char* kPaintSurface = R"(
void surface(inout Surface s) {
    float headOn = saturate(dot(s.normal, s.view));
    s.albedo *= 0.62 + 0.38 * headOn;
    s.emission = s.albedo * (uNight * (0.03 + 0.1 * headOn * headOn));
    s.gloss = 0.89;
    s.metallic = 0.42;
    s.reflectivity = 0.05;
}
)";

}  // namespace

void Finish::Dip(MeshBuilder& mesh) const {
    mesh.slot = painted ? 0 : 1;
    mesh.color = color;
    // The sign alone tells the trim shader to cut holes, so a grille needs a gloss of at least
    // 0.01.
    mesh.data = {holes.y > 0.0f ? -gloss : gloss, metallic, reflectivity, static_cast<float>(lamp)};
}

MaterialPtr PaintMaterial(const Color& color) {
    MaterialPtr material = Material::Create("Paint", MakeShader({"CarPaint", Shading::Glossy, kPaintSurface}));
    material->color = color;
    return material;
}

MaterialPtr TrimMaterial() {
    // The lamp code comes first, since GLSL wants a function declared before its use.
    return Material::Create("Trim", MakeShader({"CarTrim", Shading::Glossy, std::string(kLampGlow) + kTrimSurface}));
}

MaterialPtr GlareMaterial() {
    MaterialPtr material = Material::Halo();
    material->shader = MakeShader({"CarGlare", Shading::Unlit, std::string(kLampGlow) + kGlareSurface, true});
    return material;
}

}  // namespace art::car
