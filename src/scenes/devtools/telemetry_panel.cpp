#include "engine/canvas/graphic.hpp"
#include "engine/canvas/layout.hpp"
#include "game/devtools/telemetry/graphs.hpp"
#include "game/devtools/telemetry/telemetry_switch.hpp"
#include "game/devtools/telemetry/ui_telemetry.hpp"
#include "scenes/devtools/devtools.hpp"
#include "scenes/ui/inputs.hpp"

namespace devtools {
namespace {

// The panel is a band of two columns that fits the middle of any screen from 4:3 to 21:9: over the dial and the
// doors' buttons, under the encounters' banners and offers, and between the steering on the left and the pedals
// and the stunt score on the right, which on the narrowest screen leave it about a thousand units.
constexpr float kRowHeight = 32.0f;
constexpr float kReadoutsWidth = 556.0f;
constexpr Vec2 kGraphSize{360.0f, 44.0f};
constexpr float kBandPadding = 16.0f;
constexpr float kColumnGap = 24.0f;
constexpr float kOverTheDial = 344.0f;  ///< Units from the bottom edge.
/// Units right of the middle: the band keeps the same distance from the new player's steering choice and the pedals.
constexpr float kRightOfMiddle = 20.0f;

UI_telemetry::WheelReadout WheelRow(SceneObject& column, const std::string& name) {
    SceneObject& row = ui::Row(column, name, {}, 12.0f);
    ui::Text(row, name, ui::kCaption.Left(), ui::Sized(44.0f, kRowHeight));
    UI_telemetry::WheelReadout readout;
    readout.kmh = ui::Text(row, "0", ui::kLabel.Right().Sized(22.0f), ui::Sized(64.0f, kRowHeight));
    ui::Text(row, "KM/H", ui::kCaption.Sized(16.0f), ui::Sized(56.0f, kRowHeight));
    readout.rpm = ui::Text(row, "0", ui::kLabel.Right().Sized(22.0f), ui::Sized(72.0f, kRowHeight));
    ui::Text(row, "RPM", ui::kCaption.Sized(16.0f), ui::Sized(48.0f, kRowHeight));
    readout.suspDistance = ui::SliderBar(row, "Suspension", ui::Sized(104.0f, kRowHeight), ui::kGood);
    readout.skidVector = ui::SliderBar(row, "Slip", ui::Sized(96.0f, kRowHeight), ui::kBad);
    readout.suspDistance->interactable = readout.skidVector->interactable = false;
    return readout;
}

Ref<Drawing> Graph(SceneObject& column, std::string title) {
    ui::Text(column, std::move(title), ui::kCaption.Left().Sized(16.0f), ui::Sized(kGraphSize.x, 20.0f));
    SceneObject& well = ui::Tile(column, "Graph", ui::Sized(kGraphSize.x, kGraphSize.y));
    return ui::Picture(well, "Line", {}, ui::Fill(4.0f));
}

}  // namespace

void BuildTelemetryPanel(SceneObject& canvas) {
    SceneObject& panel = ui::Panel(canvas, "Telemetry", ui::At(ui::kBottom, {kRightOfMiddle, kOverTheDial}));
    ui::Arrange(panel, Layout::Flow::Row, kColumnGap, Vec2(kBandPadding));
    auto& telemetry = panel.Add<UI_telemetry>();

    SceneObject& readouts = ui::Column(panel, "Readouts", ui::Sized(kReadoutsWidth), 6.0f);
    ui::Text(readouts, "TELEMETRY", ui::kHeading.Left().Sized(26.0f), ui::Sized(kReadoutsWidth, kRowHeight));
    telemetry.fl = WheelRow(readouts, "FL");
    telemetry.fr = WheelRow(readouts, "FR");
    telemetry.rl = WheelRow(readouts, "RL");
    telemetry.rr = WheelRow(readouts, "RR");

    SceneObject& car = ui::Row(readouts, "Car", {}, 12.0f);
    ui::Text(car, "POWER", ui::kCaption.Left(), ui::Sized(84.0f, kRowHeight));
    telemetry.currPower = ui::Text(car, "0", ui::kLabel.Sized(22.0f), ui::Sized(72.0f, kRowHeight));
    telemetry.currAcceleration = ui::SliderBar(car, "Throttle", ui::Sized(96.0f, kRowHeight), ui::kGood);
    telemetry.currBrake = ui::SliderBar(car, "Brake", ui::Sized(96.0f, kRowHeight), ui::kBad);
    telemetry.currSteering =
        ui::Symbol(car, "navigation", ui::kAccent, ui::Sized(kRowHeight, kRowHeight)).GetTransform();
    telemetry.gForceVector = ui::Symbol(car, "north", ui::kPrimary, ui::Sized(kRowHeight, kRowHeight)).GetTransform();
    telemetry.gForce = ui::Text(car, "0.00", ui::kLabel.Sized(22.0f), ui::Sized(70.0f, kRowHeight));
    telemetry.markerGforce = ui::SliderBar(readouts, "GForce", ui::Sized(kReadoutsWidth, 24.0f), ui::kGems);
    telemetry.markerGforce->SetRange(0.0f, 3.0f);
    telemetry.currAcceleration->interactable = telemetry.currBrake->interactable = false;
    telemetry.markerGforce->interactable = false;

    SceneObject& graphs = ui::Column(panel, "Graphs", ui::Sized(kGraphSize.x), 4.0f);
    panel.Add<RPMGraph>().m_RPMImage = Graph(graphs, "ENGINE RPM");
    auto& peak = panel.Add<WheelCurve>();
    peak.m_RPMImage = Graph(graphs, "FRONT RIGHT SIDEWAYS PEAK");
    SceneObject& peaks = ui::Row(graphs, "Peaks", {}, 24.0f);  // Under the graph that they describe.
    peak.extremumValue = ui::Text(peaks, "EV : 0", ui::kCaption.Left().Sized(16.0f), ui::Sized(168.0f, 20.0f));
    peak.extremumSlip = ui::Text(peaks, "ES : 0", ui::kCaption.Left().Sized(16.0f), ui::Sized(168.0f, 20.0f));
    panel.Add<StaticWheelCurve>().m_RPMImage = Graph(graphs, "FRONT RIGHT SIDEWAYS CURVE");

    canvas.Add<TelemetryPanelSwitch>().panel = panel;
}

}  // namespace devtools
