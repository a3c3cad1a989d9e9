#pragma once

#include "engine/scene/component.hpp"

class Label;

/// Says what a level's mission asks for just now.
class MissionsUI final : public Component {
public:
    Ref<Label> mission;

private:
    void OnEnable() override;
};

/// A line that buttons fill, to explain the camera that they choose.
class CamerasExplainUI final : public Component {
public:
    Ref<Label> ChangeAbleText;

    void ChangeTextTo(const std::string& text) const;
};

/// Writes the reputation level just reached, and shows the way to its screen from the first one on.
class LevelUpNotice final : public Component {
public:
    Ref<Label> level;
    Ref<SceneObject> buttonFace;

private:
    void OnEnable() override;
};
