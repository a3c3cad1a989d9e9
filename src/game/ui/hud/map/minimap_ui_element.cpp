/*
 * Runs the bar's slide and fade side by side; the slide alone reports the end, so a bar without a
 * group still works.
 */
#include "game/ui/hud/map/minimap_ui_element.hpp"

#include "kits/tween/canvas_tweens.hpp"

void MinimapUIElement::Open() {
    elementState = UIElementState::Close;
    SlideIn().OnComplete([this] { OnOpenElement.Raise(); });
    if (group) tween::Fade(group, 1.0f, durationToMove / 0.6f);
}

void MinimapUIElement::Close() {
    SlideOut().OnComplete([this] { HandleOnClose(); });
    if (group) tween::Fade(group, 0.0f, moveBack);
}
