#pragma once

#include "engine/canvas/text/font.hpp"
#include "engine/core/color.hpp"

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    Typeface typeface = Typeface::SemiBold;
    float size = 32.0f;  ///< Canvas units to the em.
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;
    bool shrinkToFit = true;
    bool equalWidthFigures = true;  ///< So that a running counter does not jitter.
    /// Reads `<color=#RRGGBB>`, `</color>` and `<icon=name>`. Never set it for what a player typed.
    bool markup = false;
    float letterSpacing = 0.0f;  ///< Ems.
    float lineHeight = 1.25f;    ///< Ems.
    Color shadow = kClear;       ///< A soft halo, for text that stands over the scene.

    bool operator==(const TextStyle&) const = default;
};

/// A text broken into lines and set glyph by glyph. It needs no GL context.
class TextBlock {
public:
    struct Glyph {
        char32_t character = 0;  ///< 0 for an icon.
        Typeface typeface = Typeface::Icons;
        GlyphId id = 0;
        std::optional<Color> color;
        float advance = 0.0f;  ///< Ems, with the kerning towards the next glyph.
        Vec2 pen;              ///< Ems from the block's top left corner, y up.
    };

    /// `room` limits wrapping and shrinking; a side of 0 or less is no limit.
    TextBlock(std::string_view text, const TextStyle& style, Vec2 room);

    const TextStyle& Style() const { return style; }
    const std::vector<Glyph>& Glyphs() const { return glyphs; }
    /// After shrinking.
    float FontSize() const { return fontSize; }
    int LineCount() const { return static_cast<int>(lines.size()); }
    /// In canvas units.
    Vec2 Size() const { return Vec2(width, static_cast<float>(lines.size()) * style.lineHeight) * fontSize; }
    /// Where the block's top left corner lies when it is aligned in `rect`.
    Vec2 CornerIn(const Rect& rect) const;
    /// The pen after the last glyph.
    Vec2 EndPen() const { return endPen; }
    /// What a reader sees: the text without its markup.
    const std::string& PlainText() const { return plainText; }

private:
    struct Line {
        size_t first = 0;
        size_t end = 0;
        float width = 0.0f;
    };

    void Shape(std::string_view text);
    bool TakeTag(std::string_view& text, std::optional<Color>& color);
    void BreakLines(float maxWidth, bool splitWords);
    void Fit(Vec2 room);
    void PlacePens();

    TextStyle style;
    std::string plainText;
    std::vector<Glyph> glyphs;
    std::vector<Line> lines;
    float width = 0.0f;  ///< Ems.
    float fontSize;
    Vec2 endPen;
};
