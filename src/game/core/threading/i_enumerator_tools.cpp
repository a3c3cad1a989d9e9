/*
 * Wraps three small coroutines, a delayed call, a loop and a timer, and starts them on this
 * component, so that they run on its lifetime and not on the caller's. Each public method only
 * moves its arguments into one of them and returns the handle.
 */
#include "game/core/threading/i_enumerator_tools.hpp"

#include "engine/scene/scene_manager.hpp"

namespace {

using Action = IEnumeratorTools::Action;

// Parameters are taken by value because the routine outlives the call that started it. A count of
// 3 calls after the third wait; a count of 0 calls without waiting.
Routine CallAfter(Action call, Wait wait, int waitCount) {
    for (int i = 0; i < waitCount; ++i) co_await wait;
    if (call) call();
}

// Without a predicate this runs until its handle is stopped, and then onFinish is not reached.
Routine Loop(Action call, Wait wait, std::function<bool()> shouldStop, Action onFinish) {
    while (!shouldStop || !shouldStop()) {
        call();
        co_await wait;
    }
    if (onFinish) onFinish();
}

Routine ReportProgress(float duration, std::function<void(float)> report, Wait wait, Action onFinish) {
    // With a duration of 1 and frames of 0.25 seconds, the reports are 0.25, 0.5, 0.75 and then 1
    // from the line after the loop. A duration of zero fails the loop's test at once, so only the
    // 1 is reported.
    float progress = Time::RealDelta() / duration;
    while (progress < 1.0f) {
        report(progress);
        co_await wait;
        progress += Time::RealDelta() / duration;
    }
    report(1.0f);
    if (onFinish) onFinish();
}

}  // namespace

void IEnumeratorTools::Start() { SceneManager::KeepAcrossScenes(Owner()); }

RoutineHandle IEnumeratorTools::DelayedCall(Action methodToCall, Wait waitType) {
    return StartRoutine(CallAfter(std::move(methodToCall), waitType, 1));
}

RoutineHandle IEnumeratorTools::InfinieLoop(Action methodToCall, Wait waitType,
                                            std::function<bool()> killSwitchPredicate, Action onFinishCall) {
    return StartRoutine(
        Loop(std::move(methodToCall), waitType, std::move(killSwitchPredicate), std::move(onFinishCall)));
}

RoutineHandle IEnumeratorTools::Timer(float duration, std::function<void(float)> methodToCall, Wait waitType,
                                      Action onFinishCall) {
    return StartRoutine(ReportProgress(duration, std::move(methodToCall), waitType, std::move(onFinishCall)));
}

RoutineHandle IEnumeratorTools::NumberOfFrames(Action methodToCall, int freamNumber) {
    return StartRoutine(CallAfter(std::move(methodToCall), EndOfFrame(), freamNumber));
}
