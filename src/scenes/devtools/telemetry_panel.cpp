#include "engine/canvas/graphic.hpp"
#include "game/devtools/telemetry/graphs.hpp"
#include "game/devtools/telemetry/telemetry_switch.hpp"
#include "game/devtools/telemetry/ui_telemetry.hpp"
#include "scenes/devtools/devtools.hpp"
#include "scenes/ui/inputs.hpp"

namespace devtools {
namespace {

constexpr float kWidth = 620.0f;
constexpr Vec2 kGraphSize{kWidth - 64.0f, 84.0f};

UI_telemetry::WheelReadout WheelRow(SceneObject& column, const std::string& name) {
    SceneObject& row = ui::Row(column, name, {}, 12.0f);
    ui::Text(row, name, ui::kCaption.Left(), ui::Sized(44.0f, 40.0f));
    UI_telemetry::WheelReadout readout;
    readout.kmh = ui::Text(row, "0", ui::kLabel.Right().Sized(24.0f), ui::Sized(64.0f, 40.0f));
    ui::Text(row, "KM/H", ui::kCaption.Sized(18.0f), ui::Sized(56.0f, 40.0f));
    readout.rpm = ui::Text(row, "0", ui::kLabel.Right().Sized(24.0f), ui::Sized(72.0f, 40.0f));
    ui::Text(row, "RPM", ui::kCaption.Sized(18.0f), ui::Sized(48.0f, 40.0f));
    readout.suspDistance = ui::SliderBar(row, "Suspension", ui::Sized(104.0f, 40.0f), ui::kGood);
    readout.skidVector = ui::SliderBar(row, "Slip", ui::Sized(96.0f, 40.0f), ui::kBad);
    readout.suspDistance->interactable = readout.skidVector->interactable = false;
    return readout;
}

Ref<Drawing> Graph(SceneObject& column, std::string title) {
    ui::Text(column, std::move(title), ui::kCaption.Left());
    SceneObject& well = ui::Tile(column, "Graph", ui::Sized(kGraphSize.x, kGraphSize.y));
    return ui::Picture(well, "Line", {}, ui::Fill(8.0f));
}

}  // namespace

void BuildTelemetryPanel(SceneObject& canvas) {
    SceneObject& panel =
        ui::PanelColumn(canvas, "Telemetry", ui::At(ui::kTopRight, {ui::kEdge, 200.0f}, {kWidth, 0.0f}), 10.0f);
    auto& telemetry = panel.Add<UI_telemetry>();
    ui::Text(panel, "TELEMETRY", ui::kHeading.Left().Sized(32.0f));
    telemetry.fl = WheelRow(panel, "FL");
    telemetry.fr = WheelRow(panel, "FR");
    telemetry.rl = WheelRow(panel, "RL");
    telemetry.rr = WheelRow(panel, "RR");

    SceneObject& car = ui::Row(panel, "Car", {}, 12.0f);
    ui::Text(car, "POWER", ui::kCaption.Left(), ui::Sized(84.0f, 40.0f));
    telemetry.currPower = ui::Text(car, "0", ui::kLabel.Sized(24.0f), ui::Sized(72.0f, 40.0f));
    telemetry.currAcceleration = ui::SliderBar(car, "Throttle", ui::Sized(96.0f, 40.0f), ui::kGood);
    telemetry.currBrake = ui::SliderBar(car, "Brake", ui::Sized(96.0f, 40.0f), ui::kBad);
    telemetry.currSteering = ui::Symbol(car, "navigation", ui::kAccent, ui::Sized(40.0f, 40.0f)).GetTransform();
    telemetry.gForceVector = ui::Symbol(car, "north", ui::kPrimary, ui::Sized(40.0f, 40.0f)).GetTransform();
    telemetry.gForce = ui::Text(car, "0.00", ui::kLabel.Sized(24.0f), ui::Sized(70.0f, 40.0f));
    telemetry.markerGforce = ui::SliderBar(panel, "GForce", ui::Sized(kWidth - 64.0f, 32.0f), ui::kGems);
    telemetry.markerGforce->SetRange(0.0f, 3.0f);
    telemetry.currAcceleration->interactable = telemetry.currBrake->interactable = false;
    telemetry.markerGforce->interactable = false;

    panel.Add<RPMGraph>().m_RPMImage = Graph(panel, "ENGINE RPM");
    auto& peak = panel.Add<WheelCurve>();
    peak.m_RPMImage = Graph(panel, "FRONT RIGHT SIDEWAYS PEAK");
    SceneObject& peaks = ui::Row(panel, "Peaks", {}, 24.0f);  // Under the graph that they describe.
    peak.extremumValue = ui::Text(peaks, "EV : 0", ui::kCaption.Left(), ui::Sized(200.0f, 32.0f));
    peak.extremumSlip = ui::Text(peaks, "ES : 0", ui::kCaption.Left(), ui::Sized(200.0f, 32.0f));
    panel.Add<StaticWheelCurve>().m_RPMImage = Graph(panel, "FRONT RIGHT SIDEWAYS CURVE");

    canvas.Add<TelemetryPanelSwitch>().panel = panel;
}

}  // namespace devtools
