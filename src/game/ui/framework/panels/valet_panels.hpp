#pragma once

#include "game/ui/framework/panle_base.hpp"

/// A panel of a level's result, which stays open until the level is replayed.
class ValetResultPanel : public PanleBase {
public:
    ValetResultPanel() : PanleBase({.closes = false}) {}

    void HandleOnClose() override {}
};

/// Its entry step grows it from nothing.
class ValetWinPanel final : public ValetResultPanel {
public:
    void Open() override;
};

class ValetFailBottomPanel final : public ValetResultPanel {};
class ValetFailMiddlePanel final : public ValetResultPanel {};
class ValetFinishedBottomPanel final : public ValetResultPanel {};
class ValetFinishedMiddelPanel final : public ValetResultPanel {};
class ValetFinishedTopPanel final : public ValetResultPanel {};
