/*
 * Keeps the state of keys, mouse, fingers and gyroscope for a frame, and changes it from a queue
 * of injected calls. Such a call becomes a closure; in the Input phase BeginFrame clears what
 * lasted one frame, then runs closures from the front until one returns false. That one and those
 * behind it stay in order for the next frame. The query functions read the state this leaves, so
 * an injection shows there from the next Input phase at the earliest.
 */
#include "engine/input/input.hpp"

#include "engine/core/per_run.hpp"
#include "engine/input/inject.hpp"
#include "engine/scene/application.hpp"
#include "engine/scene/frame.hpp"

#include <bitset>
#include <deque>

namespace {

/// Keys or buttons, which change at most once a frame each.
template <size_t Count>
struct Switches {
    // Read together with `changed`, which lasts until the next BeginFrame: changed and held is a
    // press in this frame, changed and not held is a release, unchanged and held is a key kept
    // down.
    std::bitset<Count> held;
    std::bitset<Count> changed;

    bool WasPressed(size_t index) const { return changed[index] && held[index]; }
    // If a press and its release both went through in one frame, `changed` would be true and
    // `held` false, and WasPressed would miss the press. Setting the value that is already there
    // needs no wait.
    bool MustWait(size_t index, bool value) const { return changed[index] && held[index] != value; }
    /// Says whether that was a change.
    bool Set(size_t index, bool value) {
        if (held[index] == value) return false;
        held[index] = value;
        changed[index] = true;
        return true;
    }
    void ReleaseAll() {
        changed |= held;
        held.reset();
    }
};

struct Devices {
    /// Returns false, having changed nothing, if it must wait for the next frame.
    using Change = std::function<bool(Devices&)>;

    std::deque<Change> queue;
    Switches<Key::kCodeCount> keys;
    Switches<2> mouseButtons;
    std::vector<Key> pressedKeys;
    std::string typedText;
    bool typing = false;
    std::vector<Finger> fingers;
    std::optional<Vec2> mousePosition;
    Vec2 mouseDelta;
    float mouseWheel = 0.0f;
    std::optional<Vec3> gyroscopeRate;

    Devices() {
        OnFramePhase(FramePhase::Input, [this] { BeginFrame(); });
        // The window hears of no release while it is in the background.
        focusLost = Application::OnFocus.Subscribe([](bool focused) {
            if (!focused) inject::ReleaseAll();
        });
        pausing = Application::OnPause.Subscribe([](bool paused) {
            if (paused) inject::ReleaseAll();
        });
    }

    Subscription focusLost;
    Subscription pausing;

    // Held switches, positions, the typing flag and the last gyroscope rate carry over; presses,
    // text, deltas and the wheel start anew. The clearing must precede the queue, whose changes
    // belong to the new frame.
    void BeginFrame() {
        keys.changed.reset();
        mouseButtons.changed.reset();
        pressedKeys.clear();
        typedText.clear();
        mouseDelta = {};
        mouseWheel = 0.0f;
        // A lifted finger stayed in the list for the frame of its release, so that callers could
        // see it, and goes now.
        std::erase_if(fingers, [](const Finger& finger) { return finger.released; });
        for (Finger& finger : fingers) finger = {finger.id, finger.position};

        while (!queue.empty() && queue.front()(*this)) queue.pop_front();
    }

    Finger* FindFinger(int id) {
        const auto found = std::ranges::find(fingers, id, &Finger::id);
        return found == fingers.end() ? nullptr : &*found;
    }

    bool PutFinger(int id, Vec2 position) {
        // A finger lifted in this frame still has its record, so the new touch waits until
        // BeginFrame has erased it. One that is down is moved instead.
        if (const Finger* finger = FindFinger(id)) return !finger->released && MoveFinger(id, position, false);
        fingers.push_back({.id = id, .position = position, .pressed = true});
        return true;
    }

    bool MoveFinger(int id, Vec2 position, bool lift) {
        Finger* finger = FindFinger(id);
        // True takes the change off the queue. False would block everything behind it, for a
        // finger that may never come down.
        if (finger == nullptr || finger->released) return true;
        if (finger->pressed) return false;
        // Adds up over the frame: moves from x = 10 to 14 and on to 20 leave a delta of 10.
        finger->delta += position - finger->position;
        finger->position = position;
        finger->released = lift;
        return true;
    }

    bool SetKey(Key key, bool held) {
        if (keys.MustWait(key.Code(), held)) return false;
        if (!keys.Set(key.Code(), held) || !held) return true;
        pressedKeys.push_back(key);
        if (key == Key("Backspace")) typedText += '\b';
        return true;
    }

    bool MoveMouse(Vec2 position) {
        // Comes first, because a change that has to wait must leave the mouse's own state
        // untouched. Without a mouse finger, MoveFinger lets it pass.
        if (!MoveFinger(Finger::kMouse, position, false)) return false;
        // The first known position counts as no movement, rather than as a jump from the corner.
        mouseDelta += position - mousePosition.value_or(position);
        mousePosition = position;
        return true;
    }

    bool SetMouseButton(MouseButton button, bool held) {
        const auto index = static_cast<size_t>(button);
        if (mouseButtons.MustWait(index, held)) return false;
        if (!mouseButtons.Set(index, held) || button != MouseButton::Left) return true;
        const Vec2 position = mousePosition.value_or(Vec2());
        return held ? PutFinger(Finger::kMouse, position) : MoveFinger(Finger::kMouse, position, true);
    }

    bool ReleaseAll() {
        if (!pressedKeys.empty() || std::ranges::any_of(fingers, &Finger::pressed)) return false;
        keys.ReleaseAll();
        mouseButtons.ReleaseAll();
        for (Finger& finger : fingers) {
            // Must read `released` before the next line sets it: a finger that was lifted in this
            // frame keeps its genuine release and is not marked cancelled.
            finger.cancelled = finger.cancelled || !finger.released;
            finger.released = true;
        }
        return true;
    }
};

PerRun<Devices> devices;

void Queue(Devices::Change change) { devices->queue.push_back(std::move(change)); }

/// For a change that never has to wait.
void QueueAlways(std::function<void(Devices&)> change) {
    Queue([change = std::move(change)](Devices& state) {
        change(state);
        return true;
    });
}

}  // namespace

namespace input {

bool IsHeld(Key key) { return devices->keys.held[key.Code()]; }
bool WasPressed(Key key) { return devices->keys.WasPressed(key.Code()); }
bool WasReleased(Key key) { return devices->keys.changed[key.Code()] && !IsHeld(key); }
std::span<const Key> PressedKeys() { return devices->pressedKeys; }

const std::string& TypedText() { return devices->typedText; }
bool IsTyping() { return devices->typing; }
void SetTyping(bool typing) { devices->typing = typing; }

std::span<const Finger> Fingers() { return devices->fingers; }

int TouchCount() {
    const auto isTouch = [](const Finger& finger) { return finger.id != Finger::kMouse && !finger.released; };
    return static_cast<int>(std::ranges::count_if(devices->fingers, isTouch));
}

bool IsHeld(MouseButton button) { return devices->mouseButtons.held[static_cast<size_t>(button)]; }
bool WasPressed(MouseButton button) { return devices->mouseButtons.WasPressed(static_cast<size_t>(button)); }
Vec2 MousePosition() { return devices->mousePosition.value_or(Vec2()); }
Vec2 MouseDelta() { return devices->mouseDelta; }
float MouseWheel() { return devices->mouseWheel; }

bool HasGyroscope() { return devices->gyroscopeRate.has_value(); }
Vec3 GyroscopeRate() { return devices->gyroscopeRate.value_or(Vec3()); }

}  // namespace input

namespace inject {

void SetKey(Key key, bool held) {
    Queue([=](Devices& state) { return state.SetKey(key, held); });
}

void Text(std::string text) {
    // Shares the queue with the keys, so text and Backspace keep their order: "ab", Backspace and
    // "c" in one frame give "ab\bc".
    QueueAlways([text = std::move(text)](Devices& state) { state.typedText += text; });
}

void FingerDown(int id, Vec2 position) {
    Queue([=](Devices& state) { return state.PutFinger(id, position); });
}

void FingerMove(int id, Vec2 position) {
    Queue([=](Devices& state) { return state.MoveFinger(id, position, false); });
}

void FingerUp(int id, Vec2 position) {
    Queue([=](Devices& state) { return state.MoveFinger(id, position, true); });
}

void MouseMove(Vec2 position) {
    Queue([=](Devices& state) { return state.MoveMouse(position); });
}

void SetMouseButton(MouseButton button, bool held) {
    Queue([=](Devices& state) { return state.SetMouseButton(button, held); });
}

void MouseWheel(float notches) {
    QueueAlways([=](Devices& state) { state.mouseWheel += notches; });
}

void GyroscopeRate(const Vec3& radiansPerSecond) {
    QueueAlways([=](Devices& state) { state.gyroscopeRate = radiansPerSecond; });
}

void ReleaseAll() { Queue(&Devices::ReleaseAll); }

bool IsPending() { return !devices->queue.empty(); }

}  // namespace inject
