#pragma once

#include "game/ui/framework/ui_element_base.hpp"

/// An element whose entry steps slide it between two places, and whose main steps only report.
class SlideElement : public UIElementBase {
public:
    float durationToMove = 1.0f;  ///< Seconds to slide in; sliding out takes `moveBack`.
    /// Markers, whose local positions are the element's anchored position when shown and when hidden.
    Ref<Transform> onOpenPostion;
    Ref<Transform> onClosePosition;
    /// Whether each slide goes on while time stands still.
    bool opensUnscaled = true;
    bool closesUnscaled = true;

    /// For builders: makes the two markers, and puts the element in its hidden place.
    void SetPlaces(Vec2 shown, Vec2 hidden);

    void Open() override;
    void HandleOnOpen() override { OpenFinished(); }
    void Close() override;
    void HandleOnClose() override { CloseFinished(); }

protected:
    void Start() override { elementState = UIElementState::Close; }

    /// The bare moves, for the caller to give a completion step. The latest move has the position to itself;
    /// an earlier one still runs its time and completes, since a panel may be waiting for it.
    Tween SlideIn();
    Tween SlideOut();
    /// The slides that `Open` and `Close` make here, for a subclass that passes over its parent's own steps.
    void SlideInThenReport();
    void SlideOutThenReport();
    virtual float SlideOutTime() const { return moveBack; }

private:
    Tween SlideTo(const Transform& marker, float duration);

    int latestSlide = 0;
};

/// A quick slide on game time, for the main menu's counters and the garage's buttons. It reads as closed all through
/// sliding in, and as open all through sliding out.
class MainMenu_ElementBase : public SlideElement {
public:
    MainMenu_ElementBase();

    void Open() override;
    void Close() override;

protected:
    void Start() override {}
};

/// The police's heat bar on the HUD.
class PoliceHeatUIElement final : public SlideElement {};
