#pragma once

#include "game/traffic/navigation/nav_pathers.hpp"

namespace io::Tarnwick::NavSystem::Pather {

/// Starts its pather toward its endpoints, and runs a guidance step every frame until the pathing is finished.
class NavManager final : public Component {
public:
    static inline Ref<NavManager> instance;
    static Ref<NavManager> i() { return instance; }

    Ref<NavSystemBasePather> Pather;
    List<Ref<NavBaseVisualizer>> Visualizers;
    List<Ref<Transform>> endpoints;
    Ref<Transform> ActualMover;
    Ref<SceneObject> mover;  ///< Empty for a mover of the pather's own.
    bool isOn = true;

    /// The pather goes on with the mover it was started with.
    void SetMover(Ref<Transform> actualMover) { ActualMover = actualMover; }
    void TurnOnVisualizers();
    void TurnOffVisualizers();
    void OnPathingFinished() { isOn = false; }

private:
    void OnCreate() override { instance = this; }
    void Start() override;
    void Update() override {
        if (isOn) Pather->OnUpdate();
    }
};

}  // namespace io::Tarnwick::NavSystem::Pather

namespace io::Tarnwick::NavSystem::Events {

/// Where a place-changed event would be heard. Nothing sets the instance or raises the event.
class NavigationEvents final : public Component {
public:
    static inline Ref<NavigationEvents> instance;
    static Ref<NavigationEvents> i() { return instance; }

    Event<> m_LocationChangedEvent;

    /// For as long as the subscription is held.
    [[nodiscard]] Subscription SubscribeToLocationChanged(std::function<void()> action) {
        return m_LocationChangedEvent.Subscribe(std::move(action));
    }
};

}  // namespace io::Tarnwick::NavSystem::Events
