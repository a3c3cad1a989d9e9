#pragma once

#include "engine/core/list.hpp"
#include "engine/core/object.hpp"

/// The children of a menu or a panel that still wait for their main step.
template <class Child>
class TurnQueue {
public:
    using Step = void (Child::*)();

    void Reset(const List<Ref<Child>>& children) { waiting = children; }

    /// Starts a step on all that wait now, although reports from inside those calls take some of them off.
    void StartAll(Step step) const {
        for (const Ref<Child>& child : List<Ref<Child>>(waiting)) (*child.*step)();
    }

    /// Takes the front child off and starts its step. A report that finds nobody waiting does nothing.
    void StartNext(Step step) {
        if (!waiting.IsEmpty()) (*waiting.TakeAt(0).*step)();
    }

private:
    List<Ref<Child>> waiting;
};

/// What a menu or a panel does with its own object when it has closed.
enum class AfterClose {
    StayActive,
    AnnounceThenHide,
    HideThenAnnounce,  ///< So its listeners find it reset.
};
