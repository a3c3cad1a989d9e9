/*
 * Turns readings of the player's car into line graphs. Enabling a graph or changing the vehicle
 * picks the car or wheel and rebuilds the history and shader through Inti, CreatePoints and Bind.
 * While there is a car, Update then pushes a value or samples a curve, fills ShaderArrayValues and
 * copies it to the material. The paint callback shares that material by pointer, so it sees the
 * new values the next time it paints. Bind has to come first, since it creates the material and
 * sizes the arrays.
 */
#include "game/devtools/telemetry/graphs.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/core/text.hpp"
#include "kits/car/car_controller.hpp"
#include "kits/car/car_wheel.hpp"
#include "kits/car/vehicle_registry.hpp"

namespace {

constexpr int kArrayCapacity = 512;
constexpr float kLineWidth = 3.0f;
const Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

void DrawGraph(const GraphMaterial& material, const Painter& painter, const Rect& rect) {
    // The stated length may exceed the storage, so the smaller bounds the loop. A line needs two
    // points, which also keeps the division by count - 1 away from zero.
    const int count = std::min<int>(material.GraphValues_Length, static_cast<int>(material.GraphValues.size()));
    if (count < 2) return;
    std::vector<Vec2> points;
    points.reserve(count);
    float highest = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float value = std::clamp(material.GraphValues[i], 0.0f, 1.0f);
        highest = std::max(highest, value);
        const float x = static_cast<float>(i) / static_cast<float>(count - 1);
        points.push_back({Lerp(rect.min.x, rect.max.x, x), Lerp(rect.min.y, rect.max.y, value)});
    }
    // One colour serves the whole line, chosen by its peak: with thresholds of 0.3 and 0.6, a peak
    // of 0.5 takes the caution colour.
    const Color color = highest <= material._GoodThreshold      ? material._GoodColor
                        : highest <= material._CautionThreshold ? material._CautionColor
                                                                : material._CriticalColor;
    painter.Polyline(points, kLineWidth, color);
}

}  // namespace

void GraphShader::InitializeShader() {
    material = std::make_shared<GraphMaterial>();
    material->GraphValues.assign(ArrayMaxSize, 0.0f);
    // The callback holds its own share of the material, so the material outlives a reset of the
    // shader in Bind until the drawing gets a new callback.
    Image->paint = [material = material](const Painter& painter, const Rect& rect) {
        DrawGraph(*material, painter, rect);
    };
}

void GraphShader::UpdateArray() { material->GraphValues_Length = static_cast<int>(ShaderArrayValues.size()); }
void GraphShader::UpdateAverage() { material->Average = Average; }

void GraphShader::UpdateThresholds() {
    material->_GoodThreshold = GoodThreshold;
    material->_CautionThreshold = CautionThreshold;
}

void GraphShader::UpdateColors() {
    material->_GoodColor = GoodColor;
    material->_CautionColor = CautionColor;
    material->_CriticalColor = CriticalColor;
}

void GraphShader::UpdatePoints() {
    const size_t count = std::min(ShaderArrayValues.size(), material->GraphValues.size());
    std::copy_n(ShaderArrayValues.begin(), count, material->GraphValues.begin());
}

float UIGraphBase::Push(std::vector<float>& history, float newest) {
    if (history.empty()) return 0.0f;
    // The oldest value drops out and the length stays: {1, 4, 2} with a newest value of 3 becomes
    // {4, 2, 3}, and 4 is returned.
    std::shift_left(history.begin(), history.end(), 1);
    history.back() = newest;
    float highest = 0.0f;
    for (const float value : history) highest = std::max(highest, value);
    return highest;
}

Ref<CarWheel> UIGraphBase::WheelOf(const CarController& car, WheelType wheel) {
    switch (wheel) {
        case WheelType::FR: return car.FrontRightWheelCollider;
        case WheelType::FL: return car.FrontLeftWheelCollider;
        case WheelType::BR: return car.RearRightWheelCollider;
        case WheelType::BL: return car.RearLeftWheelCollider;
    }
    return nullptr;
}

const WheelFrictionCurve& UIGraphBase::CurveOf(const CarWheel& wheel, CurevType curve) {
    return curve == CurevType::SideWayFriction ? wheel.wheelCollider.sidewaysFriction
                                               : wheel.wheelCollider.forwardFriction;
}

void UIGraphBase::Bind(Ref<Drawing> image, GraphShader& shader, int resolution, Color color) {
    // The order matters from here: the capacity is set before the material is made with it, and
    // the values are assigned before UpdateArray reads their count.
    shader = GraphShader{};
    shader.Image = image;
    shader.ArrayMaxSize = kArrayCapacity;
    shader.InitializeShader();
    shader.ShaderArrayValues.assign(resolution, 0.0f);
    // With all three colours alike, the thresholds do not affect how the line looks.
    shader.GoodColor = shader.CautionColor = shader.CriticalColor = color;
    shader.UpdateColors();
    shader.UpdateThresholds();
    shader.UpdateArray();
    shader.UpdateAverage();
}

/// Sends the history in shares of its largest value; all zeros while that is 0.
static void SendShares(GraphShader& shader, const std::vector<float>& history, float highest) {
    // Dividing by the peak fits the line to the graph's height: 1000, 2000 and 4000 are sent as
    // 0.25, 0.5 and 1. The history must not be longer than ShaderArrayValues; CreatePoints gives
    // both the same size.
    for (size_t i = 0; i < history.size(); ++i)
        shader.ShaderArrayValues[i] = highest > 0.0f ? history[i] / highest : 0.0f;
    shader.UpdatePoints();
}

void UIValuesGraphBase::CreatePoints() {
    m_RPMArray.assign(m_resolution, 0.0f);
    Bind(m_RPMImage, RPMCounter, m_resolution, lineColor);
}

void UIWheelGraphBase::HandleVehicleChanged() {
    const Ref<CarController> car = VehicleRegistry::Get().activePlayerVehicle;
    // Without a car the wheel is null, so UpdateGraph returns early and the graph stays at the
    // zeros that Inti sets.
    WeelCollider = car ? WheelOf(*car, wheelType) : nullptr;
    Inti();
}

void RPMGraph::OnEnable() {
    Listen(VehicleRegistry::OnVehicleChanged, &RPMGraph::HandleVehicleChanged);
    // Heard again after every disabling, and a graph switched on in the middle of a drive follows that car at once.
    HandleVehicleChanged();
}

void RPMGraph::HandleVehicleChanged() {
    playerCar = VehicleRegistry::Get().activePlayerVehicle;
    Inti();
}

void RPMGraph::UpdateGraph() {
    // Until CreatePoints has run, the array is empty and the shader has no material for
    // UpdatePoints to write to.
    if (!playerCar || RPMCounter.ShaderArrayValues.empty()) return;
    m_HighestRPM = Push(m_RPMArray, playerCar->engineRPM);
    SendShares(RPMCounter, m_RPMArray, m_HighestRPM);
}

void WheelCurve::OnEnable() {
    Listen(VehicleRegistry::OnVehicleChanged, &WheelCurve::HandleVehicleChanged);
    HandleVehicleChanged();
}

float WheelCurve::GetextremumValue() const {
    return WeelCollider ? CurveOf(*WeelCollider, curveType).extremumValue : 0.0f;
}
float WheelCurve::GetextremumSlip() const {
    return WeelCollider ? CurveOf(*WeelCollider, curveType).extremumSlip : 0.0f;
}

void WheelCurve::UpdateGraph() {
    if (!WeelCollider || RPMCounter.ShaderArrayValues.empty()) return;
    const float value = GetextremumValue();
    const float slip = GetextremumSlip();
    extremumValue->text = "EV : " + ToText(value);
    extremumSlip->text = "ES : " + ToText(slip);
    // A slip above the history's peak becomes the divisor: a peak of 1 with a slip of 2 draws that
    // peak at half height.
    m_HighestRPM = std::max(slip, Push(m_RPMArray, value));
    SendShares(RPMCounter, m_RPMArray, m_HighestRPM);
}

StaticWheelCurve::StaticWheelCurve() : UIWheelGraphBase(kRed) {}

void StaticWheelCurve::OnEnable() {
    Listen(VehicleRegistry::OnVehicleChanged, &StaticWheelCurve::HandleVehicleChanged);
    // As the other graphs: the panel is switched on in the middle of a drive, and the curve is then that car's.
    HandleVehicleChanged();
}

const WheelFrictionCurve* StaticWheelCurve::Chosen() const {
    return WeelCollider ? &CurveOf(*WeelCollider, curveType) : nullptr;
}

float StaticWheelCurve::GetextremumValue() const { return Chosen() ? Chosen()->extremumValue : 0.0f; }
float StaticWheelCurve::GetextremumSlip() const { return Chosen() ? Chosen()->extremumSlip : 0.0f; }
float StaticWheelCurve::GetasymptoteSlip() const { return Chosen() ? Chosen()->asymptoteSlip : 0.0f; }
float StaticWheelCurve::GetasymptoteValue() const { return Chosen() ? Chosen()->asymptoteValue : 0.0f; }

void StaticWheelCurve::UpdateGraph() {
    if (!WeelCollider || RPMCounter.ShaderArrayValues.empty()) return;
    frictionCurve =
        Curve({{0.0f, 0.0f}, {GetextremumSlip(), GetextremumValue()}, {GetasymptoteSlip(), GetasymptoteValue()}});
    // Samples run from 0 up to but not including 1: with 150 points the last is at 149/150, about
    // 0.993. They are sent unscaled, and DrawGraph holds those above 1 at the top edge. The loop
    // writes m_resolution places, so that number must still be the one Bind was given.
    for (int i = 0; i < m_resolution; ++i) {
        RPMCounter.ShaderArrayValues[i] =
            frictionCurve.Evaluate(static_cast<float>(i) / static_cast<float>(m_resolution));
    }
    RPMCounter.UpdatePoints();
}
