#pragma once

#include "engine/canvas/controls/control.hpp"
#include "engine/input/key.hpp"

/// A click runs the wired calls in order, all of them, even if one deactivates the button, and then raises OnClick.
class Button final : public Control {
public:
    Event<> OnClick;  ///< For listeners that come and go at run time.

    /// Pressing one of these keys is a whole tap on the button, but only while a finger could tap it.
    /// Where several such buttons share a key, the topmost gets it.
    List<Key> shortcuts;

    /// Wires a call for good; for scene builders.
    Button& Wire(std::function<void()> call);
    /// Wires a method, with its arguments. The call is skipped once the target is destroyed.
    template <class Target, class Method, class... Args>
    Button& Wire(Target& target, Method method, Args... args) {
        return Wire([weak = Ref<Target>(target), method, args...] {
            if (weak) std::invoke(method, *weak, args...);
        });
    }

    void OnPointerClick(const PointerEvent&) override;

private:
    std::vector<std::function<void()>> wiredCalls;
};
