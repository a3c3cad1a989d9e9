#pragma once

#include "engine/input/input.hpp"

/// The only way in for input, from the window and from the test driver alike. Calls are queued, and applied in order
/// at the start of the next frame. One that would undo or move a press made in that same frame waits for the frame
/// after, with all behind it: so a tap or a keystroke takes two frames. Positions are pixels from the bottom left.
namespace inject {

void SetKey(Key key, bool held);
void Text(std::string text);

/// Moving or lifting a finger that is not down does nothing; putting one down twice moves it.
void FingerDown(int id, Vec2 position);
void FingerMove(int id, Vec2 position);
void FingerUp(int id, Vec2 position);

void MouseMove(Vec2 position);
void SetMouseButton(MouseButton button, bool held);
void MouseWheel(float notches);

/// The device has a gyroscope from the first reading on.
void GyroscopeRate(const Vec3& radiansPerSecond);

/// Lets go of every key, button and finger, without a click. Losing focus and pausing do this by themselves.
void ReleaseAll();

/// Whether anything is still queued.
bool IsPending();

}  // namespace inject
