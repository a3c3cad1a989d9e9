/*
 * Adds to the plain slide what some garage elements need: rows announce that they are opening,
 * buttons take presses only at certain steps, and the locked mark reports without moving or
 * showing.
 */
#include "game/ui/framework/elements/garage_elements.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/controls/button.hpp"

StatRowElement::StatRowElement(Event<>* announcement) : onOpen(announcement) {
    // Runs before the subclasses' constructor bodies, so the top speed row can still turn
    // closesUnscaled back on.
    opensUnscaled = false;
    closesUnscaled = false;
}

void StatRowElement::Open() {
    SlideElement::Open();
    if (onOpen != nullptr) onOpen->Raise();
}

void ButtonSlideElement::HandleOnOpen() {
    // Comes before the report, so that whoever hears it finds the button ready.
    SetInteractable(true);
    SlideElement::HandleOnOpen();
}

void ButtonSlideElement::Close() {
    SetInteractable(false);
    SlideElement::Close();
}

void ButtonSlideElement::OpenSequance() { SlideIn().OnComplete(this, &UIElementBase::OnButtonChangeStateToOpen); }

void ButtonSlideElement::CloseSequance() { SlideOut().OnComplete(this, &UIElementBase::OnButtonChangeStateToClose); }

void ButtonSlideElement::SetInteractable(bool value) const { Get<Button>()->interactable = value; }

void UpgradeMenuUIElement::Open() {
    // Has to happen here, since this class's HandleOnOpen does not enable the button.
    SetInteractable(true);
    ButtonSlideElement::Open();
}

void LockedMenuUIElement::OnReset() {
    UIElementBase::OnReset();
    canvasGroup->alpha = 0.0f;
}

Tween LockedMenuUIElement::HideAndReport(Event<>& report) {
    canvasGroup->alpha = 0.0f;
    // The sequence is empty and serves only to deliver the report. The event is captured by
    // reference, so it must live as long as the element.
    return tween::Sequence(this).Unscaled().OnComplete([&report] { report.Raise(); });
}
