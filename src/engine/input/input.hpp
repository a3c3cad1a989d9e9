#pragma once

#include "engine/core/math.hpp"
#include "engine/input/key.hpp"

#include <span>
#include <string>

enum class MouseButton { Left, Right };

/// A finger on the screen, or the mouse while its left button is down.
struct Finger {
    static constexpr int kMouse = -1;

    int id = 0;
    Vec2 position;
    Vec2 delta;              ///< Since the last frame.
    bool pressed = false;    ///< In this frame.
    bool released = false;   ///< In this frame, which is its last.
    bool cancelled = false;  ///< Released by a loss of focus rather than by the player.
};

/// What the player's hands do in this frame. Positions are screen pixels from the bottom left corner, y up.
/// Every press lasts at least one frame, so none is lost however short it was.
namespace input {

bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// Those that went down in this frame, in order.
std::span<const Key> PressedKeys();

/// UTF-8, with '\b' in its place for each Backspace.
const std::string& TypedText();
/// Whether a text field has the keyboard. Keys are no shortcuts then, and a phone shows its keyboard.
bool IsTyping();
void SetTyping(bool typing);

/// In the order they came down.
std::span<const Finger> Fingers();
/// The fingers that are down, without the mouse.
int TouchCount();

bool IsHeld(MouseButton button);
bool WasPressed(MouseButton button);
Vec2 MousePosition();
Vec2 MouseDelta();
/// Notches in this frame; positive is away from the player.
float MouseWheel();

bool HasGyroscope();
/// Radians a second about the device's axes.
Vec3 GyroscopeRate();

}  // namespace input
