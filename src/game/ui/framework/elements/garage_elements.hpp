#pragma once

#include "game/ui/framework/elements/slide_element.hpp"

class UiGroup;

// The arrows, captions and lists of the garage, which only slide.
class LeftButtonMenuUIElement final : public SlideElement {};
class RightButtonMenuUIElement final : public SlideElement {};
class CarsNameMenuUIElement final : public SlideElement {};
class CarsStatsMenuUIElement final : public SlideElement {};
class CategoryViewUIElement final : public SlideElement {};
class BodyCategoryUIElement final : public SlideElement {};
class BodyUpgradeButtonUIElement final : public SlideElement {};

/// A row of the car's figures. It slides on game time, and asks its bar to refill as it starts to slide in.
class StatRowElement : public SlideElement {
public:
    void Open() override;

protected:
    explicit StatRowElement(Event<>* announcement);

private:
    Event<>* onOpen;  ///< May be null.
};

class HandlingCarMenuUIElement final : public StatRowElement {
public:
    static inline Event<> OnOpenHandling;

    HandlingCarMenuUIElement() : StatRowElement(&OnOpenHandling) {}
};

class AccelerationCarMenuUIElement final : public StatRowElement {
public:
    static inline Event<> OnOpenAcceleration;

    AccelerationCarMenuUIElement() : StatRowElement(&OnOpenAcceleration) {}
};

class PowerCarMenuUIElement final : public StatRowElement {
public:
    static inline Event<> OnOpenPower;

    PowerCarMenuUIElement() : StatRowElement(&OnOpenPower) {}
};

class MaxSpeedCarMenuUIElement final : public StatRowElement {
public:
    static inline Event<> OnOpenSpeed;  ///< The rating's bar refills on this too.

    MaxSpeedCarMenuUIElement() : StatRowElement(&OnOpenSpeed) { closesUnscaled = true; }
};

class RatingCarMenuUIElement final : public StatRowElement {
public:
    RatingCarMenuUIElement() : StatRowElement(nullptr) {}

private:
    float SlideOutTime() const override { return durationToMove; }
};

/// A slide on an object with a Button, which can be pressed only from its main step to the start of its closing.
class ButtonSlideElement : public SlideElement {
public:
    void HandleOnOpen() override;
    void Close() override;

    /// The same slides, leaving the button as it is.
    void OpenSequance() override;
    void CloseSequance() override;

protected:
    void OnCreate() override { SetInteractable(false); }
    void SetInteractable(bool value) const;
};

class StartButtonMenuUIElement final : public ButtonSlideElement {};
class BuyingMenuUIElement final : public ButtonSlideElement {};
class UnlockMenuUIElement final : public ButtonSlideElement {};

/// Its button can be pressed as soon as it starts to slide in.
class UpgradeMenuUIElement final : public ButtonSlideElement {
public:
    void Open() override;
    void HandleOnOpen() override { OpenFinished(); }
};

/// The mark of a locked car. It never moves, and its entry steps and a reset hide it: only the carousel shows it.
class LockedMenuUIElement final : public UIElementBase {
public:
    Ref<UiGroup> canvasGroup;

    void Open() override { onOpeningSequence = HideAndReport(OnOpenElement); }
    void HandleOnOpen() override { OpenFinished(); }
    void Close() override { onCloseSequence = HideAndReport(OnCloseElement); }
    void HandleOnClose() override { CloseFinished(); }
    void OnReset() override;

private:
    Tween HideAndReport(Event<>& report);
};
