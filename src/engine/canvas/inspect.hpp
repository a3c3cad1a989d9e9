#pragma once

#include "engine/scene/scene_object.hpp"

#include <optional>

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

/// The labels that are on the screen and not faded out, bottom first and without markup.
std::vector<std::string> VisibleTexts();

/// Every visible, interactable and uncovered object that answers presses, bottom first.
std::vector<Tappable> FindTappables();
std::vector<Tappable> FindTappables(FunctionRef<bool(const SceneObject&)> accepts);

/// Where to tap the topmost tappable object of that name.
TapSearch FindTapPoint(std::string_view name);

}  // namespace canvas
