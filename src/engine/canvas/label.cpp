/*
 * Sets text lazily: painting and measuring go through caches that rebuild a block only when text,
 * style or room differ from the last request. There is one cache for each use, so that measuring
 * does not throw away the block being drawn.
 */
#include "engine/canvas/label.hpp"

namespace {

constexpr Rect kCaret{{0.04f, -0.18f}, {0.11f, 0.9f}};  ///< Ems from the pen.

}  // namespace

Label::Label(std::string words, const TextStyle& textStyle, Color textColor)
    : text(std::move(words)), style(textStyle) {
    color = textColor;
}

const TextBlock& Label::Cache::Get(const Label& label, Vec2 newRoom) {
    // Compares by value, which is why `text` and `style` can be written directly.
    if (!block || room != newRoom || text != label.text || block->Style() != label.style) {
        text = label.text;
        room = newRoom;
        block.emplace(text, label.style, room);
    }
    return *block;
}

float Label::PreferredWidth() const { return unbounded.Get(*this, {}).Size().x; }

float Label::PreferredHeight(float width) const {
    // Height depends on the width only when the text wraps; otherwise the unbounded block serves
    // both measurements.
    return (style.wrap && width > 0.0f ? boundedInWidth.Get(*this, {width, 0.0f}) : unbounded.Get(*this, {})).Size().y;
}

void Label::Paint(const Painter& painter, const Rect& rect) const {
    const TextBlock& block = Block(rect.Size());
    painter.Text(block, rect, color);
    if (!showsCaret) return;

    const Vec2 pen = block.CornerIn(rect) + block.EndPen() * block.FontSize();
    painter.Box({pen + kCaret.min * block.FontSize(), pen + kCaret.max * block.FontSize()}, {.color = color});
}
