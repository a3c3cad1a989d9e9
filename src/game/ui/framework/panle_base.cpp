/*
 * Takes a panel through an entry step and a main step in each direction, driven by the reports of
 * its elements. HandleOnOpen and HandleOnClose queue the elements and start all their entry steps.
 * Once all of those have reported, the first element gets its main step, and each finish hands the
 * turn to the next. The last finish sets panelState and raises the panel's own event. The style
 * chosen in the constructor decides how the steps are reported and what follows a close.
 */
#include "game/ui/framework/panle_base.hpp"

#include "game/modes/game_play_menus.hpp"
#include "game/modes/modes.hpp"

void PanleBase::OnEnable() {
    for (const Ref<UIElementBase>& element : openUIElementsList) {
        Listen(element->OnOpenFinished, &PanleBase::OnElementOpenIsFinished);
        Listen(element->OnOpenElement, &PanleBase::OnElementOpen);
    }
    for (const Ref<UIElementBase>& element : closeUIElementsList) {
        Listen(element->OnCloseFinished, &PanleBase::OnElementCloseIsFinished);
        if (style.closes) Listen(element->OnCloseElement, &PanleBase::OnElementClose);
    }
    if (style.resetBy == Replays::None) return;
    Listen(ValetGamePlayUI::OnModeReset, &PanleBase::OnReset);
    Listen(ParkingModeUI::OnModeReset, &PanleBase::OnReset);
    if (style.resetBy == Replays::LevelsAndFreeRoaming) Listen(FreeRoamingMode::OnModeReset, &PanleBase::OnReset);
}

void PanleBase::Start() {
    onOpeningSequance = tween::Sequence(this);
    onCloseSequance = tween::Sequence(this);
}

void PanleBase::OnDisable() {
    if (style.resetsWhenDisabled) OnReset();
}

// The queue and the counters are left alone, because each main step sets up the ones it uses.
void PanleBase::OnReset() {
    for (const Ref<UIElementBase>& element : openUIElementsList) element->OnReset();
    for (const Ref<UIElementBase>& element : closeUIElementsList) element->OnReset();
    panelState = PanelState::Close;
}

void PanleBase::Open() { RunEntry(style.openEntry, onOpeningSequance, OnOpenPanel, &PanleBase::HandleOnOpen); }

void PanleBase::HandleOnOpen() {
    if (style.closeLock) canClose = false;
    if (style.openEntry == Entry::WithMainStep) onOpeningSequance = ReportAfterSequence(OnOpenPanel);
    elementIsOpenCounter = 0;
    // The heading and the queue must be in place before the elements start, since an element may
    // report inside its Open call.
    heading = PanelState::Open;
    AddInQueue(openUIElementsList);
    OpenAllElement();
}

void PanleBase::OnElementOpen() {
    if (heading != PanelState::Open) return;
    if (AllReported(++elementIsOpenCounter, openUIElementsList))
        myUIElementsQueue.StartNext(&UIElementBase::HandleOnOpen);
}

void PanleBase::OnElementOpenIsFinished() {
    if (IsOpen()) return;
    ++elementIsFinishCounter;
    // If the rest report inside this call, the innermost report finishes and clears the count for those around it.
    myUIElementsQueue.StartNext(&UIElementBase::HandleOnOpen);
    // With three elements that report at once, the calls nest: the third report makes the count 3,
    // finishes the panel and clears the count, so the two outer calls see 0 of 3 and return.
    if (!AllReported(elementIsFinishCounter, openUIElementsList)) return;

    OpenFinished();
    // Unlocked only after OpenFinished, so a HandleOnClose called by a listener of OnOpenFinished
    // is still dropped on a panel with a close lock.
    if (style.closeLock) canClose = true;
    elementIsFinishCounter = 0;
    elementIsOpenCounter = 0;
}

void PanleBase::OpenFinished() {
    panelState = PanelState::Open;
    OnOpenFinished.Raise();
}

void PanleBase::Close() { RunEntry(style.closeEntry, onCloseSequance, OnClosePanel, &PanleBase::HandleOnClose); }

void PanleBase::HandleOnClose() {
    if (style.closeLock && !canClose) return;
    if (style.closeEntry == Entry::WithMainStep) onCloseSequance = ReportAfterSequence(OnClosePanel);
    elementIsCloseCounter = 0;
    // A panel that never closes keeps its heading at Open, so entry reports still count when its
    // closing step opens the elements again, as in MainMenuTopPanel.
    if (style.closes) heading = PanelState::Close;
    AddInQueue(closeUIElementsList);
    CloseAllElement();
}

void PanleBase::OnElementClose() {
    if (heading != PanelState::Close || !AllReported(++elementIsCloseCounter, closeUIElementsList)) return;
    myUIElementsQueue.StartNext(&UIElementBase::HandleOnClose);
}

void PanleBase::OnElementCloseIsFinished() {
    if (IsClosed()) return;
    ++elementIsFinishCounter;
    myUIElementsQueue.StartNext(&UIElementBase::HandleOnClose);
    if (!AllReported(elementIsFinishCounter, closeUIElementsList)) return;

    CloseFinished();
    elementIsFinishCounter = 0;
}

void PanleBase::CloseFinished() {
    if (style.closes) {
        panelState = PanelState::Close;
        // Hiding comes before the event here, so the reset in OnDisable, if the style keeps it, is
        // done when listeners hear of the close.
        if (style.afterClose == AfterClose::HideThenAnnounce) Owner().SetActive(false);
        OnCloseFinished.Raise();
    }
    // Only an opening of this same frame is still pending; its entry is then never reported.
    onOpeningSequance.OnComplete([this] { OnCloseFinished.Raise(); });
    if (style.afterClose == AfterClose::AnnounceThenHide) Owner().SetActive(false);
}

void PanleBase::RunEntry(Entry entry, Tween& sequence, Event<>& report, void (PanleBase::*mainStep)()) {
    switch (entry) {
        case Entry::Reported: sequence = ReportAfterSequence(report); break;
        case Entry::ReportedNow: report.Raise(); break;
        case Entry::Skipped:
        // Nothing is reported here for WithMainStep: the main step makes that report itself, so it
        // also comes when HandleOnOpen or HandleOnClose is called directly.
        case Entry::WithMainStep: (this->*mainStep)(); break;
    }
}

TweenSequence PanleBase::ReportAfterSequence(Event<>& report) {
    TweenSequence sequence = tween::Sequence(this);
    // The event is captured by reference, so it must outlive the sequence; the callers pass events
    // that are members of this panel.
    sequence.Unscaled(useUnscaledTime).OnComplete([&report] { report.Raise(); });
    return sequence;
}

/// Begins a main step: nobody but `elements` waits, and none has finished.
void PanleBase::AddInQueue(const List<Ref<UIElementBase>>& elements) {
    myUIElementsQueue.Reset(elements);
    elementIsFinishCounter = 0;
    transactioning = true;
}

bool PanleBase::AllReported(int reports, const List<Ref<UIElementBase>>& elements) const {
    return transactioning && reports >= elements.Count();
}
