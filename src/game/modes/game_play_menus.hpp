#pragma once

#include "game/modes/mode_base.hpp"

/// The twin of a mode on the side of the screens, which goes through the same life cycle.
class IGamePlayMenu {
public:
    virtual void HandleInit() = 0;
    virtual void HandleStart() = 0;
    virtual void HandleReset() = 0;

protected:
    virtual ~IGamePlayMenu() = default;
};

class GamePlayMenuBase : public Component, public IGamePlayMenu {
public:
    void HandleInit() override {}
    void HandleStart() override {}
    void HandleReset() override {}
};

class ValetGamePlayUI final : public WithModeEvents<ValetGamePlayUI, GamePlayMenuBase> {};
class ParkingModeUI final : public WithModeEvents<ParkingModeUI, GamePlayMenuBase> {};
class LongDistanceGamePlayUI final : public WithModeEvents<LongDistanceGamePlayUI, GamePlayMenuBase> {};
class FreeRoamingModeUI final : public WithModeEvents<FreeRoamingModeUI, GamePlayMenuBase> {};
