/*
 * Declares a small state machine for a racer: its update runs the current state, which checks
 * raceEnds and asks for a switch when the flag no longer fits. Both states are members of the
 * racer and hold no data, so switching only moves a pointer and runs the entry code.
 */
#pragma once

#include "engine/scene/component.hpp"

class RaceStateManager;

class IStateBotRace {
public:
    virtual void EnterState(RaceStateManager& racer) = 0;
    virtual void UpdateState(RaceStateManager& racer) = 0;

protected:
    virtual ~IStateBotRace() = default;
};

class RaceStateBase : public IStateBotRace {};

/// Cruising as city traffic.
class RaceIdleState final : public RaceStateBase {
public:
    void EnterState(RaceStateManager& racer) override;
    void UpdateState(RaceStateManager& racer) override;
};

/// On the course, and on the map.
class RaceRacingState final : public RaceStateBase {
public:
    void EnterState(RaceStateManager& racer) override;
    void UpdateState(RaceStateManager& racer) override;
};

/// Switches a racer between its two drivers. It always wakes racing.
class RaceStateManager final : public Component {
public:
    bool raceEnds = false;

    RaceIdleState idleState;
    RaceRacingState racingState;
    RaceStateBase* curentState = &racingState;

    void SwitchState(RaceStateBase& state);
    void ReadyToRace() { raceEnds = false; }

    void OnTriggerEnter(Collider& other) override;

private:
    void OnEnable() override { SwitchState(racingState); }
    // Cleared so that a racer enabled again does not leave racing at its first update because of
    // an old finish.
    void OnDisable() override { raceEnds = false; }
    void Update() override { curentState->UpdateState(*this); }
};
