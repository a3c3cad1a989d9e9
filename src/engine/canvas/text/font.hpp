#pragma once

#include "engine/canvas/text/open_type.hpp"
#include "engine/core/math.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class Typeface { Medium, SemiBold, Bold, BlackItalic, Icons };

/// One installed font file. All measures are in ems, y up from the baseline.
class Font {
public:
    static constexpr float kCapHeight = 0.727f;  ///< Of every text face.

    /// Loads on first use. A font that cannot be loaded logs one error and has no glyphs.
    static Font& Get(Typeface typeface);
    /// One line that names the first font that cannot be loaded and its package, or nothing if all is well.
    static std::optional<std::string> CheckInstalled();

    explicit Font(Typeface typeface);
    ~Font();

    /// 0, the font's "no such glyph" box, for a character that it lacks.
    GlyphId GlyphOf(char32_t character) const;
    /// The form of a figure that is as wide as all the others.
    GlyphId EqualWidth(GlyphId figure) const;
    /// An icon of the icon font, by a name such as "local_parking"; 0, with one error logged, for an unknown one.
    GlyphId GlyphNamed(std::string_view name);
    float Advance(GlyphId glyph);
    float Kerning(GlyphId left, GlyphId right);
    /// Closed contours, with the curves flattened.
    std::vector<std::vector<Vec2>> Outline(GlyphId glyph);

private:
    struct Face;
    std::unique_ptr<Face> face;
};
