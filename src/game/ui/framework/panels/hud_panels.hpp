#pragma once

#include "game/ui/framework/panle_base.hpp"

/// The player's currencies and reputation. It is inactive from the end of a closing to its next main step.
class PlayerDataUIGamePlayPanel final : public PanleBase {
public:
    PlayerDataUIGamePlayPanel() : PanleBase({.afterClose = AfterClose::HideThenAnnounce}) {}

    void HandleOnOpen() override {
        Owner().SetActive(true);
        PanleBase::HandleOnOpen();
    }
};

class PoliceHeatPanel final : public PanleBase {};

class LevelUpUIPanel final : public PanleBase {
public:
    LevelUpUIPanel() : PanleBase({.resetBy = Replays::LevelsAndFreeRoaming}) {}
};

/// Holds the tier bar of the fullscreen map.
class MiniMapEnlargementPanel final : public PanleBase {
public:
    MiniMapEnlargementPanel() : PanleBase({.resetBy = Replays::LevelsAndFreeRoaming}) {}
};
