#pragma once

#include "game/ui/framework/panle_base.hpp"

/// A panel of a level's result, which stays open until the level is replayed. The end of a level stops time, so its
/// moves run on the wall clock.
class ValetResultPanel : public PanleBase {
public:
    ValetResultPanel() : PanleBase({.closes = false}) { useUnscaledTime = true; }

    void HandleOnClose() override {}
};

/// The side that a part of the result is said to come in from. Every side grows it from its middle alike.
enum class ValetPanelPartBehaviour { Top, Right, Left, Bottom };

/// Its entry step grows it from nothing.
class ValetWinPanel final : public ValetResultPanel {
public:
    ValetPanelPartBehaviour panelPart = ValetPanelPartBehaviour::Top;

    void Open() override;
};

class ValetFailBottomPanel final : public ValetResultPanel {};
class ValetFailMiddlePanel final : public ValetResultPanel {};
class ValetFinishedBottomPanel final : public ValetResultPanel {};
class ValetFinishedMiddelPanel final : public ValetResultPanel {};
class ValetFinishedTopPanel final : public ValetResultPanel {};
