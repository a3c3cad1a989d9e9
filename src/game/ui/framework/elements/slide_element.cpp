#include "game/ui/framework/elements/slide_element.hpp"

void SlideElement::SetPlaces(Vec2 shown, Vec2 hidden) {
    const auto addMarker = [this](std::string name, Vec2 place) -> Transform& {
        SceneObject& marker = Owner().AddChild(std::move(name), Vec3(place, 0.0f));
        // So that a layout gives it no room.
        marker.SetActive(false);
        return marker.GetTransform();
    };
    onOpenPostion = addMarker("ShownPlace", shown);
    onClosePosition = addMarker("HiddenPlace", hidden);
    GetTransform().SetLocalPosition(onClosePosition->LocalPosition());
}

void SlideElement::Open() { SlideInThenReport(); }

void SlideElement::Close() { SlideOutThenReport(); }

void SlideElement::SlideInThenReport() {
    SlideIn().OnComplete([this] { OnOpenElement.Raise(); });
}

void SlideElement::SlideOutThenReport() {
    SlideOut().OnComplete([this] { OnCloseElement.Raise(); });
}

Tween SlideElement::SlideIn() {
    onOpeningSequence = SlideTo(*onOpenPostion, durationToMove).Unscaled(opensUnscaled);
    return onOpeningSequence;
}

Tween SlideElement::SlideOut() {
    onCloseSequence = SlideTo(*onClosePosition, SlideOutTime()).Unscaled(closesUnscaled);
    return onCloseSequence;
}

Tween SlideElement::SlideTo(const Transform& marker, float duration) {
    const auto get = [this] { return GetTransform().LocalPosition(); };
    // The newest slide moves the element: two at once would make it shake. An older one still ends, and reports, in
    // its own time.
    const auto set = [this, slide = ++latestSlide](const Vec3& position) {
        if (slide == latestSlide) GetTransform().SetLocalPosition(position);
    };
    // The target is the element: a button's click kills the tweens of its transform, and must not end a slide.
    return tween::To(this, get, set, marker.LocalPosition(), duration);
}

MainMenu_ElementBase::MainMenu_ElementBase() {
    constexpr float kSlideInTime = 0.3f;
    durationToMove = kSlideInTime;
    opensUnscaled = false;
    closesUnscaled = false;
}

void MainMenu_ElementBase::Open() {
    elementState = UIElementState::Close;
    SlideElement::Open();
}

void MainMenu_ElementBase::Close() {
    elementState = UIElementState::Open;
    SlideElement::Close();
}
