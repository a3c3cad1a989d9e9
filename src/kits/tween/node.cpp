#include "kits/tween/node_internal.hpp"

#include <utility>

namespace tween {
namespace {

/// Frame times are rounded, so thirty sixtieths may fall just short of half a second.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void Node::GoTo(double time, Callbacks callbacks) {
    if (complete || !IsAlive()) return;
    elapsed = time;
    if (time + kTimeSlack < delay) return;

    const bool atEnd = !IsEndless() && time + kTimeSlack >= Length();
    int64_t newPass = std::max(passes - 1, 0);
    double share = 1.0;
    if (!atEnd && passLength > 0.0) {
        const double passesGone = std::max(time - delay, 0.0) / passLength;
        newPass = static_cast<int64_t>(passesGone);
        share = passesGone - static_cast<double>(newPass);
    }
    if (newPass > pass) TurnOver(callbacks);
    pass = newPass;
    Show(share, callbacks);

    // Showing runs the caller's code, which may have ended or restarted this very tween.
    if (!atEnd || complete || killed || elapsed != time) return;
    complete = true;
    killed = !kept && !nested;
    if (callbacks == Callbacks::Skip || !onComplete) return;
    const std::function<void()> step = onComplete;  // It may replace itself.
    step();
}

void Node::Rewind() {
    if (!IsAlive()) return;
    elapsed = 0.0;
    pass = 0;
    complete = false;
    ShowStart();
}

void PropertyNode::Show(double share, Callbacks) {
    if (!std::exchange(begun, true) && begin) begin();
    if (!apply) return;

    const bool backwards = loop == Loop::BackAndForth && pass % 2 == 1;
    const auto way = static_cast<float>(backwards ? 1.0 - share : share);
    const auto swingCount = static_cast<float>(swings);
    float swingsDone = 0.0f;
    const float intoSwing = std::modf(way * swingCount, &swingsDone);
    apply(way >= 1.0f ? 1.0f : (swingsDone + Eased(ease, intoSwing)) / swingCount);
}

void PropertyNode::ShowStart() {
    if (begun && apply) apply(0.0f);
}

void SequenceNode::Add(std::shared_ptr<Node> member, bool together) {
    const double start = together && !members.empty() ? members.back().start : passLength;
    passLength = std::max(passLength, start + member->Length());
    member->nested = true;
    members.push_back({std::move(member), start});
}

void SequenceNode::Show(double share, Callbacks callbacks) {
    const double time = share * passLength;
    const double shownFor = elapsed;
    // By index and by copy, since a member's callback may do anything to the sequence.
    for (size_t i = 0; i < members.size() && !killed && elapsed == shownFor; ++i) {
        const Member member = members[i];
        if (time + kTimeSlack >= member.start) member.node->GoTo(time - member.start, callbacks);
    }
}

void SequenceNode::TurnOver(Callbacks callbacks) {
    Show(1.0, callbacks);
    if (!killed) ShowStart();
}

void SequenceNode::ShowStart() {
    // Backwards, so that of two members on one property the earlier has the last word.
    for (size_t i = members.size(); i-- > 0;) members[i].node->Rewind();
}

}  // namespace tween
