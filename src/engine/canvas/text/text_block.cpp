/*
 * Turns a string into glyphs with pen positions, in three steps that the constructor runs in
 * order. Shape decodes the text and its tags into glyphs with advances, Fit breaks these into
 * lines and settles the font size, and PlacePens needs the final lines and block width. Advances,
 * widths and pens are in ems, so another size only changes where lines may break, not the glyphs.
 */
#include "engine/canvas/text/text_block.hpp"

#include "engine/canvas/text/utf8.hpp"

#include <charconv>

namespace {

constexpr float kShrinkStep = 0.94f;
constexpr float kSmallestWrappedShare = 0.3f;  ///< Of the style's size.
constexpr float kSlack = 1e-3f;                ///< Ems; a block must fit the size that it asked for.
/// Ems, beside an equal-width figure. Those are drawn for tables and look loose in a counter.
constexpr float kFigureSpacing = -0.03f;

bool IsFigure(char32_t character) { return character >= U'0' && character <= U'9'; }

/// 0, a half or 1, for the first, middle and last of an alignment.
float ShareOf(auto alignment) { return static_cast<float>(alignment) * 0.5f; }

/// The value in a tag such as "<icon=value>" at the front of `text`.
std::optional<std::string_view> TagValue(std::string_view text, std::string_view opening) {
    const size_t end = text.starts_with(opening) ? text.find('>') : std::string_view::npos;
    if (end == std::string_view::npos) return std::nullopt;
    return text.substr(opening.size(), end - opening.size());
}

}  // namespace

TextBlock::TextBlock(std::string_view text, const TextStyle& textStyle, Vec2 room)
    : style(textStyle), fontSize(textStyle.size) {
    Shape(text);
    Fit({room.x > 0.0f ? room.x : kInfinity, room.y > 0.0f ? room.y : kInfinity});
    PlacePens();
}

Vec2 TextBlock::CornerIn(const Rect& rect) const {
    const Vec2 spare = rect.Size() - Size();
    return {rect.min.x + spare.x * ShareOf(style.align), rect.max.y - spare.y * ShareOf(style.verticalAlign)};
}

void TextBlock::Shape(std::string_view text) {
    Font& font = Font::Get(style.typeface);
    std::optional<Color> color;
    while (!text.empty()) {
        // A tag that TakeTag refuses, such as one with no '>', falls through and is set as plain
        // characters.
        if (style.markup && TakeTag(text, color)) continue;

        const std::string_view before = text;
        const char32_t character = utf8::TakeFirst(text);
        plainText += before.substr(0, before.size() - text.size());
        // A line break gets the space's glyph, but BreakLines leaves it out of every line, so it
        // is given no pen.
        const GlyphId plain = font.GlyphOf(character == U'\n' ? U' ' : character);
        const GlyphId id = style.equalWidthFigures && IsFigure(character) ? font.EqualWidth(plain) : plain;
        if (!glyphs.empty() && glyphs.back().typeface == style.typeface) {
            Glyph& previous = glyphs.back();
            const bool inColumn = style.equalWidthFigures && (IsFigure(previous.character) || IsFigure(character));
            // The spacing beside a figure is fixed, because kerning could differ from digit to
            // digit and shift the column.
            previous.advance += style.letterSpacing + (inColumn ? kFigureSpacing : font.Kerning(previous.id, id));
        }
        glyphs.push_back({character, style.typeface, id, color, font.Advance(id)});
    }
}

bool TextBlock::TakeTag(std::string_view& text, std::optional<Color>& color) {
    if (const auto name = TagValue(text, "<icon=")) {
        glyphs.push_back({0, Typeface::Icons, Font::Get(Typeface::Icons).GlyphNamed(*name), color, 1.0f});
    } else if (const auto digits = TagValue(text, "<color=#")) {
        uint32_t rgb = 0;
        const char* end = digits->data() + digits->size();
        if (std::from_chars(digits->data(), end, rgb, 16).ptr != end) return false;
        color = Color::Hex(rgb);
    } else if (text.starts_with("</color>")) {
        color.reset();
    } else {
        return false;
    }
    text.remove_prefix(text.find('>') + 1);
    return true;
}

void TextBlock::BreakLines(float maxWidth, bool splitWords) {
    lines.clear();
    Line line;
    std::optional<Line> upToSpace;
    const auto endLine = [&](const Line& ended, size_t next) {
        // Copied before the two resets, since `ended` may be `line` itself or the contents of
        // `upToSpace`.
        lines.push_back(ended);
        line = {next, next};
        upToSpace.reset();
    };
    while (line.end < glyphs.size()) {
        const Glyph& glyph = glyphs[line.end];
        // Taken before the space is added, so a break here drops the space and its width. With
        // room for 5 ems and glyphs of 1 em, "ab cdef" overflows at e and the line ends after b.
        if (glyph.character == U' ') upToSpace = line;
        // The first glyph of a line is let in however wide it is; otherwise splitting words would
        // never get past it.
        const bool overflows = line.end > line.first && line.width + glyph.advance > maxWidth + kSlack;

        if (glyph.character == U'\n') {
            endLine(line, line.end + 1);
        } else if (overflows && upToSpace) {
            endLine(*upToSpace, upToSpace->end + 1);
        } else if (overflows && splitWords) {
            endLine(line, line.end);
        } else {
            line.width += glyph.advance;
            ++line.end;
        }
    }
    // Pushed even for an empty text, so the maximum below and the line count in Fit have at least
    // one line.
    lines.push_back(line);
    width = std::ranges::max(lines, {}, &Line::width).width;
}

void TextBlock::Fit(Vec2 room) {
    // The first line may be as tall as the room: the gap between lines is not ink.
    const auto largestSize = [&] {
        // Three lines at a line height of 1.25 need 3.5 ems, so a room 70 high allows a size of
        // 20.
        return std::min(room.x / width, room.y / (1.0f + static_cast<float>(lines.size() - 1) * style.lineHeight));
    };
    BreakLines(style.wrap ? room.x / fontSize : kInfinity, !style.shrinkToFit);
    if (!style.shrinkToFit) return;

    // A smaller size puts more ems in a line, so the lines are broken afresh at each step. The
    // minimum after the loop deals with any excess still left, and with texts that do not wrap.
    while (style.wrap && largestSize() < fontSize * (1.0f - kSlack) && fontSize > style.size * kSmallestWrappedShare) {
        fontSize *= kShrinkStep;
        BreakLines(room.x / fontSize, false);
    }
    fontSize = std::min(fontSize, largestSize());
}

void TextBlock::PlacePens() {
    // Capitals sit in the middle of their line, and icons, which are an em tall, on that same middle.
    constexpr float kIconDrop = (1.0f - Font::kCapHeight) * 0.5f;
    float baseline = -(style.lineHeight + Font::kCapHeight) * 0.5f;
    for (const Line& line : lines) {
        // In a block 5 ems wide, a right-aligned line of 3 starts at 2.
        endPen = {(width - line.width) * ShareOf(style.align), baseline};
        for (size_t i = line.first; i < line.end; ++i) {
            glyphs[i].pen = endPen - Vec2(0.0f, glyphs[i].typeface == Typeface::Icons ? kIconDrop : 0.0f);
            endPen.x += glyphs[i].advance;
        }
        baseline -= style.lineHeight;
    }
}
