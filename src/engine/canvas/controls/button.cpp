#include "engine/canvas/controls/button.hpp"

Button& Button::Wire(std::function<void()> call) {
    wiredCalls.push_back(std::move(call));
    return *this;
}

void Button::OnPointerClick(const PointerEvent&) {
    // Over a copy, since a call may wire another.
    for (const auto& call : std::vector(wiredCalls)) Guard(this, call);
    OnClick.Raise();
}
