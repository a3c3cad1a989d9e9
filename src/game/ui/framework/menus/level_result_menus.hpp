#pragma once

#include "game/ui/framework/menu_base.hpp"

// The screens that end a valet or parking level, and the offer to go on after a wreck on the highway.

/// The offer to go on after a wreck on the highway. Whoever shows it activates it and opens it; it hides itself when it
/// has closed, and only then says so.
class HighWayFailRetryMenu final : public MenuBase {
public:
    HighWayFailRetryMenu() : MenuBase({.afterClose = AfterClose::HideThenAnnounce}) {}
};

/// A level's result opens quietly, ignores a second opening, and stays until the level is replayed.
class ValetWinMenu final : public MenuBase {
public:
    ValetWinMenu() : MenuBase(kOpensOnlyMenu) {}
};

class ValetFailMenu final : public MenuBase {
public:
    ValetFailMenu() : MenuBase(kOpensOnlyMenu) {}
};
