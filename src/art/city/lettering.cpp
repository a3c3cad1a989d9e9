/*
 * Packs the sign characters into one distance-field texture and writes text as quads that sample
 * it. The constructor fills the table of letters and the texture together, and Write looks each
 * character up twice, first to measure the line and then to place it.
 */
#include "art/city/lettering.hpp"

#include "engine/canvas/text/glyph_atlas.hpp"

namespace city {
namespace {

constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789+.";
constexpr float kTracking = 0.07f;  // Ems.

}  // namespace

Lettering::Lettering() {
    Font& font = Font::Get(Typeface::Bold);
    GlyphAtlas atlas;
    for (const char character : kCharacters) {
        const GlyphId glyph = font.GlyphOf(static_cast<char32_t>(character));
        const GlyphAtlas::Entry& entry = atlas.Find(Typeface::Bold, glyph);
        letters[character] = {{entry.min, entry.max}, {entry.uvMin, entry.uvMax}, font.Advance(glyph) + kTracking};
    }

    // Must follow every Find, since the changed rows tell how much of the atlas is filled.
    // Cropping to them means v must grow to match: with a quarter of the rows kept, it is
    // multiplied by 4.
    Bitmap used(GlyphAtlas::kSize, std::max(atlas.TakeChangedRows().end, 1));
    for (size_t i = 0; i < used.pixels.size(); ++i) used.pixels[i].fill(atlas.Texels()[i]);
    const Vec2 stretch(1.0f, static_cast<float>(GlyphAtlas::kSize) / static_cast<float>(used.height));
    for (auto& [character, letter] : letters) letter.uv = {letter.uv.min * stretch, letter.uv.max * stretch};
    field = Texture::Create(std::move(used), {.mipmaps = true});
}

Lettering::Letter Lettering::LetterOf(char character) const {
    const auto found = letters.find(character);
    return found == letters.end() ? Letter{} : found->second;
}

void Lettering::Write(MeshBuilder& mesh, std::string_view text, const Vec3& center, float height,
                      float maxWidth) const {
    // Each advance includes tracking, and the last letter needs none: two of 0.67 make 1.27 ems.
    float width = -kTracking;
    for (const char character : text) width += LetterOf(character).advance;
    const float em = std::min(height / Font::kCapHeight, maxWidth / width);

    Vec2 pen = -0.5f * Vec2(width, Font::kCapHeight);
    for (const char character : text) {
        const Letter letter = LetterOf(character);
        const auto corner = [&](float x, float y) { return center + Vec3((pen + Vec2(x, y)) * em, 0.0f); };
        const auto [low, high] = letter.box;
        // Blanks have an empty box and only move the pen.
        if (low != high) {
            mesh.Quad(corner(low.x, low.y), corner(low.x, high.y), corner(high.x, high.y), corner(high.x, low.y),
                      letter.uv.min, letter.uv.max);
        }
        pen.x += letter.advance;
    }
}

}  // namespace city
