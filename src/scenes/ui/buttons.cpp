/*
 * Builds the buttons and cards of the screens out of a few shared pieces. A builder first makes a
 * face, which is the background image, then fills it with icon, words and key cap, and last turns
 * that same object into a button through MakeButton, which adds the press feedback and the
 * shortcut. Names given to child objects matter, since ContentOf finds its row by name.
 * ControlFace stops short of the last step and returns a face without a button.
 */
#include "scenes/ui/buttons.hpp"

#include "game/ui/framework/effects/button_feed_back.hpp"

namespace ui {
namespace {

constexpr TextLook kButtonText = kFigure.With(&TextStyle::letterSpacing, 0.02f);
constexpr float kPressedScale = 1.04f;  ///< Little enough for a card not to touch its neighbour.
constexpr float kKeyOverhang = 20.0f;   ///< How far a key cap hangs below its control.

// Returns the image rather than its object so that a caller can still change single settings, as
// PrimaryButton does with the shadow.
Image& Face(SceneObject& parent, const std::string& name, const Place& place, const Gradient& gradient, Color rim) {
    auto& face = Area(parent, name, place).Add<Image>(kWhite, kRadius);
    face.gradient = gradient;
    face.borderWidth = kHairlineWidth;
    face.borderColor = rim;
    face.shadowColor = kShadow;
    face.shadowOffset = {0.0f, -6.0f};
    face.shadowSoftness = 24.0f;
    return face;
}

SceneObject& DarkFace(SceneObject& parent, const std::string& name, const Place& place) {
    return Face(parent, name, place, {kRaised.Scaled(1.15f), kRaised.Scaled(0.8f)}, kWhite.WithAlpha(0.14f)).Owner();
}

void HangKey(SceneObject& control, const std::string& key) {
    if (key.empty()) return;
    // The flag goes on the parent of the object that KeyCap returns, which is the cap as a whole.
    // Without it, a control that lays out its children would give the cap a slot instead of
    // letting it hang.
    KeyCap(control, key, At(kBottom, {0.0f, -kKeyOverhang})).Owner().Parent()->Get<UiRect>()->ignoreLayout = true;
}

/// The icon, the label and the key in a row, which the face fits unless it was given a width.
Button& WordButton(SceneObject& face, const ButtonInfo& info, Color textColor, Color iconColor) {
    Arrange(face, Layout::Flow::Row, kGap, {kPadding + 8.0f, 0.0f});
    // ContentOf looks this row up by the name "Content", so the two must change together.
    SceneObject& content = Row(face, "Content", {}, 12.0f);
    if (!info.icon.empty()) Symbol(content, info.icon, iconColor, Sized(44.0f, 44.0f));
    if (!info.label.empty()) Text(content, info.label, kButtonText.In(textColor));
    // The cap is a child of the face, beside the row, so code that alters the content leaves the
    // key alone.
    if (!info.key.empty()) KeyCap(face, info.key);
    return MakeButton(face, info);
}

/// The icon alone in the middle, or above a small label.
void AddIconAndCaption(SceneObject& face, const ButtonInfo& info) {
    // The colour tints the icon only; a caption stays in kText.
    const Color color = info.color.value_or(kText);
    if (info.label.empty()) {
        Symbol(face, info.icon, color, {.anchorMin = Vec2(0.22f), .anchorMax = Vec2(0.78f)});
    } else {
        // On the natural 152 by 128 face the icon gets a box of about 91 by 59, and the caption
        // below it one of about 128 by 31.
        Symbol(face, info.icon, color, {.anchorMin = {0.2f, 0.4f}, .anchorMax = {0.8f, 0.86f}});
        Text(face, info.label, kCaption.In(kText), {.anchorMin = {0.08f, 0.14f}, .anchorMax = {0.92f, 0.38f}});
    }
    HangKey(face, info.key);
}

/// A glow with streaks of speed across it.
void PaintCardBackground(const Painter& painter, const Rect& rect, Color color) {
    const Vec2 size = rect.Size();
    const float side = std::min(size.x, size.y);
    painter.Circle(rect.min + size * Vec2(0.72f, 0.8f), side * 0.5f, color.WithAlpha(0.3f), side);
    // Each pair is a streak's left edge and its width, as shares of the card's width. On a 400 by
    // 480 card the first starts at 168, is 80 wide, and leans right by 0.3 * 480 = 144, so its top
    // spans 312 to 392. The other two run past the right edge, where the clip on the card's art
    // cuts them. The lean depends on the height alone, so the angle is the same on every card.
    for (const auto& [start, width] : {std::pair(0.42f, 0.2f), std::pair(0.67f, 0.07f), std::pair(0.78f, 0.025f)}) {
        const Vec2 foot(rect.min.x + size.x * start, rect.min.y);
        const Vec2 rise(size.y * 0.3f, size.y);
        const Vec2 across(size.x * width, 0.0f);
        painter.Polygon(std::array{foot, foot + across, foot + across + rise, foot + rise}, color.WithAlpha(0.2f),
                        {kWhite, kWhite.WithAlpha(0.0f)});
    }
}

}  // namespace

// At 1.04 a card of 400 by 480 grows to 416 by about 499.
void AnswerPresses(SceneObject& object) { object.Add<ButtonFeedBack>().highlightScale = kPressedScale; }

Button& MakeButton(SceneObject& object, const ButtonInfo& info) {
    AnswerPresses(object);
    auto& button = object.Add<Button>();
    // Without a key the button gets no shortcut at all, rather than an empty one.
    if (!info.key.empty()) button.shortcuts.Add(info.key.c_str());
    return button;
}

Button& PrimaryButton(SceneObject& parent, const ButtonInfo& info, const Place& place) {
    const Color color = info.color.value_or(kPrimary);
    // From a lighter top to a warmer, darker foot: red is kept while green and blue are cut. A
    // green of 0.5 becomes 0.59 at the top and 0.44 at the foot.
    const Gradient gradient{Lerp(color, kWhite, 0.18f), color * Color{1.0f, 0.88f, 0.8f, 1.0f}};
    Image& face = Face(parent, info.name, place.Or({0.0f, kTouch}), gradient, kWhite.WithAlpha(0.3f));
    face.shadowColor = color.WithAlpha(0.25f);
    return WordButton(face.Owner(), info, kInk, kInk);
}

Button& SecondaryButton(SceneObject& parent, const ButtonInfo& info, const Place& place) {
    // Here the colour goes to the icon, while in PrimaryButton it paints the face.
    return WordButton(DarkFace(parent, info.name, place.Or({0.0f, kTouch})), info, kText, info.color.value_or(kText));
}

Button& IconButton(SceneObject& parent, const ButtonInfo& info, const Place& place) {
    const Vec2 natural = info.label.empty() ? Vec2(kTouch) : Vec2(152.0f, 128.0f);
    SceneObject& face = DarkFace(parent, info.name, place.Or(natural));
    AddIconAndCaption(face, info);
    return MakeButton(face, info);
}

// Only for buttons made by PrimaryButton or SecondaryButton: the others have no such row, and the
// result of the search is used unchecked.
SceneObject& ContentOf(const Button& button) { return button.GetTransform().FindChild("Content")->Owner(); }

// The key is shown but not bound, and there is no press feedback: the caller adds whatever
// behaviour the control needs. The colour, if given, marks both border and icon.
SceneObject& ControlFace(SceneObject& parent, const ButtonInfo& info, const Place& place, float radius) {
    auto& face = Area(parent, info.name, place).Add<Image>(kWhite, radius);
    face.gradient = {Lerp(kInk, kRaised, 0.6f).WithAlpha(0.76f), kInk.WithAlpha(0.84f)};
    face.borderWidth = 3.0f;
    face.borderColor = info.color.value_or(kWhite.WithAlpha(0.3f));
    AddIconAndCaption(face.Owner(), info);
    return face.Owner();
}

CardParts Card(SceneObject& parent, const ButtonInfo& info, std::string subtitle, const Place& place) {
    const Color color = info.color.value_or(kAccent);
    // The face's own border is clear because the art would cover it; the "Rim" shape, added after
    // the art, draws the visible one.
    SceneObject& face =
        Face(parent, info.name, place.Or({400.0f, 480.0f}), {Lerp(kInk, color, 0.34f), kInk}, kClear).Owner();

    SceneObject& art = Area(face, "Art");
    art.Add<UiClip>(kRadius);
    art.Add<Drawing>([color](const Painter& painter, const Rect& rect) { PaintCardBackground(painter, rect, color); });
    if (!info.icon.empty()) {
        const Place upperPart{.anchorMin = {0.2f, 0.42f}, .anchorMax = {0.8f, 0.88f}};
        Symbol(art, info.icon, Lerp(color, kWhite, 0.25f), upperPart).shadow = kShadow.WithAlpha(0.25f);
    }

    Image& rim = Shape(face, "Rim", color.WithAlpha(0.4f), kRadius);
    rim.hollow = true;
    rim.borderWidth = kHairlineWidth;

    SceneObject& words = Column(face, "Words", Across(kBottom, kPadding - 4.0f, 0.0f, kPadding), 4.0f);
    Label& title = Text(words, info.label, kHeading.Left());
    Label& line = Text(words, std::move(subtitle), kLabel.Left().Sized(26.0f).In(kMuted));
    if (!info.key.empty()) KeyCap(face, info.key, At(kTopRight, Vec2(kGap)));
    return {MakeButton(face, info), art, title, line};
}

CardParts PictureCard(SceneObject& parent, const ButtonInfo& info, std::string subtitle, Drawing::Function picture,
                      const Place& place) {
    constexpr float kShadeHeight = 168.0f;
    const CardParts card = Card(parent, info, std::move(subtitle), place);
    // Swaps only the painting function, so the clip to the rounded corners still applies to the
    // picture. An icon, if the info names one, stays on top of it.
    card.art.Get<Drawing>()->paint = std::move(picture);
    // Clear at the top and full kInk at the foot, so that the words stand out against any picture.
    // As a child of the art it is clipped too and lies beneath the words.
    Shape(card.art, "Shade", kInk, 0.0f, Across(kBottom, 0.0f, kShadeHeight)).gradient = {kWhite.WithAlpha(0.0f),
                                                                                          kWhite};
    card.subtitle.color = Lerp(kMuted, kText, 0.5f);
    return card;
}

}  // namespace ui
