/*
 * Ties the widgets of the debug menu to the debug manager's store. A change made in a widget is
 * written under the control's key, and HandleValueInitialization brings the stored value back to
 * the widget. Callers chain the setters and add their own callbacks with Subscribe.
 */
#include "game/devtools/debug_menu/debug_controls.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/controls/drop_down.hpp"
#include "engine/canvas/controls/slider.hpp"
#include "engine/canvas/controls/toggle.hpp"
#include "engine/canvas/label.hpp"
#include "game/devtools/debug_menu/debug_manager.hpp"

#include <fmt/format.h>

namespace io::Tarnwick::DebugManager::UI::Base {

// The title is kept in TitleString even when the control has no label to show it.
DebugBase& DebugBase::SetTitle(std::string title) {
    TitleString = std::move(title);
    if (Title) Title->text = TitleString;
    return *this;
}

DebugBase& DebugBase::SetDebugKey(std::string key) {
    m_DebugKey = std::move(key);
    return *this;
}

DebugBase& DebugBase::SetDebugValue(std::any value) {
    // The value is stored with its exact type, and GetDebugValue finds it only when asked for that
    // same type.
    if (!m_DebugKey.empty()) DebugManager::SetDebug(m_DebugKey, std::move(value));
    return *this;
}

}  // namespace io::Tarnwick::DebugManager::UI::Base

namespace io::Tarnwick::DebugManager::UI {
namespace {

/// Two decimals, with a comma between thousands: 1,234.50.
std::string TwoDecimals(float value) {
    std::string text = fmt::format("{:.2f}", value);
    const ptrdiff_t firstDigit = text.front() == '-' ? 1 : 0;
    // Works from the right, so that a comma put in does not shift the places still to come.
    // 1234567.00 has its point at 7, so commas go in at 4 and then 1, giving 1,234,567.00. In
    // -123.00 the first place is 1, the first digit itself, so no comma follows the minus sign.
    // The index is signed because it may drop below zero.
    for (ptrdiff_t at = static_cast<ptrdiff_t>(text.find('.')) - 3; at > firstDigit; at -= 3) {
        text.insert(static_cast<size_t>(at), ",");
    }
    return text;
}

}  // namespace

void DebugButton::OnCreate() {
    Button->Wire([this] {
        // A copy: a callback may add another.
        const List<std::function<void()>> now = callbacks;
        for (const auto& callback : now) callback();
    });
}

DebugButton& DebugButton::Subscribe(std::function<void()> onClick) {
    callbacks.Add(std::move(onClick));
    return *this;
}

// The controls hear their widgets for as long as they live, not only while they are enabled: the menu hides them
// all when it closes, and what is set after it opens again must still be stored and told.
void DebugDropDown::OnCreate() {
    Dropdown->OnValueChanged.Subscribe(this, [this](int index) { SetDebugValue(index); });
    HandleValueInitialization();
}

DebugDropDown& DebugDropDown::SetValues(const List<std::string>& options) {
    Dropdown->AddOptions(options);
    // The stored index is applied again now that the options it points to exist.
    HandleValueInitialization();
    return *this;
}

DebugDropDown& DebugDropDown::Subscribe(std::function<void(int)> onChange) {
    Dropdown->OnValueChanged.Subscribe(this, std::move(onChange));
    return *this;
}

// Set silently, so that showing a stored value does not come back as a change by the user.
void DebugDropDown::HandleValueInitialization() { Dropdown->SetValueSilently(GetDebugValue<int>()); }

DebugLabel& DebugLabel::SetLabel(std::string text) {
    Text->text = text;
    // The move must come last, as the label has just copied the text.
    SetDebugValue(std::move(text));
    return *this;
}

void DebugSlider::OnCreate() {
    Slider->OnValueChanged.Subscribe(this, &DebugSlider::SetValue);
    HandleValueInitialization();
}

// Hears the widget's changes. Called from code, it updates the text and the store but does not
// move the slider.
void DebugSlider::SetValue(float value) {
    ValueText->text = TwoDecimals(value);
    SetDebugValue(value);
}

DebugSlider& DebugSlider::SetMinMaxValues(float min, float max) {
    Slider->SetRange(min, max);
    return *this;
}

DebugSlider& DebugSlider::Subscribe(std::function<void(float)> onChange) {
    Slider->OnValueChanged.Subscribe(this, std::move(onChange));
    return *this;
}

void DebugSlider::HandleValueInitialization() {
    // The stored value must be a float: an int 5 given as the default would read back as 0.
    const float stored = GetDebugValue<float>();
    Slider->SetValueSilently(stored);
    // Read back from the slider, so that the text agrees with the widget if its range limits the
    // stored value.
    ValueText->text = TwoDecimals(Slider->Value());
}

void DebugToggle::OnCreate() {
    Toggle->OnValueChanged.Subscribe(this, [this](bool on) { SetDebugValue(on); });
    HandleValueInitialization();
}

DebugToggle& DebugToggle::Subscribe(std::function<void(bool)> onChange) {
    Toggle->OnValueChanged.Subscribe(this, std::move(onChange));
    return *this;
}

void DebugToggle::HandleValueInitialization() { Toggle->SetOnSilently(GetDebugValue<bool>()); }

void DebugMenuCloseButton::OnCreate() {
    Get<::Button>()->Wire([] { DebugManager::Hide(); });
}

}  // namespace io::Tarnwick::DebugManager::UI
