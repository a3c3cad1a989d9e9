#pragma once

#include "engine/scene/component.hpp"
#include "game/traffic/roads/minimap_routes.hpp"

class CarController;
class Label;
class MinimapItem;
class ParticleSystem;
class Spline;
class UiGroup;

/// One gate of a checkpoint course: a trigger with two glowing posts and a floating label with the distance.
class CheckPointEncounterPointers final : public Component {
public:
    static inline Event<> OnEnter;  ///< The player's car has driven through an open gate.

    Ref<CarController> currentPlayerCar;
    Ref<Transform> topCanvasRectTransform;  ///< The label's holder.
    float currentDistance = 0.0f;
    std::string guid;
    Ref<ParticleSystem> rightEffect;
    Ref<ParticleSystem> leftEffect;
    Ref<SceneObject> lineImage;  ///< Shown while the car is farther than 50 m.
    Ref<Label> distanceText;
    Ref<UiGroup> topCanvasGroup;
    bool cached = false;

    /// The whole metres less one; also raises, fades and sizes the label.
    const std::string& Distance(const Transform& from, const Transform& target);
    void TurnOffTheObject() { Owner().SetActive(false); }
    /// For a scene's wiring: the posts stop looping, and the gate hides a second later.
    void OnEnterChangeColors();
    void ReesetGUID();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void SetLooping(bool looping) const;

    bool counted = false;  ///< Since it last opened: a car that lingers in the gate counts once.
};

/// One checkpoint course: its gates in driving order, which it opens one after another.
class CheckPointEncounterPointersController final : public Component {
public:
    static inline Event<> OnEncounterStart;
    static inline Event<> OnCheckPointPass;  ///< The next gate has opened.

    List<Ref<CheckPointEncounterPointers>> checkPointEncounterPointers;
    Ref<CheckPointEncounterPointers> currentPointer;
    std::string guid;
    int index = 0;
    Ref<Spline> splineComputer;              ///< The course line the gates were laid along.
    Ref<MinimapRoutes> routes;               ///< The course's route waypoints, for the map.
    Ref<MinimapItem> finishLineMiniMapItem;  ///< The open gate's icon on the map, where the route leads.

    void OnStart();
    void OpenNextPoint();
    void TurnOffAllThePoints();
    void OnReset();

    // For preparing `routes` from the course line.
    void Test();
    void EditionToolbar_CreateNewWaypointConnectedToCurrentSelectedWaypoint(MinimapRoutes& route, float x, float y,
                                                                            float z);
    void RemoveEverything();

private:
    void OnEnable() override;
    void OnDisable() override;
    void HideAllGates() const;
    /// Opens the gate at `index`, and routes the map to it.
    void OpenGate();
};
