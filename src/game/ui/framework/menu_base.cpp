/*
 * Takes a menu's panels through opening and closing by counting their reports. Opening starts all
 * entry steps together; the last entry report starts the first main step, each finished main step
 * starts the next, and the last one settles the state and announces it. A staged closing runs the
 * same way, while the other kind goes straight to the main steps. Both directions share one queue
 * and one finish count, which each transition starts afresh.
 */
#include "game/ui/framework/menu_base.hpp"

#include "game/modes/game_play_menus.hpp"

using Closing = MenuStyle::Closing;

void MenuBase::OnEnable() {
    for (const Ref<PanleBase>& panel : openPanelsList) {
        Listen(panel->OnOpenFinished, &MenuBase::OnPanelOpenIsFinished);
        Listen(panel->OnOpenPanel, &MenuBase::OnPanelOpen);
    }
    // A menu that never closes has no use for these reports, as its Close returns at once.
    if (style.closing != Closing::Never) {
        for (const Ref<PanleBase>& panel : closePanelsList) {
            Listen(panel->OnCloseFinished, &MenuBase::OnPanelCloseIsFinished);
            Listen(panel->OnClosePanel, &MenuBase::OnPanelClose);
        }
    }
    if (style.openedBy != nullptr) Listen(*style.openedBy, &MenuBase::Open);
    if (style.closedBy != nullptr) Listen(*style.closedBy, &MenuBase::Close);
    if (!style.resetsOnReplay) return;
    Listen(ValetGamePlayUI::OnModeReset, &MenuBase::OnReset);
    Listen(ParkingModeUI::OnModeReset, &MenuBase::OnReset);
}

void MenuBase::Start() {
    if (!style.playsSequences) return;
    onOpeningSequance = tween::Sequence(this);
    onCloseSequance = tween::Sequence(this);
}

void MenuBase::OnDisable() {
    if (style.resetsWhenDisabled) OnReset();
}

void MenuBase::OnReset() {
    // A panel in both lists is reset twice, so its OnReset must bear repeating.
    for (const Ref<PanleBase>& panel : openPanelsList) panel->OnReset();
    for (const Ref<PanleBase>& panel : closePanelsList) panel->OnReset();
    menuState = MenuState::Close;
    heading.reset();
}

void MenuBase::TurnOffAllPanels() {
    for (const Ref<PanleBase>& panel : closePanelsList) panel->Owner().SetActive(false);
}

void MenuBase::Open() {
    // The direction and the counts are set before any panel starts, since a panel may report from
    // inside its own step.
    heading = MenuState::Open;
    panelIsOpenCounter = 0;
    AddInQueue(openPanelsList);
    OpenAllPanel();
}

void MenuBase::OpenAllPanel() { myPanelQueue.StartAll(&PanleBase::Open); }

void MenuBase::OnPanelOpen() {
    if (heading == MenuState::Close) return;
    // With three panels, the first two reports only raise the count, and the third starts the
    // first main step.
    if (AllReported(++panelIsOpenCounter, openPanelsList)) myPanelQueue.StartNext(&PanleBase::HandleOnOpen);
}

void MenuBase::OnPanelOpenIsFinished() {
    // A guarded menu that already reads as open neither counts the report nor moves the queue on,
    // so opening it again announces nothing.
    if (heading == MenuState::Close || (style.guardedOpening && IsOpen())) return;
    ++panelIsFinishCounter;
    // If the rest report inside this call, the innermost report finishes and clears the count for those around it.
    myPanelQueue.StartNext(&PanleBase::HandleOnOpen);
    // If two panels finish within one call, the inner report sees 2 of 2 and clears the count; the
    // outer one then reads 0 and returns here.
    if (!AllReported(panelIsFinishCounter, openPanelsList)) return;

    // Settled before the announcement, so that listeners already find the menu open.
    menuState = MenuState::Open;
    heading.reset();
    if (style.announcesOpening) OnOpen.Raise();
    onOpeningSequance.OnComplete([this] { OnOpen.Raise(); });
    panelIsFinishCounter = 0;
    panelIsOpenCounter = 0;
}

void MenuBase::Close() {
    if (style.closing == Closing::Never) return;
    heading = MenuState::Close;
    onCloseComplete = false;
    panelIsCloseCounter = 0;
    AddInQueue(closePanelsList);
    CloseAllPanel();
}

void MenuBase::CloseAllPanel() {
    // Closing all at once skips the entry steps, so the finish reports alone carry it to its end.
    myPanelQueue.StartAll(style.closing == Closing::Staged ? &PanleBase::Close : &PanleBase::HandleOnClose);
}

void MenuBase::OnPanelClose() {
    if (heading == MenuState::Open) return;
    if (AllReported(++panelIsCloseCounter, closePanelsList)) myPanelQueue.StartNext(&PanleBase::HandleOnClose);
}

void MenuBase::OnPanelCloseIsFinished() {
    // Only a menu that reads as open can finish closing. For a closed one each report is dropped
    // here and OnClose is not raised, which is why some subclasses set the state to Open before
    // they call Close.
    if (IsClosed()) return;
    ++panelIsFinishCounter;
    // After a closing all at once this starts a panel over; it still reports only once.
    myPanelQueue.StartNext(&PanleBase::HandleOnClose);
    if (!AllReported(panelIsFinishCounter, closePanelsList)) return;

    menuState = MenuState::Close;
    heading.reset();
    onCloseSequance.OnComplete([this] { OnClose.Raise(); });
    // Hiding first means that listeners of OnClose find the object inactive; the other order lets
    // them act while it still shows. StayActive does neither.
    if (style.afterClose == AfterClose::HideThenAnnounce) Owner().SetActive(false);
    OnClose.Raise();
    if (style.afterClose == AfterClose::AnnounceThenHide) Owner().SetActive(false);
    panelIsCloseCounter = 0;
    panelIsFinishCounter = 0;
    onCloseComplete = true;
}

/// Begins a transition: nobody but `panels` waits, and none has finished.
void MenuBase::AddInQueue(const List<Ref<PanleBase>>& panels) {
    myPanelQueue.Reset(panels);
    panelIsFinishCounter = 0;
    transactioning = true;
}

bool MenuBase::AllReported(int reports, const List<Ref<PanleBase>>& panels) const {
    // Until the first Open or Close, reports from panels that are moved on their own complete
    // nothing.
    return transactioning && reports >= panels.Count();
}
