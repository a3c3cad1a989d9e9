#pragma once

#include "game/ui/framework/turn_queue.hpp"
#include "game/ui/framework/ui_element_base.hpp"

enum class PanelState { Close, Open };

class IPanle {
public:
    virtual void Open() = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsClosed() const = 0;
    virtual PanelState CheckPanelState() const = 0;

protected:
    virtual ~IPanle() = default;
};

/// The points in which one class of panel differs from another.
struct PanelStyle {
    /// What Open or Close does.
    enum class Entry {
        Reported,      ///< Reports at the next advance of the tweens, and waits for the main step.
        ReportedNow,   ///< Reports inside the call, and waits for the main step.
        Skipped,       ///< Runs the main step at once, and never reports.
        WithMainStep,  ///< Runs the main step at once; every main step also reports, at the next advance.
    };
    /// The replays that reset it.
    enum class Replays { None, Levels, LevelsAndFreeRoaming };

    Entry openEntry = Entry::Reported;
    Entry closeEntry = Entry::Reported;
    AfterClose afterClose = AfterClose::StayActive;
    Replays resetBy = Replays::Levels;
    bool resetsWhenDisabled = true;
    bool closeLock = false;  ///< A main closing step is dropped until an opening has finished.
    bool closes = true;      ///< Otherwise only a reset ends its being open.
};

/// A group of elements that opens and closes as one: all run their entry step together, and then their main step one
/// after another. A menu drives a panel in the same way; anybody else calls HandleOnOpen and HandleOnClose.
/// It hears its elements only while enabled, and ignores the end of an opening while open and of a closing while
/// closed.
class PanleBase : public Component, public IPanle {
public:
    Event<> OnOpenPanel;  ///< The entry step is done.
    Event<> OnOpenFinished;
    Event<> OnClosePanel;  ///< The closing entry step is done.
    Event<> OnCloseFinished;

    List<Ref<UIElementBase>> openUIElementsList;
    List<Ref<UIElementBase>> closeUIElementsList;
    bool useUnscaledTime = false;  ///< Its entry steps also report while time stands still.

    PanelState panelState = PanelState::Close;
    bool canClose = false;        ///< The close lock is open.
    bool transactioning = false;  ///< From the first main step on.

    void Open() override;
    void Close() override;
    virtual void HandleOnOpen();
    virtual void HandleOnClose();
    /// Closed at once, with its elements.
    virtual void OnReset();

    bool IsOpen() const override { return panelState == PanelState::Open; }
    bool IsClosed() const override { return panelState == PanelState::Close; }
    PanelState CheckPanelState() const override { return panelState; }

protected:
    using Entry = PanelStyle::Entry;
    using Replays = PanelStyle::Replays;

    explicit PanleBase(const PanelStyle& differences = {}) : style(differences) {}

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    /// The last element has opened.
    virtual void OpenFinished();
    /// The last element has closed.
    virtual void CloseFinished();
    virtual void CloseAllElement() { myUIElementsQueue.StartAll(&UIElementBase::Close); }
    void OpenAllElement() { myUIElementsQueue.StartAll(&UIElementBase::Open); }

    /// A new sequence that raises `report` when it completes.
    TweenSequence ReportAfterSequence(Event<>& report);

    Tween onOpeningSequance;
    Tween onCloseSequance;

private:
    void RunEntry(Entry entry, Tween& sequence, Event<>& report, void (PanleBase::*mainStep)());
    void AddInQueue(const List<Ref<UIElementBase>>& elements);
    void OnElementOpen();
    void OnElementOpenIsFinished();
    void OnElementClose();
    void OnElementCloseIsFinished();
    bool AllReported(int reports, const List<Ref<UIElementBase>>& elements) const;

    const PanelStyle style;
    TurnQueue<UIElementBase> myUIElementsQueue;
    /// Where the latest main step leads. A late entry report from the other way is dropped: it would take an element's
    /// turn, and the panel would never finish.
    PanelState heading = PanelState::Open;
    int elementIsOpenCounter = 0;
    int elementIsCloseCounter = 0;
    int elementIsFinishCounter = 0;
};
