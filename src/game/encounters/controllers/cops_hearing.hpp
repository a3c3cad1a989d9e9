#pragma once

#include "engine/time/time.hpp"
#include "game/vehicle/checkers/cops_checker.hpp"

/// Which car a chase hears the police nearness of: the one the player entered last. Each car is heard once however
/// often it is entered, so that the bust bar fills at one second a second, and an earlier car that still reports is
/// not heard at all.
class CopsHearing {
public:
    template <class Owner>
    void Enter(Owner& owner, Ref<CopsChecker> checker, void (Owner::*handler)(bool)) {
        if (!checker) return;
        current = checker;
        if (heard.Contains(checker)) return;
        heard.Add(checker);
        Hear(owner, checker, handler);
    }

    /// At enabling: the subscriptions ended with the last disabling.
    template <class Owner>
    void Rebind(Owner& owner, void (Owner::*handler)(bool)) {
        for (const Ref<CopsChecker>& checker : heard) Hear(owner, checker, handler);
    }

private:
    template <class Owner>
    void Hear(Owner& owner, Ref<CopsChecker> checker, void (Owner::*handler)(bool)) {
        owner.Listen(checker->OnNearCops, [this, &owner, checker, handler](bool near) {
            if (checker == current) (owner.*handler)(near);
        });
    }

    Ref<CopsChecker> current;
    List<Ref<CopsChecker>> heard;
};

/// Takes one report of the police nearness into a bust bar of `seconds`, which fills at one second a second while they
/// are near and empties when they are not. Raises on `onFill` the share of `secondsToGetCaught` the bar stands at, or
/// -1 for an empty one, before the bar is emptied, and returns what it raised.
inline float FillBustBar(float& seconds, bool near, float secondsToGetCaught, Event<float>& onFill) {
    if (!near) {
        onFill.Raise(-1.0f);
        seconds = 0.0f;
        return -1.0f;
    }
    seconds += Time::Delta();
    const float fill = seconds / secondsToGetCaught;
    onFill.Raise(fill);
    return fill;
}
