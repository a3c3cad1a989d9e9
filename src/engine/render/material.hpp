#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"
#include "engine/render/shader.hpp"
#include "engine/render/texture.hpp"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class Material;
using MaterialPtr = std::shared_ptr<Material>;

enum class BlendMode { Opaque, Alpha, Additive };

/// The pictures that `Material::Sprite` draws over a uv square, without a texture.
enum class SpriteShape {
    Solid,
    Dot,   ///< A soft round spot.
    Puff,  ///< A ragged cloud, dimmed at night, for smoke and dust.
    Ring,
    Streak,   ///< Soft across v and even along u, for trails and lines.
    Chevron,  ///< An arrow head pointing along +v.
};

/// A shader with its settings. Renderers share materials; see `Renderer::OwnMaterial` for changing just one.
class Material {
public:
    using Value = std::variant<float, Vec4, Color, TexturePtr, std::vector<float>>;
    using Properties = std::map<std::string, Value, std::less<>>;

    static MaterialPtr Create(std::string name, ShaderPtr shader);

    /// The stock lit materials. A vertex's `data.x` makes it glow in its own colour, and `data.y` at night only;
    /// the float "_Glow" does as `data.x` for the whole material (brake lamps, signals). On `Matte`, `data.z` counts
    /// stripes to a unit of u, and `data.w` is how much they whiten (or, below 0, darken).
    static MaterialPtr Matte(const Color& color = kWhite);
    /// Its floats are "_Gloss", "_Metallic" and "_Reflectivity".
    static MaterialPtr Glossy(const Color& color = kWhite, float gloss = 0.8f, float metallic = 0.0f);
    /// Lacquered, slightly metallic paint, named "Paint".
    static MaterialPtr Paint(const Color& color);
    /// Dark, opaque, mirroring glass.
    static MaterialPtr Glass(const Color& color = {0.05f, 0.08f, 0.12f, 1.0f});
    static MaterialPtr Unlit(const Color& color = kWhite);
    /// Unlit, blended and two-sided: for particles, trails, lines and markers.
    static MaterialPtr Sprite(SpriteShape shape, BlendMode blend = BlendMode::Alpha);
    /// The glow around a lamp, for `MeshBuilder::Billboard` squares. A vertex's `data.y` dims it by day, by that share
    /// (1 hides it), and its `data.z` of 1 fades it in from half the float "_FadeDistance" to three quarters of it.
    /// The floats "_Spread" (14) narrow it, "_Haze" (1) is how much fog it takes, and "_OneSided" of 1 shows it only
    /// from the side that its normal faces.
    static MaterialPtr Halo(const Color& color = kWhite);
    /// A soft rounded rectangle of darkness, for a `MeshBuilder::Plane` under a car.
    static MaterialPtr ContactShadow(float opacity = 0.7f);

    /// An independent copy, named like this one with " (Instance)" added.
    MaterialPtr Instance() const;

    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetVector(std::string_view property, const Vec4& value) { Set(property, value); }
    /// "_Color" is another name for `color`.
    void SetColor(std::string_view property, const Color& value);
    void SetTexture(std::string_view property, TexturePtr value) { Set(property, std::move(value)); }
    void SetFloats(std::string_view property, std::vector<float> values) { Set(property, std::move(values)); }

    /// A property that was never set reads as zero or empty.
    float GetFloat(std::string_view property) const { return Get<float>(property, 0.0f); }
    Vec4 GetVector(std::string_view property) const { return Get(property, Vec4(0.0f)); }
    Color GetColor(std::string_view property) const;
    std::vector<float> GetFloats(std::string_view property) const { return Get(property, std::vector<float>()); }
    const Properties& AllProperties() const { return properties; }

    std::string name;
    ShaderPtr shader;
    Color color = kWhite;    ///< Multiplies the vertex colours.
    TexturePtr mainTexture;  ///< Multiplies them too.
    Vec2 mainTextureScale{1.0f};
    Vec2 mainTextureOffset{0.0f};

    BlendMode blend = BlendMode::Opaque;  ///< Blended materials cast no shadow and write no depth.
    bool twoSided = false;
    bool depthTest = true;  ///< False shows it through walls.
    int decalLayer = 0;     ///< Higher layers win over lower ones lying in the same plane.
    int order = 0;          ///< Lower is drawn first, among the opaque and among the blended.

private:
    void Set(std::string_view property, Value value);

    template <class T>
    T Get(std::string_view property, T fallback) const {
        const auto found = properties.find(property);
        const T* value = found == properties.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? *value : fallback;
    }

    Properties properties;
};
