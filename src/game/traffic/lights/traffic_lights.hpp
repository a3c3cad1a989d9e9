#pragma once

#include "engine/scene/component.hpp"

/// A lamp post. It goes dark as it starts, so build it before the junction that drives it.
class TrafficLightController final : public Component {
public:
    static constexpr int kGreenLamp = 0;
    static constexpr int kRedLamp = 2;

    List<Ref<SceneObject>> lights;  ///< Green, amber and red.

    /// Lights that lamp alone.
    void SetLightOn(int index);
    /// Puts every lamp out.
    void SetCurrentLight();

private:
    void Start() override { SetCurrentLight(); }
};

/// One approach to a junction. It tells its lamp posts, and the waypoint cell within 5 m above it, whether it is red.
class TrafficLight final : public Component {
public:
    List<Ref<TrafficLightController>> trafficLightController;
    float speed = 0.0f;  ///< Km/h, for a driver that meets its trigger at red.
    LayerMask trafficCellMask;

    bool IsRed() const { return isRed; }
    void SetIsRed(bool value);

private:
    void Start() override { MarkCell(); }
    void MarkCell() const;

    bool isRed = false;
};

/// A junction: the lights on and below its object turn green one at a time, in their order.
class TrafficController final : public Component {
public:
    float openCoolDown = 6.0f;  ///< Seconds of green for each.
    List<Ref<TrafficLight>> trafficZone;
    Ref<TrafficLight> curruntTraficLight;

    void SetRed();
    void SetGreen(TrafficLight& light) { light.SetIsRed(false); }
    void TrafficHandle();

private:
    void Start() override;
    void Update() override { TrafficHandle(); }
    void OpenCurrentLight();

    float timer = 0.0f;
    int trafficLightIndex = 0;
};

/// On a trigger: bots inside it aim for a lower speed.
class SlowDownZone final : public Component {
public:
    float slowDownSpeed = 10.0f;  ///< Km/h.
};
