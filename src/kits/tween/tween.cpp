/*
 * Keeps the list of running tweens and moves them on in the frame's tween phase. Drive and
 * Sequence make a node and give it to the runner, while the caller gets a weak handle that does
 * not keep the node alive. Advance adds the frame's step to each node's time through GoTo, then
 * sweeps out nodes that are dead or have gone into a sequence. The handle's methods lock the node
 * first and do nothing if it is dead; killing sets a flag, and the sweep does the removal.
 */
#include "kits/tween/tween.hpp"

#include "engine/core/per_run.hpp"
#include "engine/scene/frame.hpp"
#include "engine/time/time.hpp"
#include "kits/tween/node_internal.hpp"

namespace tween {
namespace {

/// Seconds. A shorter step counts as time standing still, in which not even an empty tween completes.
constexpr float kShortestStep = 1e-6f;

/// Holds every tween that is not inside a sequence, and advances them in the order they were made.
class Runner {
public:
    Runner() {
        OnFramePhase(FramePhase::Tweens, [this] { Advance(); });
    }

    Tween Add(const std::shared_ptr<Node>& node) {
        nodes.push_back(node);
        return Tween(node);
    }

    /// Visits those that exist now; `visit` may make more.
    void ForEach(FunctionRef<void(const std::shared_ptr<Node>&)> visit) const {
        // The count is fixed beforehand, so tweens made during a visit wait for the next one.
        // Indices and the copied pointer are needed because adding a node may move the vector's
        // storage.
        const size_t count = nodes.size();
        for (size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Node> node = nodes[i];
            if (node->IsAlive() && !node->nested) visit(node);
        }
    }

private:
    void Advance() {
        // Read once, so all tweens of this advance share the same two steps even if a callback
        // changes the time scale.
        const float gameStep = Time::Delta();
        const float realStep = Time::RealDelta();
        ForEach([&](const std::shared_ptr<Node>& node) {
            const float step = node->unscaled ? realStep : gameStep;
            if (node->paused || step < kShortestStep) return;
            const bool ranThrough =
                Guard(node->target.Get(), [&] { node->GoTo(node->elapsed + step, Callbacks::Run); });
            // Or it would log the same error in every frame.
            if (!ranThrough) node->killed = true;
        });
        // A nested node lives on, since its sequence holds it too. Sweeping after the loop keeps
        // the indices valid while callbacks run.
        std::erase_if(nodes, [](const std::shared_ptr<Node>& node) { return !node->IsAlive() || node->nested; });
    }

    std::vector<std::shared_ptr<Node>> nodes;
};

PerRun<Runner> runner;

void ForEachOf(Ref<Object> target, FunctionRef<void(const Tween&)> visit) {
    // Without a runner there can be no tween to visit.
    if (runner.IfMade() == nullptr) return;
    runner->ForEach([&](const std::shared_ptr<Node>& node) {
        if (node->target == target) visit(Tween(node));
    });
}

}  // namespace

Tween Drive(Ref<Object> target, float duration, std::function<void()> begin, std::function<void(float)> apply,
            int swings) {
    const auto node = std::make_shared<PropertyNode>(*target, duration);
    node->begin = std::move(begin);
    node->apply = std::move(apply);
    // PropertyNode divides by this count.
    node->swings = std::max(swings, 1);
    return runner->Add(node);
}

int Blend(int from, int to, float progress) {
    // In double, because the difference of two ints may overflow an int and a float is exact only
    // up to 2^24. From 0 to 10 at 0.25 gives 2.5, which rounds to 2 under the default mode, halves
    // going to the even number.
    const double value = std::nearbyint(from + (static_cast<double>(to) - from) * progress);
    // An overshooting ease may leave the range of int, and converting such a value would be
    // undefined.
    return static_cast<int>(Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Quat Blend(const Quat& from, const Quat& to, float progress) {
    // Overshoot is cut off here, unlike for numbers and vectors: at 1.05 the result is `to`.
    return progress >= 1.0f ? to : Slerp(from, to, progress);
}

Tween Wait(Ref<Object> owner, float seconds) { return Drive(owner, seconds, nullptr, nullptr); }

TweenSequence Sequence(Ref<Object> owner) {
    const auto node = std::make_shared<SequenceNode>(*owner);
    runner->Add(node);
    return TweenSequence(node);
}

void CompleteAll(Ref<Object> target, Callbacks callbacks) {
    // Endless tweens go on, and so do tweens that a completion step makes on the same target, as
    // the visit covers only those that were there when it began.
    ForEachOf(target, [callbacks](const Tween& each) { each.Complete(callbacks); });
}

void KillAll(Ref<Object> target) {
    ForEachOf(target, [](const Tween& each) { each.Kill(); });
}

void Clear() {
    runner->ForEach([](const std::shared_ptr<Node>& node) { Tween(node).Kill(); });
}

int Count() {
    int count = 0;
    runner->ForEach([&count](const std::shared_ptr<Node>&) { ++count; });
    return count;
}

}  // namespace tween

std::shared_ptr<tween::Node> Tween::Alive() const {
    const auto alive = node.lock();
    // A killed node can still be locked until the sweep, hence the second check. The returned
    // pointer also keeps the node in existence while the caller uses it.
    return alive && alive->IsAlive() ? alive : nullptr;
}

bool Tween::IsPlaying() const {
    const auto alive = Alive();
    return alive && !alive->paused && !alive->complete;
}

bool Tween::IsPaused() const {
    const auto alive = Alive();
    return alive && alive->paused;
}

bool Tween::IsComplete() const {
    const auto alive = Alive();
    return alive && alive->complete;
}

Tween Tween::SetEase(Ease ease) const {
    if (const auto alive = Alive()) alive->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    if (const auto alive = Alive()) alive->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::SetLoops(int count, tween::Loop style) const {
    if (const auto alive = Alive()) {
        // Any negative count is endless, and 0 plays one pass like 1.
        alive->passes = count;
        alive->loop = style;
    }
    return *this;
}

Tween Tween::Unscaled(bool unscaled) const {
    if (const auto alive = Alive()) alive->unscaled = unscaled;
    return *this;
}

Tween Tween::Keep() const {
    if (const auto alive = Alive()) alive->kept = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> step) const {
    if (const auto alive = Alive()) alive->onComplete = std::move(step);
    return *this;
}

Tween Tween::Play() const {
    if (const auto alive = Alive()) alive->paused = false;
    return *this;
}

Tween Tween::Pause() const {
    if (const auto alive = Alive()) alive->paused = true;
    return *this;
}

void Tween::Restart() const {
    const auto alive = Alive();
    if (!alive || alive->nested) return;
    alive->paused = false;
    // The time goes back to before the delay, which is waited out again. A tween that completed
    // without Keep is already dead and never gets here.
    alive->Rewind();
}

void Tween::Complete(tween::Callbacks callbacks) const {
    const auto alive = Alive();
    // The length takes in the delay and all passes: 0.5 seconds and three passes of 1 give 3.5. A
    // nested tween is refused because its sequence sets its time.
    if (alive && !alive->nested && !alive->IsEndless()) alive->GoTo(alive->Length(), callbacks);
}

void Tween::Kill() const {
    const auto alive = Alive();
    if (alive && !alive->nested) alive->killed = true;
}

TweenSequence TweenSequence::Append(const Tween& member) const { return Add(member, false); }

TweenSequence TweenSequence::Join(const Tween& member) const { return Add(member, true); }

TweenSequence TweenSequence::AppendInterval(float seconds) const {
    const auto alive = Alive();
    return alive ? Append(tween::Wait(alive->target, seconds)) : *this;
}

TweenSequence TweenSequence::AppendCallback(std::function<void()> step) const {
    const auto alive = Alive();
    // A wait of no length completes as soon as the sequence reaches it. It adds nothing to the
    // sequence's length, and its step runs before members appended later, which are shown after
    // it.
    return alive ? Append(tween::Wait(alive->target, 0.0f).OnComplete(std::move(step))) : *this;
}

TweenSequence TweenSequence::Add(const Tween& member, bool together) const {
    const auto sequence = std::dynamic_pointer_cast<tween::SequenceNode>(Alive());
    const auto added = member.Alive();
    // A dead member, the sequence itself or a member already nested is ignored. The member's
    // length is read now, so a delay or loops set on it later do not shift what follows. Appending
    // 1 second, joining 2 and appending again starts the third at 2.
    if (sequence && added && added != sequence && !added->nested) sequence->Add(added, together);
    return *this;
}
