#pragma once

#include "engine/canvas/text/text_block.hpp"

/// The game's look, in units of a 1920x1080 canvas. Screens take their colours, type and spacing from here only.
namespace ui {

inline constexpr Color kInk = Color::Hex(0x0E1726);  ///< Also the text on bright colours.
inline constexpr Color kPanel = kInk.WithAlpha(0.88f);
inline constexpr Color kRaised = Color::Hex(0x22314A);      ///< Buttons and tiles on a panel.
inline constexpr Color kWell = Color::Hex(0x04080F, 0.6f);  ///< Tracks and fields sunk into one.
inline constexpr Color kHairline = kWhite.WithAlpha(0.1f);
inline constexpr Color kShadow = Color::Hex(0x02050A, 0.45f);
inline constexpr Color kText = Color::Hex(0xF4F7FB);
inline constexpr Color kMuted = Color::Hex(0x93A1B8);
inline constexpr Color kPrimary = Color::Hex(0xFFB020);  ///< The main action, and coins.
inline constexpr Color kAccent = Color::Hex(0x22D3C5);   ///< Selection, nitro and the route.
inline constexpr Color kGood = Color::Hex(0x3DDC84);
inline constexpr Color kBad = Color::Hex(0xFF4D5E);
inline constexpr Color kGems = Color::Hex(0xB48CFF);

inline constexpr float kEdge = 48.0f;     ///< From the screen's edge.
inline constexpr float kPadding = 32.0f;  ///< Inside a panel.
inline constexpr float kGap = 16.0f;      ///< Between neighbours.
inline constexpr float kTouch = 96.0f;    ///< The least side of anything that is tapped.
inline constexpr float kRadius = 20.0f;
inline constexpr float kRound = 1000.0f;  ///< As a radius: a pill or a circle.
inline constexpr float kHairlineWidth = 2.0f;

/// A text style with its colour, and variations on it: `ui::kHeading.Left().In(ui::kPrimary)`.
struct TextLook {
    TextStyle style;
    Color color = kText;

    constexpr TextLook In(Color other) const { return {style, other}; }
    constexpr TextLook Sized(float size) const { return With(&TextStyle::size, size); }
    constexpr TextLook Left() const { return With(&TextStyle::align, Align::Left); }
    constexpr TextLook Right() const { return With(&TextStyle::align, Align::Right); }
    constexpr TextLook Wrapped() const { return With(&TextStyle::wrap, true); }
    constexpr TextLook WithMarkup() const { return With(&TextStyle::markup, true); }
    /// For text with no panel behind it.
    constexpr TextLook OverScene() const { return With(&TextStyle::shadow, kShadow.WithAlpha(0.8f)); }

    template <class T>
    constexpr TextLook With(T TextStyle::*field, T value) const {
        TextLook changed = *this;
        changed.style.*field = value;
        return changed;
    }
};

// Titles, headings and captions are written in capitals.
inline constexpr TextLook kDisplay{
    {.typeface = Typeface::BlackItalic, .size = 128.0f, .letterSpacing = -0.03f, .lineHeight = 1.05f}};
inline constexpr TextLook kTitle{{.typeface = Typeface::BlackItalic, .size = 64.0f, .lineHeight = 1.15f}};
inline constexpr TextLook kHeading{{.typeface = Typeface::BlackItalic, .size = 44.0f, .lineHeight = 1.15f}};
inline constexpr TextLook kFigure{{.typeface = Typeface::BlackItalic, .size = 36.0f}};
inline constexpr TextLook kLabel{{.size = 32.0f, .equalWidthFigures = false}};
inline constexpr TextLook kBody{
    {.typeface = Typeface::Medium, .size = 30.0f, .wrap = true, .equalWidthFigures = false, .lineHeight = 1.4f},
    kMuted};
/// The smallest type on any screen: a 960 pixel wide one shows the canvas at half size, and this still stands 12
/// pixels high there.
inline constexpr TextLook kCaption{{.size = 24.0f, .letterSpacing = 0.06f}, kMuted};

}  // namespace ui
