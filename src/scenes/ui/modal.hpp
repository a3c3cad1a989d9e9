#pragma once

#include "scenes/ui/buttons.hpp"

namespace ui {

struct ModalInfo {
    std::string name;
    std::string title;
    std::string icon;
    float width = 960.0f;
    Color color = kAccent;
    bool dims = true;  ///< Darkens what is behind it. It stops pointers there either way.
};

struct ModalParts {
    SceneObject& root;    ///< Covers the parent; switch this on and off.
    SceneObject& frame;   ///< The sheet, as tall as what it holds; slide or scale this.
    SceneObject& header;  ///< A row: what is added goes to the right of the title.
    Label& title;
    SceneObject& body;  ///< A column.
};

/// A titled sheet in the middle of the screen.
ModalParts Modal(SceneObject& parent, const ModalInfo& info);
/// The cross in a modal's header, which Escape taps too.
Button& CloseButton(const ModalParts& modal, std::string name = "Close");
/// A row under the body; give its buttons `Grow()` to share the width.
SceneObject& Footer(const ModalParts& modal);

/// The heading of a whole screen, at its top left. Returns the row, with the back button first if `back` is named.
SceneObject& ScreenHeader(SceneObject& parent, std::string title, const ButtonInfo& back = {});

}  // namespace ui
