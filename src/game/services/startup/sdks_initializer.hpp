#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// A step of the start-up queue.
class IQeueable : public Component {
public:
    /// With the step itself, whether its service came up or not.
    Event<IQeueable&> OnQeueableFinish;

    virtual void Init() = 0;
    void QeueableExite() { OnQeueableFinish.Raise(*this); }
};

/// Brings the online services up one after another: the steps on its own object, in the order they were added.
/// There is no time limit and no retry.
class SDKsInitializer final : public ComponentSingleton<SDKsInitializer> {
public:
    static inline Event<> OnAllSDksInitiFinished;

    /// Starts the next step, or reports that none is left.
    void InitSdks();

private:
    void OnCreate() override;
    void HandleStepFinished(IQeueable& step);

    List<Ref<IQeueable>> SDKsQueue;
};
