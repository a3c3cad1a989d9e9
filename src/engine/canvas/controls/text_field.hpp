#pragma once

#include "engine/canvas/controls/control.hpp"
#include "engine/canvas/label.hpp"

/// One line of text that the player types, never read as markup. A press gives it the keyboard, until Return, Escape
/// or a press elsewhere. Typing goes on at the end.
class TextField final : public Control {
public:
    Event<const std::string&> OnValueChanged;
    Event<const std::string&> OnEndEdit;

    Ref<Label> label;
    Ref<SceneObject> placeholder;  ///< Active while the field is empty.
    int characterLimit = 64;       ///< Of what is typed.

    const std::string& Text() const { return text; }
    /// Raises OnValueChanged if that is a change.
    void SetText(std::string value);

    bool IsEditing() const { return editing; }
    void BeginEditing();
    void EndEditing();

    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnEnable() override { Show(); }
    void OnDisable() override;
    void Update() override;

    void Type(std::string_view typed);
    void Show();

    std::string text;
    bool editing = false;
    int64_t lastPressFrame = -1;
    float caretSince = 0.0f;  ///< Real time; the caret stays lit while the player types.
};
