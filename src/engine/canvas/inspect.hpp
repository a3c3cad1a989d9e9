#pragma once

#include "engine/scene/scene_object.hpp"

#include <optional>

class Graphic;

/// What a player could see and tap right now, by the real hit test. For shortcuts and for the test driver.
namespace canvas {

struct Tappable {
    Ref<SceneObject> object;
    std::string name;
    std::string label;  ///< Its visible texts, or failing those the name of its icon.
    Vec2 point;         ///< A pixel, from the bottom left, at which a finger reaches it.
};

struct TapSearch {
    std::optional<Vec2> point;
    std::string error;  ///< Why there is no point.
};

/// A graphic as a player sees it.
struct Seen {
    const Graphic* graphic = nullptr;
    Rect area;  ///< Pixels from the bottom left, clipped; for a label, the part that its letters take.
    bool isText = false;
};

/// Every graphic that shows on the screen: not faded out, neither clipped away nor scaled to nothing. Bottom first.
std::vector<Seen> VisibleGraphics();

/// The labels that are on the screen and not faded out, bottom first and without markup.
std::vector<std::string> VisibleTexts();

/// Every visible, interactable and uncovered object that answers presses, bottom first.
std::vector<Tappable> FindTappables();
std::vector<Tappable> FindTappables(FunctionRef<bool(const SceneObject&)> accepts);

/// Where to tap the topmost tappable object of that name.
TapSearch FindTapPoint(std::string_view name);

}  // namespace canvas
