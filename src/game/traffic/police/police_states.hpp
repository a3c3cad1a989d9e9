/*
 * Declares the three states that a police car moves between. They hold no data of their own: the
 * timer and the flags are in the PoliceStateManeger passed to each call. EnterState runs once at a
 * switch, while UpdateState runs every frame and may itself switch to another state.
 */
#pragma once

#include "engine/scene/component.hpp"

class PoliceStateManeger;

class IStateBot {
public:
    virtual void EnterState(PoliceStateManeger& police) = 0;
    virtual void UpdateState(PoliceStateManeger& police) = 0;

protected:
    virtual ~IStateBot() = default;
};

class PoliceStateBase : public IStateBot {};

/// On patrol, as city traffic.
class PoliceIdelState final : public PoliceStateBase {
public:
    void EnterState(PoliceStateManeger& police) override;
    void UpdateState(PoliceStateManeger& police) override;
};

/// In pursuit, from a distance.
class PoliceChaseState final : public PoliceStateBase {
public:
    void EnterState(PoliceStateManeger& police) override;
    void UpdateState(PoliceStateManeger& police) override;
};

/// In close pursuit, and faster.
class PoliceAgroState final : public PoliceStateBase {
public:
    void EnterState(PoliceStateManeger& police) override;
    void UpdateState(PoliceStateManeger& police) override;
};
