#pragma once

#include "kits/tween/tween.hpp"

#include <vector>

namespace tween {

/// The timeline behind a Tween handle: a delay, then some passes of equal length.
class Node {
public:
    Node(Ref<Object> tweened, float seconds) : target(tweened), passLength(std::max(seconds, 0.0f)) {}
    virtual ~Node() = default;

    bool IsAlive() const { return !killed && target; }
    bool IsEndless() const { return passes < 0; }
    /// From the start of the delay to the end of the last pass; one pass for an endless node.
    double Length() const { return delay + passLength * std::max(passes, 1); }

    /// Moves forward to that time from the start of the delay.
    void GoTo(double time, Callbacks callbacks);
    void Rewind();

    Ref<Object> target;
    std::function<void()> onComplete;
    double elapsed = 0.0;
    double delay = 0.0;
    int passes = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    bool kept = false;
    bool nested = false;  ///< A sequence moves it.
    bool paused = false;
    bool complete = false;
    bool killed = false;

protected:
    /// `share` is how much of the current pass has gone, from 0 to 1.
    virtual void Show(double share, Callbacks callbacks) = 0;
    /// One pass is over and another follows.
    virtual void TurnOver(Callbacks) {}
    virtual void ShowStart() = 0;

    double passLength;
    int64_t pass = 0;
};

/// Changes one property.
class PropertyNode final : public Node {
public:
    using Node::Node;

    std::function<void()> begin;
    std::function<void(float)> apply;
    int swings = 1;

private:
    void Show(double share, Callbacks callbacks) override;
    void ShowStart() override;

    bool begun = false;
};

class SequenceNode final : public Node {
public:
    explicit SequenceNode(Ref<Object> owner) : Node(owner, 0.0f) {}

    void Add(std::shared_ptr<Node> member, bool together);

private:
    struct Member {
        std::shared_ptr<Node> node;
        double start = 0.0;
    };

    void Show(double share, Callbacks callbacks) override;
    void TurnOver(Callbacks callbacks) override;
    void ShowStart() override;

    std::vector<Member> members;
};

}  // namespace tween
