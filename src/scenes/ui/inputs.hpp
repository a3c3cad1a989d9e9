#pragma once

#include "engine/canvas/controls/drop_down.hpp"
#include "engine/canvas/controls/slider.hpp"
#include "engine/canvas/controls/text_field.hpp"
#include "engine/canvas/controls/toggle.hpp"
#include "scenes/ui/buttons.hpp"

/// Widgets that hold a value. Put one in a NamedRow to give it a name and an icon.
namespace ui {

/// Buttons side by side, of which the last one tapped is marked.
class SegmentedChoice final : public Component {
public:
    Event<int> OnChosen;  ///< By a tap, also on the one that is already marked.

    List<Ref<Button>> buttons;
    List<Ref<SceneObject>> marks;  ///< One for each button; a game class may switch them itself.

    /// Marks that one only, silently.
    void Show(int index);
    void Choose(int index);
};

Slider& SliderBar(SceneObject& parent, std::string name, const Place& place = {}, Color color = kAccent);
Toggle& Switch(SceneObject& parent, std::string name, const Place& place = {});
/// The first is marked to begin with.
SegmentedChoice& Segments(SceneObject& parent, std::string name, const List<ButtonInfo>& choices,
                          const Place& place = {});
TextField& Field(SceneObject& parent, std::string name, std::string placeholder, const Place& place = {});
DropDown& Selector(SceneObject& parent, std::string name, const List<std::string>& options, const Place& place = {});

}  // namespace ui
