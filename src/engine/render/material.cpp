#include "engine/render/material.hpp"

namespace {

constexpr std::string_view kMainColor = "_Color";

// Stripes that a vertex's data.w of 0 leaves out: a few instructions of a matte pixel, and one program fewer.
constexpr const char* kMatteSurface = R"(
uniform float _Glow;
void surface(inout Surface s) {
    float stripe = stripes(s.uv.x * s.data.z, 0.5) * s.data.w;
    s.albedo = mix(s.albedo * (1.0 + min(stripe, 0.0)), vec3(0.86, 0.82, 0.74), max(stripe, 0.0));
    s.emission = s.albedo * (_Glow + s.data.x + s.data.y * uNight);
}
)";

constexpr const char* kGlossySurface = R"(
uniform float _Glow, _Gloss, _Metallic, _Reflectivity;
void surface(inout Surface s) {
    s.emission = s.albedo * (_Glow + s.data.x + s.data.y * uNight);
    s.gloss = _Gloss;
    s.metallic = _Metallic;
    s.reflectivity = _Reflectivity;
}
)";

// Every glow is one falloff, and what tells them apart is data: the material's floats and the vertex's, so that they
// share one program (a program costs a megabyte or two in software). How much of a glow shows from where the eye is
// changes little over its square, and so is worked out at the corners: its pixels pay for the falloff alone.
constexpr const char* kHaloSurface = R"(
uniform float _Spread, _Haze;
void surface(inout Surface s) {
    vec2 p = s.uv * 2.0 - 1.0;
    float span = dot(p, p);
    s.alpha *= squared(saturate(1.0 - span)) / (1.0 + _Spread * span) * mix(1.0, uNight, s.data.y);
    s.haze = _Haze;
}
)";

// A halo that fades in with distance is clear nearer than half its fading distance, and a street is full of such halos
// near the eye, each a large square of pixels to shade for nothing. One that lies wholly that near is folded into the
// eye, where it draws nothing; so is one that shows by night alone, by day, when it is clear all over. The corner's
// normal in the world is the one that the vertex shader has set before it places the corner.
constexpr const char* kHaloVertex = R"(
uniform float _FadeDistance, _OneSided;
void place(inout vec3 fromEye, inout vec4 color, inout vec2 uv, vec4 data) {
    float distance = length(fromEye);
    vec3 normal = vNormal * inversesqrt(dot(vNormal, vNormal) + 1e-12);
    vec3 view = fromEye * -inversesqrt(dot(fromEye, fromEye) + 1e-12);
    float facing = saturate(dot(normal, view) * (3.0 * _OneSided) + (1.0 - 2.0 * _OneSided));
    color.a *= mix(1.0, saturate(distance / _FadeDistance * 4.0 - 2.0), data.z) * facing;
    // A corner lies within two radii of the middle, and so does every pixel.
    bool clearNear = data.z >= 1.0 && distance + 4.0 * data.x < _FadeDistance * 0.5;
    bool clearByDay = data.y * (1.0 - uNight) >= 1.0;
    if (clearNear || clearByDay) fromEye = vec3(0.0);
}
)";

constexpr const char* kContactShadowSurface = R"(
void surface(inout Surface s) {
    vec2 outside = max(abs(s.uv * 2.0 - 1.0) - 0.5, 0.0) * 2.0;
    s.alpha *= smoothstep(0.0, 1.0, 1.0 - length(outside));
}
)";

// The plain shapes share one program, and its floats give each its shape: alpha is squared(saturate(1 - q)), where q is
// the square of the distance from the middle along the axes that "_Axes" keeps. The ring's root, the puff's noise and
// the chevron's smoothed edges would cost every other sprite's pixels too, so they have programs of their own.
constexpr const char* kShapedSprite = R"(
uniform vec2 _Axes;
void surface(inout Surface s) {
    vec2 p = (s.uv * 2.0 - 1.0) * _Axes;
    s.alpha *= squared(saturate(1.0 - dot(p, p)));
}
)";

constexpr const char* kRingSprite = R"(
void surface(inout Surface s) {
    vec2 p = s.uv * 2.0 - 1.0;
    s.alpha *= squared(saturate(1.0 - abs(length(p) - 0.8) * 5.0));
}
)";

constexpr const char* kPuffSprite = R"(
void surface(inout Surface s) {
    vec2 p = s.uv * 2.0 - 1.0;
    float lump = noise(p * 2.2 + s.data.z * 37.0);
    s.alpha *= smoothstep(0.0, 0.8, 1.0 - dot(p, p) - 0.55 * (1.0 - lump));
    s.albedo *= (0.72 + 0.28 * lump) * mix(vec3(1.0), vec3(0.48, 0.51, 0.62), uNight);
}
)";

constexpr const char* kChevronSprite = R"(
void surface(inout Surface s) {
    vec2 p = s.uv * 2.0 - 1.0;
    s.alpha *= band(p.y + abs(p.x), 0.15, 0.85) * band(p.x, -0.9, 0.9);
}
)";

/// The axes along which a plain shape is measured.
Vec2 AxesOf(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::Dot: return Vec2(1.0f);
        case SpriteShape::Streak: return {0.0f, 1.0f};
        default: return Vec2(0.0f);  // Solid: none.
    }
}

const char* SpriteSurface(SpriteShape shape) {
    switch (shape) {
        case SpriteShape::Puff: return kPuffSprite;
        case SpriteShape::Ring: return kRingSprite;
        case SpriteShape::Chevron: return kChevronSprite;
        default: return kShapedSprite;
    }
}

}  // namespace

MaterialPtr Material::Create(std::string name, ShaderPtr shader) {
    auto material = std::make_shared<Material>();
    material->name = std::move(name);
    material->shader = std::move(shader);
    return material;
}

MaterialPtr Material::Matte(const Color& color) {
    MaterialPtr material = Create("Matte", MakeShader({"Matte", Shading::Matte, kMatteSurface}));
    material->color = color;
    return material;
}

MaterialPtr Material::Glossy(const Color& color, float gloss, float metallic) {
    MaterialPtr material = Create("Glossy", MakeShader({"Glossy", Shading::Glossy, kGlossySurface}));
    material->color = color;
    material->SetFloat("_Gloss", gloss);
    material->SetFloat("_Metallic", metallic);
    material->SetFloat("_Reflectivity", 0.04f);
    return material;
}

MaterialPtr Material::Paint(const Color& color) {
    MaterialPtr material = Glossy(color, 0.87f, 0.5f);
    material->name = "Paint";
    material->SetFloat("_Reflectivity", 0.055f);
    return material;
}

MaterialPtr Material::Glass(const Color& color) {
    MaterialPtr material = Glossy(color, 0.92f);
    material->name = "Glass";
    material->SetFloat("_Reflectivity", 0.14f);
    return material;
}

MaterialPtr Material::Unlit(const Color& color) {
    MaterialPtr material = Create("Unlit", MakeShader({.name = "Unlit", .shading = Shading::Unlit}));
    material->color = color;
    return material;
}

MaterialPtr Material::Sprite(SpriteShape shape, BlendMode blend) {
    MaterialPtr material = Create("Sprite", MakeShader({"Sprite", Shading::Unlit, SpriteSurface(shape)}));
    material->SetVector("_Axes", Vec4(AxesOf(shape), 0.0f, 0.0f));
    material->blend = blend;
    material->twoSided = true;
    return material;
}

MaterialPtr Material::Halo(const Color& color) {
    MaterialPtr material = Create("Halo", MakeShader({"Halo", Shading::Unlit, kHaloSurface, true, kHaloVertex}));
    material->color = color;
    material->blend = BlendMode::Additive;
    material->twoSided = true;
    material->SetFloat("_Spread", 14.0f);
    material->SetFloat("_Haze", 1.0f);
    return material;
}

MaterialPtr Material::ContactShadow(float opacity) {
    MaterialPtr material = Create("Shadow", MakeShader({"ContactShadow", Shading::Unlit, kContactShadowSurface}));
    material->color = {0.0f, 0.0f, 0.02f, opacity};
    material->blend = BlendMode::Alpha;
    material->decalLayer = 3;
    material->order = -1;  // Under smoke and glows, whatever their distance.
    return material;
}

MaterialPtr Material::Instance() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name += " (Instance)";
    return copy;
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (property != kMainColor) return Set(property, value);
    color = value;
}

Color Material::GetColor(std::string_view property) const {
    return property == kMainColor ? color : Get(property, kClear);
}

void Material::Set(std::string_view property, Value value) {
    properties.insert_or_assign(std::string(property), std::move(value));
}
