#pragma once

#include "engine/scene/component.hpp"

/// A way to play. It is initialised once, started, and then reset and started again for each replay.
class IMode {
public:
    virtual void HandleInit() = 0;
    virtual void HandleStart() = 0;
    virtual void HandleReset() = 0;
    virtual void SetPlayer(Ref<Transform> value) = 0;
    virtual Ref<Transform> GetPlayer() const = 0;

protected:
    virtual ~IMode() = default;
};

class ModeBase : public Component, public IMode {
public:
    Ref<Transform> player;
    Ref<Transform> curruntCar;  ///< The same object as `player`.
    bool isInit = false;

    void HandleInit() override { isInit = true; }
    void HandleStart() override {}
    void HandleReset() override {}
    void SetPlayer(Ref<Transform> value) override { player = curruntCar = value; }
    Ref<Transform> GetPlayer() const override { return curruntCar; }
};

/// Gives the class `Self` life-cycle events of its own, raised by the three handlers that it has from `Base`.
template <class Self, class Base>
class WithModeEvents : public Base {
public:
    static inline Event<> OnModeInit;
    static inline Event<> OnModeStart;
    static inline Event<> OnModeReset;

    void HandleInit() override {
        Base::HandleInit();
        OnModeInit.Raise();
    }
    void HandleStart() override { OnModeStart.Raise(); }
    void HandleReset() override { OnModeReset.Raise(); }
};
