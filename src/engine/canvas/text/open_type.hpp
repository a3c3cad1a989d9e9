#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

using GlyphId = std::uint32_t;

/// Reads the three things that we need from a font's GSUB and GPOS tables and that FreeType leaves to a shaping
/// library: pair kerning, one-for-one substitution and ligatures. A damaged table reads as empty.
class OpenTypeFeature {
public:
    OpenTypeFeature() = default;
    /// Picks the lookups of the feature `tag` ("kern", "tnum", ...) out of a whole table.
    OpenTypeFeature(std::vector<std::uint8_t> table, std::string_view tag, bool isPositioning);

    /// In font units.
    int Kerning(GlyphId left, GlyphId right) const;
    /// The glyph itself where the feature has no other for it.
    GlyphId Substitute(GlyphId glyph) const;
    /// The one glyph that stands for exactly this sequence, or 0.
    GlyphId Ligature(std::span<const GlyphId> glyphs) const;

private:
    struct Subtable {
        unsigned type;
        std::size_t offset;
    };

    unsigned Word(std::size_t at) const;
    /// Follows the 16-bit offset stored `field` bytes into the structure at `base`.
    std::size_t Follow(std::size_t base, std::size_t field) const { return base + Word(base + field); }
    void AddLookup(std::size_t lookup, unsigned extensionType);
    std::optional<unsigned> CoverageIndex(std::size_t subtable, GlyphId glyph) const;
    unsigned ClassOf(std::size_t classes, GlyphId glyph) const;
    std::optional<int> PairAdvance(std::size_t subtable, GlyphId left, GlyphId right) const;

    std::vector<std::uint8_t> bytes;
    std::vector<Subtable> subtables;
};
