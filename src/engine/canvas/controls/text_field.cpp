/*
 * Edits one line of text at its end, while one field at a time holds the keyboard through
 * `keyboardOwner`. BeginEditing takes it from the previous field; Update then passes each frame's
 * characters to Type, which hands the result to SetText, and ends the editing on a closing key or
 * a press elsewhere. Label and placeholder are written only by Show, so whatever changes the text
 * or the editing state calls it.
 */
#include "engine/canvas/controls/text_field.hpp"

#include "engine/canvas/text/utf8.hpp"
#include "engine/input/input.hpp"

namespace {

constexpr float kBlinkPeriod = 1.0f;  ///< Seconds.
constexpr char32_t kDelete = 0x7F;
constexpr char32_t kMalformed = 0xFFFD;

Ref<TextField> keyboardOwner;

}  // namespace

void TextField::SetText(std::string value) {
    if (text == value) return;
    text = std::move(value);
    caretSince = Time::RealNow();
    Show();
    OnValueChanged.Raise(text);
}

void TextField::BeginEditing() {
    if (editing || !IsActiveAndEnabled()) return;
    // Before SetTyping(true), since ending the other field's editing sets typing to false. The
    // owner stays set after its editing ends, and EndEditing then returns at once.
    if (keyboardOwner) keyboardOwner->EndEditing();
    keyboardOwner = this;
    editing = true;
    lastPressFrame = Time::FrameCount();
    caretSince = Time::RealNow();
    input::SetTyping(true);
    Show();
}

void TextField::EndEditing() {
    if (!std::exchange(editing, false)) return;
    input::SetTyping(false);
    Show();
    OnEndEdit.Raise(text);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Control::OnPointerDown(event);
    lastPressFrame = Time::FrameCount();
    BeginEditing();
}

void TextField::OnDisable() {
    Control::OnDisable();
    EndEditing();
}

void TextField::Update() {
    if (!editing) return;
    Type(input::TypedText());
    Show();

    // The press that opened the field is still among the fingers in its own frame, so that frame
    // does not count.
    const bool pressedElsewhere =
        lastPressFrame != Time::FrameCount() && std::ranges::any_of(input::Fingers(), &Finger::pressed);
    const auto endsEditing = [](Key key) {
        return key == Key("Return") || key == Key("Keypad Enter") || key == Key("Escape");
    };
    if (pressedElsewhere || std::ranges::any_of(input::PressedKeys(), endsEditing)) EndEditing();
}

void TextField::Type(std::string_view typed) {
    std::string edited = text;
    while (!typed.empty()) {
        const std::string_view before = typed;
        const char32_t character = utf8::TakeFirst(typed);
        const bool isPrintable = character >= U' ' && character != kDelete && character != kMalformed;
        if (character == U'\b') {
            utf8::RemoveLast(edited);
        } else if (isPrintable && utf8::CountCharacters(edited) < characterLimit) {
            // Copies the bytes that TakeFirst consumed: if 5 were left before and 3 after, the
            // character's 2 bytes are added.
            edited += before.substr(0, before.size() - typed.size());
        }
    }
    SetText(std::move(edited));
}

void TextField::Show() {
    // It stays while the caret blinks in an empty field, so that a field opened for editing still says what it holds.
    if (placeholder) placeholder->SetActive(text.empty());
    if (!label) return;
    label->text = text;
    label->style.markup = false;
    label->showsCaret = editing && Repeat(Time::RealNow() - caretSince, kBlinkPeriod) < kBlinkPeriod * 0.5f;
}
