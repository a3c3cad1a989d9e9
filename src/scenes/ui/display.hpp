#pragma once

#include "engine/canvas/label.hpp"
#include "scenes/ui/place.hpp"

/// Widgets that only show something. None but panels stops a pointer. Each returns the part that a game class writes
/// to; where that lies inside the widget, its parent is the whole. Icons go by their Material Icons names.
namespace ui {

/// A plain rounded shape.
Image& Shape(SceneObject& parent, std::string name, Color color, float radius, const Place& place = Fill());
/// The standard dark sheet.
SceneObject& Panel(SceneObject& parent, std::string name, const Place& place, float radius = kRadius);
/// A panel that is a padded column, as tall as its children unless given a height.
SceneObject& PanelColumn(SceneObject& parent, std::string name, const Place& place, float spacing = kGap);
/// A lighter patch on a panel.
SceneObject& Tile(SceneObject& parent, std::string name, const Place& place);
/// An outline with a faint glow around the parent, to mark it as chosen.
SceneObject& Highlight(SceneObject& parent, Color color = kAccent, float radius = kRadius);
/// A hairline across a column.
void Divider(SceneObject& parent);
/// Blurs and darkens the whole scene, and stops every pointer.
Backdrop& Blur(SceneObject& parent, std::string name = "Blur");

/// It shrinks to fit a size that it is given.
Label& Text(SceneObject& parent, std::string text, const TextLook& look = kLabel, const Place& place = {});
Icon& Symbol(SceneObject& parent, std::string icon, Color color = kText, const Place& place = {});
/// An icon on a tinted rounded square.
Icon& IconTile(SceneObject& parent, std::string icon, Color color = kAccent, const Place& place = {});
/// Whatever `paint` draws.
Drawing& Picture(SceneObject& parent, std::string name, Drawing::Function paint, const Place& place = Fill());
/// The key that works a control, by its SDL name.
Label& KeyCap(SceneObject& parent, std::string_view key, const Place& place = {});
/// A small coloured tag, with an icon if one is named.
Label& Chip(SceneObject& parent, std::string text, Color color = kAccent, std::string icon = {},
            const Place& place = {});
/// A red mark on the parent's top right corner: something waits there.
SceneObject& Badge(SceneObject& parent, std::string text = "!");

/// A row with a name on the left, to which a value or a control is added on the right.
SceneObject& NamedRow(SceneObject& parent, std::string name, std::string icon = {}, const Place& place = {});
/// Such a row with a figure; returns the figure.
Label& StatRow(SceneObject& parent, std::string name, std::string value, std::string icon = {},
               const Place& place = {});

/// Returns the fill; write its `fillAmount`.
Image& Bar(SceneObject& parent, std::string name, Color color = kAccent, const Place& place = {});
/// A further fill on the same track, over the earlier ones.
Image& BarFill(SceneObject& track, Color color);
/// A curved bar, such as `{-120, 120, 16}`; returns the fill.
Image& Gauge(SceneObject& parent, std::string name, Color color, const Image::Arc& arc, const Place& place = Fill());
/// A row of dim stars with the first `lit` of them gold; returns each one's gold face, to switch on and off.
List<Ref<SceneObject>> Stars(SceneObject& parent, int lit, float size = 48.0f, const Place& place = {}, int count = 3);

}  // namespace ui
