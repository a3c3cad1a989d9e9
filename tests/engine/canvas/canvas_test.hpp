/*
 * Puts a root canvas on a 1920 by 1080 screen and offers helpers that place boxes on it, read
 * their bounds in pixels and inject input. Injected input stays pending until the engine steps, so
 * Drag, Tap and Strike end with Settle. A test that calls inject directly has to step or settle
 * before it checks.
 */
#pragma once

#include "engine/canvas/canvas.hpp"
#include "engine/canvas/inspect.hpp"
#include "engine/canvas/label.hpp"
#include "engine/input/inject.hpp"
#include "engine/render/screen.hpp"
#include "support/engine_test.hpp"

/// An empty canvas on a screen where a unit is a pixel.
class CanvasTest : public EngineTest {
protected:
    CanvasTest() {
        screen::SetSize(1920, 1080);
        root.Add<Canvas>();
    }
    // The screen's size outlives the fixture, so it is put back here.
    ~CanvasTest() override { screen::SetSize(1280, 720); }

    /// A blocking image, placed from its parent's bottom left corner.
    static SceneObject& Box(SceneObject& parent, std::string name, Vec2 corner = {}, Vec2 size = Vec2(100.0f)) {
        SceneObject& box = parent.AddChild(std::move(name));
        box.Add<UiRect>().Pin({}, corner, size);
        box.Add<Image>();
        return box;
    }

    static testing::Matcher<Rect> Spans(Vec2 min, Vec2 max) {
        return testing::AllOf(testing::ResultOf([](const Rect& r) { return Vec3(r.min, 0); }, IsNear({min, 0}, 0.01f)),
                              testing::ResultOf([](const Rect& r) { return Vec3(r.max, 0); }, IsNear({max, 0}, 0.01f)));
    }
    static Rect BoundsOf(const SceneObject& object) { return object.Get<UiRect>()->Placement().ScreenBounds(); }

    void Settle() {
        while (inject::IsPending()) Step();
    }
    void Drag(Vec2 from, Vec2 to) {
        inject::FingerDown(0, from);
        inject::FingerUp(0, to);
        Settle();
    }
    void Tap(Vec2 point) { Drag(point, point); }
    // value() throws when no point is found, which fails the test at the tap itself.
    void TapNamed(std::string_view name) { Tap(canvas::FindTapPoint(name).point.value()); }
    void Strike(Key key) {
        inject::SetKey(key, true);
        inject::SetKey(key, false);
        Settle();
    }

    // Initialised before the constructor's body, which adds the Canvas to it.
    SceneObject& root = SceneObject::Create("Canvas");
};
