#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Runs small routines for callers that may not live to see them end; they survive scene loads. So a callback that
/// uses a component should hold a Ref to it and test that, rather than capture `this`.
class IEnumeratorTools final : public ComponentSingleton<IEnumeratorTools> {
public:
    using Action = std::function<void()>;

    /// Never inside this call.
    RoutineHandle DelayedCall(Action methodToCall, Wait waitType = NextFrame());
    static void StopDeleyeCall(const RoutineHandle& call) { call.Stop(); }

    /// Calls now and after each wait, until the predicate, which is asked before each call, says stop.
    RoutineHandle InfinieLoop(Action methodToCall, Wait waitType, std::function<bool()> killSwitchPredicate = {},
                              Action onFinishCall = {});

    /// Reports a progress that ends on exactly 1. Each step adds one frame's real time, however long the wait.
    RoutineHandle Timer(float duration, std::function<void(float)> methodToCall, Wait waitType = NextFrame(),
                        Action onFinishCall = {});

    /// At the end of that frame, counting this one as the first.
    RoutineHandle NumberOfFrames(Action methodToCall, int freamNumber);

private:
    void Start() override;
};
