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

/// The history of the engine's revolutions.
class RPMGraph final : public UIGraphBase {
public:
    int m_resolution = 150;
    std::vector<float> m_RPMArray;
    float m_HighestRPM = 0.0f;
    GraphShader RPMCounter;
    Ref<Drawing> m_RPMImage;
    Ref<CarController> playerCar;

    void Inti();
    void CreatePoints() override;
    void UpdateGraph() override;

private:
    void OnEnable() override;
    void HandleVehicleChanged();
};

/// The history of one wheel's friction peak.
class WheelCurve final : public UIGraphBase {
public:
    WheelType wheelType = WheelType::FR;
    CurevType curveType = CurevType::SideWayFriction;
    int m_resolution = 150;
    std::vector<float> m_RPMArray;
    float m_HighestRPM = 0.0f;
    GraphShader RPMCounter;
    Ref<Drawing> m_RPMImage;
    Ref<Label> extremumValue;
    Ref<Label> extremumSlip;
    Ref<CarWheel> WeelCollider;

    float GetextremumValue() const;
    float GetextremumSlip() const;
    void Inti();
    void CreatePoints() override;
    void UpdateGraph() override;

private:
    void OnEnable() override;
    void HandleVehicleChanged();
};

/// One wheel's friction curve as it stands.
class StaticWheelCurve final : public UIGraphBase {
public:
    WheelType wheelType = WheelType::FR;
    int m_resolution = 150;
    std::vector<float> m_RPMArray;
    float m_HighestRPM = 0.0f;
    GraphShader RPMCounter;
    Ref<Drawing> m_RPMImage;
    Ref<CarWheel> WeelCollider;
    Curve frictionCurve;
    CurevType curveType = CurevType::SideWayFriction;

    float GetextremumValue() const;
    float GetextremumSlip() const;
    float GetasymptoteSlip() const;
    float GetasymptoteValue() const;
    void Inti();
    void CreatePoints() override;
    void UpdateGraph() override;

private:
    void OnEnable() override;
    void HandleVehicleChanged();
    const WheelFrictionCurve* Chosen() const;
};
