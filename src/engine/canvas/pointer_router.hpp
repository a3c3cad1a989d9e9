#pragma once

#include "engine/canvas/pointer.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_object.hpp"

#include <map>

/// Turns each frame's fingers, wheel and shortcut keys into calls of the handlers in pointer.hpp.
class PointerRouter {
public:
    void RouteFrame();

private:
    struct Touch {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isOverPressed = true;
        bool isDragging = false;
    };

    static Touch Press(const Finger& finger);
    static void Move(Touch& touch);
    static void Release(Touch& touch, bool mayClick);
    static void EndPress(Touch& touch, bool clicks);
    static void TapShortcut(Key key);

    std::map<int, Touch> touches;
};
