/*
 * Answers kerning, substitution and ligature queries straight from the bytes of a layout table.
 * The constructor goes from the feature list through the lookups of one feature and flattens them
 * into `subtables`, each a type and an offset. The queries go through that list in order, pass
 * over types that are not theirs, and take the first subtable that gives an answer. Numbers are
 * read by Word, which gives 0 past the end, so a count out there makes an empty loop.
 */
#include "engine/canvas/text/open_type.hpp"

#include <bit>

// The byte offsets in this file are those of the OpenType layout structures named beside them.
namespace {

constexpr unsigned kSingleSubstitution = 1;
constexpr unsigned kLigatureSubstitution = 4;
constexpr unsigned kSubstitutionExtension = 7;
constexpr unsigned kPairAdjustment = 2;
constexpr unsigned kPositioningExtension = 9;

constexpr unsigned kHasAdvance = 0x4;   ///< In a value format; the lower bits are the fields stored before it.
constexpr std::size_t kRecordSize = 6;  ///< Of feature records and glyph ranges alike.

// Each set bit of a value format stands for one 16-bit field, so format 0x5 takes 4 bytes.
std::size_t ValueSize(unsigned format) { return 2 * static_cast<std::size_t>(std::popcount(format)); }

}  // namespace

OpenTypeFeature::OpenTypeFeature(std::vector<std::uint8_t> table, std::string_view tag, bool isPositioning)
    : bytes(std::move(table)) {
    const std::size_t features = Word(6);
    const std::size_t lookups = Word(8);
    for (unsigned i = 0; i < Word(features); ++i) {
        const std::size_t record = features + 2 + i * kRecordSize;
        // The tag below is read straight from the bytes, without Word's check, so the whole record
        // must lie inside the table.
        if (record + kRecordSize > bytes.size()) return;
        if (std::string_view(reinterpret_cast<const char*>(&bytes[record]), 4) != tag) continue;

        const std::size_t feature = features + Word(record + 4);
        for (unsigned j = 0; j < Word(feature + 2); ++j) {
            AddLookup(Follow(lookups, 2 + 2 * Word(feature + 4 + 2 * j)),
                      isPositioning ? kPositioningExtension : kSubstitutionExtension);
        }
        return;
    }
}

void OpenTypeFeature::AddLookup(std::size_t lookup, unsigned extensionType) {
    for (unsigned i = 0; i < Word(lookup + 4); ++i) {
        const std::size_t subtable = Follow(lookup, 6 + 2 * i);
        // An extension subtable only wraps another: it holds the real type and a 32-bit offset
        // from its own start, for data beyond the reach of 16 bits. Unwrapped here, it needs no
        // special case in the queries.
        if (Word(lookup) == extensionType) {
            subtables.push_back({Word(subtable + 2), subtable + (Word(subtable + 4) << 16U | Word(subtable + 6))});
        } else {
            subtables.push_back({Word(lookup), subtable});
        }
    }
}

unsigned OpenTypeFeature::Word(std::size_t at) const {
    return at + 1 < bytes.size() ? static_cast<unsigned>(bytes[at] << 8U | bytes[at + 1]) : 0;
}

std::optional<unsigned> OpenTypeFeature::CoverageIndex(std::size_t subtable, GlyphId glyph) const {
    const std::size_t coverage = Follow(subtable, 2);
    const bool isList = Word(coverage) == 1;
    for (unsigned i = 0; i < Word(coverage + 2); ++i) {
        if (isList) {
            if (Word(coverage + 4 + 2 * i) == glyph) return i;
            continue;
        }
        const std::size_t range = coverage + 4 + i * kRecordSize;  // First glyph, last glyph, first index.
        // With a first index of 10, glyph 42 in the range 40 to 45 has index 12.
        if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4) + glyph - Word(range);
    }
    return std::nullopt;
}

unsigned OpenTypeFeature::ClassOf(std::size_t classes, GlyphId glyph) const {
    if (Word(classes) == 1) {
        // A glyph below the first one wraps round to a huge index, so the one comparison rejects
        // both sides. Class 0 is for glyphs that no class lists.
        const GlyphId index = glyph - Word(classes + 2);
        return index < Word(classes + 4) ? Word(classes + 6 + 2 * index) : 0;
    }
    for (unsigned i = 0; i < Word(classes + 2); ++i) {
        const std::size_t range = classes + 4 + i * kRecordSize;  // First glyph, last glyph, class.
        if (glyph >= Word(range) && glyph <= Word(range + 2)) return Word(range + 4);
    }
    return 0;
}

std::optional<int> OpenTypeFeature::PairAdvance(std::size_t subtable, GlyphId left, GlyphId right) const {
    const std::optional<unsigned> index = CoverageIndex(subtable, left);
    const unsigned format = Word(subtable + 4);
    if (!index || (format & kHasAdvance) == 0) return std::nullopt;

    // A pair stores values for both glyphs and the stride counts both, though only the left one's
    // advance is read.
    const std::size_t valuesSize = ValueSize(format) + ValueSize(Word(subtable + 6));
    const auto advanceIn = [&](std::size_t values) {
        // The cast restores the sign: 0xFFCE is -50. Fields stored before the advance are skipped,
        // 2 bytes for format 0x5.
        return static_cast<std::int16_t>(Word(values + ValueSize(format & (kHasAdvance - 1))));
    };
    const bool byClass = Word(subtable) == 2;
    if (byClass) {
        const unsigned row = ClassOf(Follow(subtable, 8), left);
        const unsigned column = ClassOf(Follow(subtable, 10), right);
        // A matrix with a row for each left class. Row 2, column 1 with 5 columns and 2-byte pairs
        // lies at 16 + 11 * 2 = 38. A 0 found here is an answer too, so Kerning looks no further.
        return advanceIn(subtable + 16 + (row * Word(subtable + 14) + column) * valuesSize);
    }
    const std::size_t pairs = Follow(subtable, 10 + 2 * *index);
    for (unsigned i = 0; i < Word(pairs); ++i) {
        const std::size_t pair = pairs + 2 + i * (2 + valuesSize);
        if (Word(pair) == right) return advanceIn(pair + 2);
    }
    return std::nullopt;
}

int OpenTypeFeature::Kerning(GlyphId left, GlyphId right) const {
    for (const auto& [type, offset] : subtables) {
        if (type != kPairAdjustment) continue;
        if (const std::optional<int> advance = PairAdvance(offset, left, right)) return *advance;
    }
    return 0;
}

GlyphId OpenTypeFeature::Substitute(GlyphId glyph) const {
    for (const auto& [type, offset] : subtables) {
        const std::optional<unsigned> index = CoverageIndex(offset, glyph);
        if (type != kSingleSubstitution || !index) continue;
        const bool byDelta = Word(offset) == 1;
        // The delta wraps at 16 bits: glyph 10 with 0xFFFE gives 8.
        return byDelta ? static_cast<std::uint16_t>(glyph + Word(offset + 4)) : Word(offset + 6 + 2 * *index);
    }
    return glyph;
}

GlyphId OpenTypeFeature::Ligature(std::span<const GlyphId> glyphs) const {
    if (glyphs.empty()) return 0;
    for (const auto& [type, offset] : subtables) {
        const std::optional<unsigned> index = CoverageIndex(offset, glyphs.front());
        if (type != kLigatureSubstitution || !index) continue;

        const std::size_t candidates = Follow(offset, 6 + 2 * *index);
        for (unsigned i = 0; i < Word(candidates); ++i) {
            const std::size_t ligature = Follow(candidates, 2 + 2 * i);  // Glyph, length, all but the first part.
            // The stored length counts the first part, which the coverage has already matched, so
            // part 1 is at byte 4.
            bool matches = Word(ligature + 2) == glyphs.size();
            for (std::size_t part = 1; matches && part < glyphs.size(); ++part) {
                matches = Word(ligature + 2 + 2 * part) == glyphs[part];
            }
            if (matches) return Word(ligature);
        }
    }
    return 0;
}
