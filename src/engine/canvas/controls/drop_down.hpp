#pragma once

#include "engine/canvas/controls/control.hpp"
#include "engine/canvas/label.hpp"

/// Shows the chosen one of some options; a click opens the list of them all over every other canvas.
/// The list's buttons are named after their options, and a tap anywhere else closes it.
class DropDown final : public Control {
public:
    Event<int> OnValueChanged;

    Ref<Label> caption;  ///< The list borrows its style and colour.
    Color listColor = Color::Hex(0x202020);
    Color chosenColor = kWhite.WithAlpha(0.15f);
    float listRadius = 12.0f;  ///< Units.

    const List<std::string>& Options() const { return options; }
    void AddOptions(const List<std::string>& more);

    /// The chosen option's index.
    int Value() const { return value; }
    /// Clamps it, and raises the event if that is a change.
    void SetValue(int index);
    void SetValueSilently(int index);

    void OnPointerClick(const PointerEvent&) override;

private:
    void OnEnable() override { SetValueSilently(value); }
    void OnDisable() override;

    void BuildList();
    void AddRow(SceneObject& rows, int index, float height);
    void CloseList();

    List<std::string> options;
    int value = 0;
    Ref<SceneObject> openList;
};
