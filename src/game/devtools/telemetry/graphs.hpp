#pragma once

#include "engine/core/color.hpp"
#include "engine/core/curve.hpp"
#include "engine/scene/component.hpp"
#include "kits/car/wheel_collider.hpp"

#include <vector>

class CarController;
class CarWheel;
class Drawing;
class Label;

/// What a graph's drawing reads, as a shader reads its material: the values, how many there are, and the colours.
struct GraphMaterial {
    std::vector<float> GraphValues;
    int GraphValues_Length = 0;
    float Average = 0.0f;
    float _GoodThreshold = 0.0f;
    float _CautionThreshold = 0.0f;
    Color _GoodColor = kWhite;
    Color _CautionColor = kWhite;
    Color _CriticalColor = kWhite;
};

/// Links a graph to the drawing that shows it. Values at or under the good threshold take the good colour, those
/// at or under the caution threshold the caution colour, and the rest the critical colour.
class GraphShader {
public:
    int ArrayMaxSize = 128;
    std::vector<float> ShaderArrayValues;
    Ref<Drawing> Image;
    std::string Name = "GraphValues";
    std::string Name_Length = "GraphValues_Length";
    float Average = 0.0f;
    float GoodThreshold = 0.0f;
    float CautionThreshold = 0.0f;
    Color GoodColor = kWhite;
    Color CautionColor = kWhite;
    Color CriticalColor = kWhite;

    /// Gives the drawing a new material of `ArrayMaxSize` zeros, and draws it as a line.
    void InitializeShader();
    void UpdateArray();
    void UpdateAverage();
    void UpdateThresholds();
    void UpdateColors();
    void UpdatePoints();

private:
    std::shared_ptr<GraphMaterial> material;
};

enum class WheelType { FR, FL, BR, BL };
enum class CurevType { SideWayFriction, FowrowrdFIction };

/// A graph of the player's car that follows whichever car the player drives.
class UIGraphBase : public Component {
public:
    virtual void UpdateGraph() = 0;
    virtual void CreatePoints() = 0;

protected:
    void Update() override { UpdateGraph(); }
    /// The history, shifted one place toward the start with `newest` at the end; returns its largest value from 0.
    static float Push(std::vector<float>& history, float newest);
    static Ref<CarWheel> WheelOf(const CarController& car, WheelType wheel);
    static const WheelFrictionCurve& CurveOf(const CarWheel& wheel, CurevType curve);
    void Bind(Ref<Drawing> image, GraphShader& shader, int resolution, Color color);
};

/// A graph of `m_resolution` values, drawn in one colour, that starts over from zeros whenever its car changes.
class UIValuesGraphBase : public UIGraphBase {
public:
    int m_resolution = 150;
    std::vector<float> m_RPMArray;
    float m_HighestRPM = 0.0f;
    GraphShader RPMCounter;
    Ref<Drawing> m_RPMImage;

    void Inti() { CreatePoints(); }
    void CreatePoints() override;

protected:
    explicit UIValuesGraphBase(Color line) : lineColor(line) {}

private:
    Color lineColor;
};

/// A graph of one wheel of the player's car.
class UIWheelGraphBase : public UIValuesGraphBase {
public:
    WheelType wheelType = WheelType::FR;
    CurevType curveType = CurevType::SideWayFriction;
    Ref<CarWheel> WeelCollider;

protected:
    using UIValuesGraphBase::UIValuesGraphBase;
    /// Takes the chosen wheel of the car the player now drives, and starts over.
    void HandleVehicleChanged();
};

/// The history of the engine's revolutions.
class RPMGraph final : public UIValuesGraphBase {
public:
    Ref<CarController> playerCar;

    RPMGraph() : UIValuesGraphBase(kWhite) {}
    void UpdateGraph() override;

private:
    void OnEnable() override;
    void HandleVehicleChanged();
};

/// The history of one wheel's friction peak.
class WheelCurve final : public UIWheelGraphBase {
public:
    Ref<Label> extremumValue;
    Ref<Label> extremumSlip;

    WheelCurve() : UIWheelGraphBase(kWhite) {}
    float GetextremumValue() const;
    float GetextremumSlip() const;
    void UpdateGraph() override;

private:
    void OnEnable() override;
};

/// One wheel's friction curve as it stands.
class StaticWheelCurve final : public UIWheelGraphBase {
public:
    Curve frictionCurve;

    StaticWheelCurve();
    float GetextremumValue() const;
    float GetextremumSlip() const;
    float GetasymptoteSlip() const;
    float GetasymptoteValue() const;
    void UpdateGraph() override;

private:
    void OnEnable() override;
    const WheelFrictionCurve* Chosen() const;
};
