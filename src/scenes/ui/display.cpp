/*
 * Builds the display widgets out of a few primitives: an object with a place, and an Image, Label,
 * Icon or Drawing added to it. Most go through Shape, which lets pointers through, and are then
 * outlined, arranged as a row or column and filled with Text and Symbol. A size passed to
 * `place.Or` is the default for callers that give none. Functions return the part that changes
 * later, so callers reach the enclosing widget through its parent.
 */
#include "scenes/ui/display.hpp"

#include <map>

namespace ui {
namespace {

constexpr Vec2 kIconSize{48.0f};
constexpr Gradient kSheen{kWhite, {0.8f, 0.8f, 0.8f, 1.0f}};

// A key without a short form keeps its SDL name: "Escape" becomes "Esc", while "Q" stays "Q".
std::string ShortKeyName(std::string_view key) {
    static const std::map<std::string_view, std::string_view> kShortNames{
        {"Escape", "Esc"}, {"Left Shift", "Shift"}, {"Return", "Enter"}, {"Left", "←"}, {"Right", "→"},
        {"Up", "↑"},       {"Down", "↓"},
    };
    const auto found = kShortNames.find(key);
    return std::string(found == kShortNames.end() ? key : found->second);
}

// Returns the image it was given, so that the call can be nested in the building of a widget.
Image& Outlined(Image& image, Color color) {
    image.borderWidth = kHairlineWidth;
    image.borderColor = color;
    return image;
}

/// A colour let into the dark of a panel, opaque so that it reads the same over the scene.
Color Washed(Color color, float share) { return Lerp(kInk, color, share); }

}  // namespace

Image& Shape(SceneObject& parent, std::string name, Color color, float radius, const Place& place) {
    auto& image = Area(parent, std::move(name), place).Add<Image>(color, radius);
    // Decoration must not take taps meant for a control beneath it. Whatever should stop pointers
    // has to turn this back on, as Panel does.
    image.blocksPointer = false;
    return image;
}

SceneObject& Panel(SceneObject& parent, std::string name, const Place& place, float radius) {
    Image& sheet = Outlined(Shape(parent, std::move(name), kPanel, radius, place), kHairline);
    sheet.blocksPointer = true;
    return sheet.Owner();
}

SceneObject& PanelColumn(SceneObject& parent, std::string name, const Place& place, float spacing) {
    return Arrange(Panel(parent, std::move(name), place), Layout::Flow::Column, spacing, Vec2(kPadding)).Owner();
}

SceneObject& Tile(SceneObject& parent, std::string name, const Place& place) {
    return Outlined(Shape(parent, std::move(name), kRaised.WithAlpha(0.7f), kRadius, place), kHairline).Owner();
}

SceneObject& Highlight(SceneObject& parent, Color color, float radius) {
    Image& ring = Shape(parent, "Highlight", color, radius);
    // Without this, a parent that arranges its children would give the ring a slot of its own
    // instead of letting it surround them.
    ring.Get<UiRect>()->ignoreLayout = true;
    ring.hollow = true;
    ring.borderWidth = 2.0f * kHairlineWidth;
    // The glow is a second image on the same object, so switching the returned object off hides
    // ring and glow together.
    ring.Owner().Add<Image>(color.WithAlpha(0.12f), radius).blocksPointer = false;
    return ring.Owner();
}

// The width of zero leaves it to the column to stretch the line.
void Divider(SceneObject& parent) { Shape(parent, "Divider", kHairline, 0.0f, Sized(0.0f, kHairlineWidth)); }

Backdrop& Blur(SceneObject& parent, std::string name) {
    auto& backdrop = Area(parent, std::move(name)).Add<Backdrop>();
    backdrop.color = Color::Hex(0x48546C);
    return backdrop;
}

Label& Text(SceneObject& parent, std::string text, const TextLook& look, const Place& place) {
    return Area(parent, "Text", place).Add<Label>(std::move(text), look.style, look.color);
}

Icon& Symbol(SceneObject& parent, std::string icon, Color color, const Place& place) {
    return Area(parent, "Icon", place.Or(kIconSize)).Add<Icon>(std::move(icon), color);
}

Icon& IconTile(SceneObject& parent, std::string icon, Color color, const Place& place) {
    Image& tile = Shape(parent, "IconTile", Washed(color, 0.2f), kRadius, place.Or(Vec2(80.0f)));
    Outlined(tile, color.WithAlpha(0.3f));
    // Anchored by share rather than size, so the icon fills 60% of a tile of any size: 48 of the
    // default 80.
    return Symbol(tile.Owner(), std::move(icon), color, {.anchorMin = Vec2(0.2f), .anchorMax = Vec2(0.8f)});
}

Drawing& Picture(SceneObject& parent, std::string name, Drawing::Function paint, const Place& place) {
    return Area(parent, std::move(name), place).Add<Drawing>(std::move(paint));
}

Label& KeyCap(SceneObject& parent, std::string_view key, const Place& place) {
    constexpr float kHeight = 36.0f;
    constexpr TextLook kLook{{.typeface = Typeface::Bold, .size = kCaption.style.size}, Color::Hex(0xC9D3E3)};
    const std::string name = ShortKeyName(key);
    // Counts glyphs, not bytes: "←" takes three bytes in UTF-8 but is one glyph and gets a square
    // cap. For a longer name such as "Esc" the width stays zero, and the row sizes the cap by its
    // text and padding.
    const bool isSquare = TextBlock(name, kLook.style, {}).Glyphs().size() == 1;

    Image& cap = Shape(parent, "Key", kInk, 9.0f, place.Or({isSquare ? kHeight : 0.0f, kHeight}));
    Arrange(Outlined(cap, kWhite.WithAlpha(0.3f)).Owner(), Layout::Flow::Row, 0.0f, {10.0f, 0.0f});
    return Text(cap.Owner(), name, kLook);
}

Label& Chip(SceneObject& parent, std::string text, Color color, std::string icon, const Place& place) {
    Image& pill = Shape(parent, "Chip", Washed(color, 0.2f), kRound, place.Or({0.0f, 48.0f}));
    Arrange(Outlined(pill, color.WithAlpha(0.45f)).Owner(), Layout::Flow::Row, 8.0f, {20.0f, 0.0f});
    if (!icon.empty()) Symbol(pill.Owner(), std::move(icon), color, Sized(28.0f, 28.0f));
    return Text(pill.Owner(), std::move(text), kCaption.In(color).With(&TextStyle::typeface, Typeface::Bold));
}

SceneObject& Badge(SceneObject& parent, std::string text) {
    // The negative offset pushes the mark 10 units out over the corner.
    Image& dot = Shape(parent, "Badge", kBad, kRound, At(kTopRight, Vec2(-10.0f), Vec2(40.0f)));
    // Keeps the mark on the corner even if the parent is a row or column.
    dot.Get<UiRect>()->ignoreLayout = true;
    dot.borderWidth = 3.0f;
    dot.borderColor = kInk;
    Text(dot.Owner(), std::move(text), {{.typeface = Typeface::Bold, .size = 24.0f}}, Fill(6.0f));
    return dot.Owner();
}

SceneObject& NamedRow(SceneObject& parent, std::string name, std::string icon, const Place& place) {
    constexpr Vec2 kNameSize{220.0f, 64.0f};
    // The name is copied here for the object's own name, such as "MusicRow" for "Music", and so
    // must not be moved before the label takes it below.
    SceneObject& row = Row(parent, name + "Row", place);
    if (!icon.empty()) Symbol(row, std::move(icon), kMuted, Sized(40.0f, 40.0f));
    // Growing takes up the spare width, which pushes whatever is added later to the right end.
    Text(row, std::move(name), kLabel.Left(), Sized(kNameSize.x, kNameSize.y)).Get<UiRect>()->grow = 1.0f;
    return row;
}

Label& StatRow(SceneObject& parent, std::string name, std::string value, std::string icon, const Place& place) {
    return Text(NamedRow(parent, std::move(name), std::move(icon), place), std::move(value), kFigure.Right());
}

Image& Bar(SceneObject& parent, std::string name, Color color, const Place& place) {
    // The track is the fill's parent; SliderBar relies on that to find it.
    return BarFill(Shape(parent, std::move(name), kWhite.WithAlpha(0.14f), kRound, place.Or({320.0f, 16.0f})).Owner(),
                   color);
}

Image& BarFill(SceneObject& track, Color color) {
    Image& fill = Shape(track, "Fill", color, kRound);
    fill.gradient = {kSheen.to, kSheen.from, true};
    // Starts empty until the caller writes an amount. Each further fill is a later child of the
    // track and so covers the earlier ones.
    fill.fillAmount = 0.0f;
    return fill;
}

Image& Gauge(SceneObject& parent, std::string name, Color color, const Image::Arc& arc, const Place& place) {
    Image& track = Shape(parent, std::move(name), kWhite.WithAlpha(0.14f), 0.0f, place);
    Image& fill = Shape(track.Owner(), "Fill", color, 0.0f);
    // Both need the same arc, or the fill would not run along its track.
    track.arc = fill.arc = arc;
    fill.fillAmount = 0.0f;
    return fill;
}

List<Ref<SceneObject>> Stars(SceneObject& parent, int lit, float size, const Place& place, int count) {
    SceneObject& row = Row(parent, "Stars", place, 0.0f);
    List<Ref<SceneObject>> faces;
    for (int i = 0; i < count; ++i) {
        SceneObject& star = Symbol(row, "star", kWhite.WithAlpha(0.18f), Sized(size, size)).Owner();
        // The gold face is a child of the dim star, so switching it off uncovers the dim one and
        // leaves the row's spacing alone. With `lit` 2 of 3, faces 0 and 1 are on; zero or less
        // lights none, and a `lit` above `count` lights them all.
        faces.Add(Symbol(star, "star", kPrimary, Fill()).Owner())->SetActive(i < lit);
    }
    return faces;
}

}  // namespace ui
