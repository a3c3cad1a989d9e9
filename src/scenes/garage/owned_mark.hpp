#pragma once

#include "engine/scene/component.hpp"

#include <functional>

/// Tells the player which choice is already theirs: shows `mark` and hides `instead` while the test holds, and the
/// other way round when it does not. It asks every frame, so a purchase, a choice or another car shows at once.
class OwnedMark final : public Component {
public:
    using Test = std::function<bool()>;

    OwnedMark(Test holds, SceneObject& shown, Ref<SceneObject> hidden = nullptr)
        : test(std::move(holds)), mark(shown), instead(hidden) {}

private:
    void LateUpdate() override {
        const bool holds = test();
        mark->SetActive(holds);
        if (instead) instead->SetActive(!holds);
    }

    Test test;
    Ref<SceneObject> mark;
    Ref<SceneObject> instead;
};
