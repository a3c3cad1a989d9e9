#pragma once

#include "engine/scene/component.hpp"

class CarController;
class Label;
class ParticleSystem;
class UiGroup;

/// The finish line of a race: it tells who crossed it in which order, keeps the race clock, and shows how far it is.
class RaceEncounterPointers final : public Component {
public:
    static inline Event<> OnEnterFirst;  ///< The player has arrived before anybody else.
    static inline Event<> OnEnterAfterFirst;
    /// A car's name, its time, and its place from 0.
    static inline Event<const std::string&, const std::string&, int> OnEnterFinishLine;
    static inline Event<> GetTimeOnFinished;  ///< First, at every arrival.

    Ref<CarController> currentPlayerCar;
    Ref<UiGroup> topCanvasGroup;
    Ref<Transform> topCanvasRectTransform;
    float currentDistance = 0.0f;
    Ref<ParticleSystem> rightEffect;
    Ref<ParticleSystem> leftEffect;
    bool cached = false;
    Ref<SceneObject> lineImage;
    Ref<Label> distanceText;
    List<Ref<SceneObject>> carsFinished;
    int index = 0;
    float CurrentTimerValue = 0.0f;  ///< Seconds since the start.
    bool startCounting = false;
    List<std::string> botNames;

    void StartTheTimer() {
        CurrentTimerValue = 0.0f;
        startCounting = true;
    }
    void ClearTheList() {
        carsFinished.Clear();
        index = 0;
    }
    void OnEnterChangeColors() const;

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void SetLooping(bool looping) const;
};
