#include "art/city/surfaces.hpp"

#include "art/city/shaders.hpp"
#include "art/props/props.hpp"
#include "engine/core/random.hpp"

namespace city {
namespace {

constexpr int kGrainPixels = 256;

/// Smooth noise from 0 to 1 that repeats with uv.
class TilingNoise {
public:
    explicit TilingNoise(int cells) : period(cells), values(static_cast<size_t>(cells) * cells) {
        Rng rng(cells);
        for (float& value : values) value = rng.Value();
    }

    float operator()(Vec2 uv) const {
        const Vec2 point = uv * static_cast<float>(period);
        const glm::ivec2 cell(point);
        const Vec2 t = glm::smoothstep(0.0f, 1.0f, glm::fract(point));
        const auto at = [&](int x, int y) { return values[(cell.y + y) % period * period + (cell.x + x) % period]; };
        return Lerp(Lerp(at(0, 0), at(1, 0), t.x), Lerp(at(0, 1), at(1, 1), t.x), t.y);
    }

private:
    int period;
    std::vector<float> values;
};

/// Red is fine grit, green broad patches, and blue and alpha are ripples: four noises for the price of one read.
TexturePtr MakeGrain() {
    const TilingNoise broad(4), medium(11), small(29), fine(kGrainPixels), ripple(17), crossRipple(19);
    const auto texel = [&](const Vec2& uv) {
        return Color{0.7f * fine(uv) + 0.3f * small(uv), 0.55f * broad(uv) + 0.3f * medium(uv) + 0.15f * small(uv),
                     ripple(uv), crossRipple(uv)};
    };
    return Texture::Create(Bitmap::Generate(kGrainPixels, kGrainPixels, texel), {.repeat = true, .mipmaps = true});
}

}  // namespace

std::vector<MaterialPtr> MakeSurfaces(TexturePtr letters) {
    // What stands is drawn before the ground, and the ground from its top layer down, so that no pixel is shaded twice.
    enum Order { kStanding, kRoad, kLawn, kPaving, kBeyond };
    const TexturePtr grain = MakeGrain();
    std::vector<MaterialPtr> materials;
    // The cars' shadows fall on the ground and on what stands by the kerb (hedges, quays, the piers' stone), not on
    // the buildings' fronts and signs behind the pavement, which are `setBack`.
    const auto add = [&](const char* name, Shading shading, const char* source, int order = kStanding,
                         bool setBack = false) -> Material& {
        const ShaderPtr shader = MakeShader({.name = name,
                                             .shading = shading,
                                             .surface = std::string(shaders::kCommon) + source,
                                             .movingShadows = !setBack});
        Material& material = *materials.emplace_back(Material::Create(name, shader));
        material.order = order;
        material.SetTexture("_Grain", grain);
        return material;
    };
    materials.push_back(Material::Matte());
    materials.back()->name = "Plain";
    add("Masonry", Shading::Matte, shaders::kMasonry);
    add("Stucco", Shading::Matte, shaders::kStucco, kStanding, true);
    add("Windows", Shading::Matte, shaders::kWindows, kStanding, true);
    add("Curtain", Shading::Matte, shaders::kCurtain, kStanding, true);
    add("Shop", Shading::Matte, shaders::kShop, kStanding, true);
    add("Foliage", Shading::Matte, shaders::kFoliage);

    Material& lettering = add("Letters", Shading::Matte, shaders::kLetters, -1, true);
    lettering.SetTexture("_Letters", std::move(letters));
    lettering.blend = BlendMode::Alpha;
    lettering.decalLayer = 1;

    add("Asphalt", Shading::Matte, shaders::kAsphalt, kRoad);
    add("Paving", Shading::Matte, shaders::kPaving, kPaving);
    add("Lawn", Shading::Matte, shaders::kLawn, kLawn);
    add("Gravel", Shading::Matte, shaders::kGravel, kRoad);
    add("Spray", Shading::Unlit, shaders::kSpray).blend = BlendMode::Alpha;
    add("Paint", Shading::Matte, shaders::kPaint, -2).blend = BlendMode::Alpha;
    add("Water", Shading::Unlit, shaders::kWater, kBeyond);

    Material& halo = *materials.emplace_back(Material::Halo());
    halo.SetFloat("_FadeDistance", art::kLampVisibleDistance);
    halo.SetFloat("_Haze", 0.5f);

    Material& gleam = *materials.emplace_back(Material::Halo());
    gleam.shader = MakeShader({"Gleam", Shading::Unlit, shaders::kGleam, false, shaders::kGleamVertex});
    gleam.SetTexture("_Grain", grain);
    gleam.order = -1;

    add("Skyline", Shading::Unlit, shaders::kSkyline, kBeyond);
    return materials;
}

}  // namespace city
