#pragma once

#include "engine/core/math.hpp"
#include "engine/core/method.hpp"
#include "engine/core/object.hpp"
#include "kits/tween/ease.hpp"

#include <functional>
#include <memory>

namespace tween {

class Node;

/// A loop count without end.
inline constexpr int kForever = -1;

enum class Loop { Restart, BackAndForth };
/// Whether completing a tween by hand runs its completion step.
enum class Callbacks { Run, Skip };

}  // namespace tween

/// A weak handle to a change over time. A tween plays from the moment it is made, but never advances inside that call.
/// It goes on while its target is inactive, and is dead once it has completed, been killed or lost its target.
/// A dead handle does nothing and reads as false.
///
///     tween::Scale(label, 1.0f, 0.2f).SetEase(Ease::InOutSine).Unscaled().OnComplete(this, &Toast::Hide);
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<tween::Node> running) : node(std::move(running)) {}

    explicit operator bool() const { return Alive() != nullptr; }
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Only ever true of a tween that is kept.
    bool IsComplete() const;

    /// The default is OutQuad. In a punch or a shake it shapes each swing; a sequence has none of its own.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or kForever. A sequence always restarts.
    Tween SetLoops(int count, tween::Loop style = tween::Loop::Restart) const;
    /// On real time, whatever the time scale.
    Tween Unscaled(bool unscaled = true) const;
    /// It survives its completion, so that it can be restarted.
    Tween Keep() const;

    /// A tween has one completion step: another replaces it. `handler` is a method of `owner` or any callable, and is
    /// dropped once `owner` is destroyed.
    template <class Owner, class F>
    Tween OnComplete(Owner* owner, F handler) const {
        return OnComplete([alive = owner->GetHandle(), call = BindHandler(owner, std::move(handler))]() mutable {
            if (alive.IsAlive()) call();
        });
    }
    /// For a step that uses nothing that could be destroyed before the tween's target.
    Tween OnComplete(std::function<void()> step) const;

    Tween Play() const;
    Tween Pause() const;
    /// Jumps back to the values it started from, and plays.
    void Restart() const;
    /// Jumps to its end inside the call. An endless tween has none, and goes on.
    void Complete(tween::Callbacks callbacks = tween::Callbacks::Run) const;
    /// Ends it where it stands, without its completion step.
    void Kill() const;

private:
    friend class TweenSequence;

    std::shared_ptr<tween::Node> Alive() const;

    std::weak_ptr<tween::Node> node;
};

/// Tweens that play as one, on the sequence's clock. Fill it before it first advances; its members can then no longer
/// be played, completed or killed by themselves. An empty one completes at its first advance.
class TweenSequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    TweenSequence Append(const Tween& member) const;
    /// Together with the last one appended.
    TweenSequence Join(const Tween& member) const;
    TweenSequence AppendInterval(float seconds) const;
    /// The step may use the sequence's owner.
    TweenSequence AppendCallback(std::function<void()> step) const;

private:
    TweenSequence Add(const Tween& member, bool together) const;
};

namespace tween {

/// What every tween is made of. `begin` runs at the first advance; `apply` then gets the eased progress at each one,
/// which is exactly 1 at the end. With several `swings`, the ease is applied to each equal share of the way.
Tween Drive(Ref<Object> target, float duration, std::function<void()> begin, std::function<void(float)> apply,
            int swings = 1);

/// The value at `progress`, which may overshoot; exactly `to` at 1.
template <class T>
T Blend(const T& from, const T& to, float progress) {
    return progress == 1.0f ? to : LerpUnclamped(from, to, progress);
}
/// The nearest whole number, exact also beyond what a float holds.
int Blend(int from, int to, float progress);
Quat Blend(const Quat& from, const Quat& to, float progress);

/// Takes a property from what `get` returns at the first advance to `to`. `get` and `set` may use `target`.
template <class T, class Get, class Set>
Tween To(Ref<Object> target, Get get, Set set, T to, float duration) {
    const auto from = std::make_shared<T>();
    const auto begin = [from, get] { *from = get(); };
    return Drive(target, duration, begin, [from, set, to](float progress) { set(Blend(*from, to, progress)); });
}

/// The same for a property that `target` reads and writes through two methods.
template <class Target, class Get, class Set, class T>
Tween Property(Ref<Target> target, Get get, Set set, T to, float duration) {
    return To(target, std::bind_front(get, target.Get()), std::bind_front(set, target.Get()), to, duration);
}

/// Takes a field of `target` to `to`.
template <class T>
Tween Field(Ref<Object> target, T& field, std::type_identity_t<T> to, float duration) {
    const auto get = [&field] { return field; };
    const auto set = [&field](const T& value) { field = value; };
    return To(target, get, set, to, duration);
}

/// Hands `step` each value from `from` to `to`: numbers, whole numbers, vectors or colours. `step` may use `owner`.
template <class T, class Step>
Tween Value(Ref<Object> owner, T from, std::type_identity_t<T> to, float duration, Step step) {
    return Drive(owner, duration, nullptr, [from, to, step](float progress) { step(Blend(from, to, progress)); });
}

/// Changes nothing for that long. With OnComplete it is a delayed call that can be paused or run on real time.
Tween Wait(Ref<Object> owner, float seconds);

template <class Owner, class F>
Tween DelayedCall(Owner* owner, float delay, F handler) {
    return Wait(owner, delay).OnComplete(owner, std::move(handler));
}

TweenSequence Sequence(Ref<Object> owner);

// For all tweens of one target, those inside sequences apart.
void CompleteAll(Ref<Object> target, Callbacks callbacks = Callbacks::Run);
void KillAll(Ref<Object> target);

/// Kills every tween there is.
void Clear();

/// How many are alive, for leak checks.
int Count();

}  // namespace tween
