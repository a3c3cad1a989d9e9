#pragma once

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
