#pragma once

#include "engine/scene/component.hpp"

class MinimapCamera;

/// Keeps its object, the player's arrow on the maps, on the car that the player drives, and the small map over it.
class PlayerMapMarker final : public Component {
public:
    Ref<MinimapCamera> hudCamera;

private:
    void LateUpdate() override;
};

/// A red dot on the maps for each patrol car about.
class PoliceMapBlips final : public Component {
public:
    float refreshInterval = 0.25f;  ///< Seconds between looking for patrol cars; the dots follow them every frame.

private:
    void LateUpdate() override;

    List<Ref<Transform>> police;
    List<Ref<SceneObject>> blips;
    float untilRefresh = 0.0f;
};

class Label;

/// The tier bar's title: the current tier, counted from 1.
class TierTitle final : public Component {
public:
    Ref<Label> label;

private:
    void OnEnable() override;
    void Refresh();
};
