/*
 * Ends an element's steps. The main steps set elementState before raising their event; the button
 * pair raises first, so its listeners still find the old state.
 */
#include "game/ui/framework/ui_element_base.hpp"

void UIElementBase::OpenFinished() {
    elementState = UIElementState::Open;
    OnOpenFinished.Raise();
}

void UIElementBase::CloseFinished() {
    elementState = UIElementState::Close;
    OnCloseFinished.Raise();
}

void UIElementBase::OnButtonChangeStateToOpen() {
    OnOpenElement.Raise();
    elementState = UIElementState::Open;
}

void UIElementBase::OnButtonChangeStateToClose() {
    OnCloseElement.Raise();
    elementState = UIElementState::Close;
}
