#pragma once

#include "engine/canvas/graphic.hpp"

/// A text in its object's rectangle. Just write to `text`: it is set again only when it is next drawn or measured.
class Label final : public Graphic, public Measurable {
public:
    explicit Label(std::string words = {}, const TextStyle& textStyle = {}, Color textColor = kWhite);

    std::string text;
    TextStyle style;
    bool showsCaret = false;

    /// The text as it is set in a rectangle of that size.
    const TextBlock& Block(Vec2 room) const { return drawn.Get(*this, room); }

    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Paint(const Painter& painter, const Rect& rect) const override;

private:
    class Cache {
    public:
        const TextBlock& Get(const Label& label, Vec2 newRoom);

    private:
        std::string text;
        Vec2 room;
        std::optional<TextBlock> block;
    };

    mutable Cache drawn;
    mutable Cache unbounded;
    mutable Cache boundedInWidth;
};
