#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/engine.hpp"
#include "support/checked_test.hpp"

/// A running engine with no scene loaded, which moves only when told.
class EngineTest : public CheckedTest {
protected:
    static constexpr int64_t kStartClock = 1'800'000'000;

    EngineTest() { Restart(); }

    /// Ends the run without the quit messages, and begins another on the same data folder.
    void Restart();
    void Step(int frames = 1);
    /// Frames for that much real time.
    void Run(float seconds);
    /// False if that has not happened after `limit` seconds.
    [[nodiscard]] bool RunUntil(FunctionRef<bool()> happened, float limit = 10.0f);

    /// A T on a new root object; `configure` runs before it wakes.
    template <class T>
    static T& Spawn(FunctionRef<void(T&)> configure) {
        T* made = nullptr;
        Build([&] { configure(*(made = &SceneObject::Create(TypeName(typeid(T))).Add<T>())); });
        return *made;
    }
    template <class T>
    static T& Spawn() {
        return Spawn<T>([](T&) {});
    }

    float frameRate = 60.0f;
    /// Read by Restart.
    EngineSettings settings{dataFolder, contentFolder, 1, kStartClock};
    std::optional<Engine> engine;
};
