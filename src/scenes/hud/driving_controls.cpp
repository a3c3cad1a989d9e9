/*
 * Builds what the player drives with: steering, pedals, handbrake, nitro, the dial, and the
 * buttons for getting in and out of the car. DrivingFace is the common base of the held controls:
 * it ties a face to a DrivingControl and lights it while that control is down. The pieces that are
 * seen go on the driving layer, or on the general one for the doors, while the controllers of
 * speed, gear, nitro and doors go on `hud.listeners` and hold references to the pieces.
 * BuildDrivingControls makes one NitroUiController and passes it through BuildPedals and
 * BuildDial, as each sets some of its fields.
 */
#include "game/ui/hud/widgets/car_door_buttons.hpp"
#include "game/ui/hud/widgets/gauges.hpp"
#include "game/vehicle/player/dashboard.hpp"
#include "kits/car/enter_exit.hpp"
#include "kits/car/on_screen_controls.hpp"
#include "scenes/hud/hud_parts_internal.hpp"
#include "scenes/ui/widgets.hpp"

namespace hud {
namespace {

using namespace ui;

constexpr float kFloor = kEdge + 8.0f;  ///< Leaves room for the key caps that hang under the controls.
constexpr float kPressedScale = 0.95f;
constexpr float kArrowSize = 192.0f;
constexpr float kWheelSize = 336.0f;
constexpr Vec2 kGasSize{160.0f, 272.0f};
constexpr Vec2 kBrakeSize{208.0f, 168.0f};
constexpr float kRoundSize = 136.0f;
constexpr float kControlGap = 32.0f;
constexpr float kRowGap = 48.0f;  ///< Over a pedal, for the key cap of the control above it.

constexpr float kDialSize = 208.0f;  ///< Low enough that the whole car shows over it, wings and all.
constexpr float kDialFloor = 8.0f;
constexpr float kRevSweep = 128.0f;  ///< Degrees to either side of twelve o'clock.
constexpr float kRevWidth = 14.0f;
constexpr float kRevInset = 12.0f;
constexpr float kWingReach = 28.0f;  ///< Units by which the nitro bars stand outside the dial.
// Two angles in degrees from twelve o'clock, and a width. The bar runs from 122, below three
// o'clock, to 58, as far above it: 32 degrees to either side. The left bar is made by negating
// both angles, so a change here moves the two together.
constexpr Image::Arc kRightWing{122.0f, 58.0f, 12.0f};

/// Dark glass that lights up in `color` and sinks a little while a finger or its key holds it.
SceneObject& DrivingFace(SceneObject& parent, DrivingControl control, ButtonInfo info, Color color, const Place& place,
                         float radius = kRound) {
    // The control's first key goes on the cap, in place of any key the caller gave. The list of
    // keys must not be empty, as front() needs an element.
    info.key = KeysFor(control).keys.front().Name();
    SceneObject& face = ControlFace(parent, info, place, radius);
    const Ref<Image> glass = face.Get<Image>();
    const Gradient lit{Lerp(kInk, color, 0.45f).WithAlpha(0.9f), Lerp(kInk, color, 0.8f).WithAlpha(0.9f)};
    DrivingButton& button = face.Add<DrivingButton>(control);
    // The glass's own gradient and border are copied here, before the first press, so that a
    // release puts back just what ControlFace gave. A look set on the glass later would be lost at
    // the next release.
    button.OnDownChanged.Subscribe(&button,
                                   [glass, color, lit, dark = glass->gradient, rim = glass->borderColor](bool down) {
                                       glass->gradient = down ? lit : dark;
                                       glass->borderColor = down ? color : rim;
                                       // Set outright and not multiplied, so repeated presses do
                                       // not add up: an arrow of 192 units shows at 182.4 while
                                       // held, then at 192 again.
                                       glass->GetTransform().SetLocalScale(Vec3(down ? kPressedScale : 1.0f));
                                   });
    return face;
}

SceneObject& BuildArrows(SceneObject& parent) {
    SceneObject& row = Row(parent, "Arrows", At(kBottomLeft, {kEdge, kFloor}), kControlGap);
    const Place size = Sized(kArrowSize, kArrowSize);
    DrivingFace(row, DrivingControl::SteerLeft, {.name = "SteerLeft", .icon = "chevron_left"}, kAccent, size);
    DrivingFace(row, DrivingControl::SteerRight, {.name = "SteerRight", .icon = "chevron_right"}, kAccent, size);
    return row;
}

SceneObject& BuildWheel(SceneObject& parent) {
    // Sits 16 units lower than kFloor, because its key caps lie in the bottom corners of its own
    // area and need no room beneath.
    SceneObject& wheel = Area(parent, "SteeringWheel", At(kBottomLeft, {kEdge + kGap, kEdge - 8.0f}, Vec2(kWheelSize)));
    wheel.Add<Image>(kClear);
    // Only the picture's transform serves as the rim. The key caps are children of the area beside
    // it, so turning the rim leaves them upright and in place.
    wheel.Add<OnScreenWheel>().rim = Picture(wheel, "Rim", PaintSteeringWheel).GetTransform();
    KeyCap(wheel, KeysFor(DrivingControl::SteerLeft).keys.front().Name(), At(kBottomLeft));
    KeyCap(wheel, KeysFor(DrivingControl::SteerRight).keys.front().Name(), At(kBottomRight));
    return wheel;
}

/// The treads of a pedal over its name.
void BuildPedal(SceneObject& parent, DrivingControl control, const ButtonInfo& info, Color color, const Place& place) {
    // Only the name is passed on. The pedal writes the label itself, at its foot, so DrivingFace
    // must not get it too.
    SceneObject& face = DrivingFace(parent, control, {.name = info.name}, color, place, kPadding);
    const auto paintTreads = [color](const Painter& painter, const Rect& rect) {
        constexpr float kPitch = 28.0f;
        // One tread lies on the edge at max.y and one more for each full pitch below it. The gas
        // pedal leaves 272 - 76 - 32 = 164 units, so 5 + 1 = 6 treads; the brake leaves 60, so 2 +
        // 1 = 3.
        const int count = FloorToInt(rect.Size().y / kPitch) + 1;
        for (int i = 0; i < count; ++i) {
            const float y = rect.max.y - kPitch * static_cast<float>(i);
            painter.Line({rect.min.x, y}, {rect.max.x, y}, 10.0f, i == 0 ? color : kText.WithAlpha(0.34f));
        }
    };
    Picture(face, "Treads", paintTreads, Fill(38.0f, 76.0f, 38.0f, 32.0f));
    Text(face, info.label, kFigure.Sized(28.0f), Across(kBottom, 24.0f, 36.0f));
}

/// The ring and the glow that say that the tank is more than half full.
void BuildNitroButton(SceneObject& parent, NitroUiController& nitro, const Place& place) {
    // Glow, ring and face share this parent, and the face is added last so that it lies over the
    // other two. The ring reaches 12 units past the 136 of the button on each side, which makes it
    // 160 across, as wide as the gas pedal below.
    SceneObject& halo = Area(parent, "NitroHalo", place);
    Image& glow = Shape(halo, "Glow", kAccent.WithAlpha(0.0f), kRound, Fill(-4.0f));
    glow.softness = 28.0f;
    glow.gradient = {kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0.5f)};
    Image& ring = Shape(halo, "Ring", kAccent.WithAlpha(0.0f), 0.0f, Fill(-12.0f));
    ring.arc = {0.0f, 250.0f, 5.0f};

    const ButtonInfo info{.name = "Nitro", .icon = "bolt", .color = kAccent};
    SceneObject& face = DrivingFace(halo, DrivingControl::Boost, info, kAccent.Scaled(0.7f), Fill());
    nitro.glowNitro = glow;
    nitro.nitroRing = ring;
    // Works only while `info` names an icon: without one the face would have no Icon to find, and
    // this would follow an empty reference.
    nitro.NitroImage = face.GetInChildren<Icon>()->GetTransform();
}

/// The sign of a dashboard's parking brake.
void PaintHandbrake(const Painter& painter, const Rect& rect) {
    const Vec2 middle = rect.Center();
    painter.Arc(middle, 27.0f, 0.0f, 360.0f, 6.0f, kText);
    // Two brackets of 76 degrees around the circle, from 52 to 128 on the right and from 232 to
    // 308 on the left.
    for (const float side : {90.0f, 270.0f}) painter.Arc(middle, 40.0f, side - 38.0f, side + 38.0f, 6.0f, kText);
    painter.Text("P", rect, {.typeface = Typeface::Bold, .size = 36.0f}, kText);
}

void BuildPedals(SceneObject& parent, NitroUiController& nitro) {
    const Vec2 gas(kEdge, kFloor);
    const Vec2 brake(kEdge + kGasSize.x + kControlGap, kFloor);
    // Centres a round button over a pedal. Offsets count from the bottom right corner: over the
    // gas pedal that is (160 - 136) / 2 = 12 units further left and 272 + 48 = 320 up, over the
    // brake 36 and 216.
    const auto above = [](Vec2 pedal, Vec2 size) {
        return At(kBottomRight, pedal + Vec2((size.x - kRoundSize) * 0.5f, size.y + kRowGap), Vec2(kRoundSize));
    };
    BuildPedal(parent, DrivingControl::Throttle, {"Gas", "GAS"}, kGood, At(kBottomRight, gas, kGasSize));
    BuildPedal(parent, DrivingControl::Brake, {"Brake", "BRAKE"}, kBad, At(kBottomRight, brake, kBrakeSize));
    Picture(DrivingFace(parent, DrivingControl::Handbrake, {.name = "Handbrake"}, kPrimary, above(brake, kBrakeSize)),
            "Sign", PaintHandbrake);
    BuildNitroButton(parent, nitro, above(gas, kGasSize));
}

/// The rev gauge's track and marks, and the dark backs of the nitro bars.
void PaintDialFace(const Painter& painter, const Rect& rect) {
    constexpr int kMarks = 16;
    constexpr int kFirstRedMark = 13;
    const Vec2 middle = rect.Center();
    const float radius = rect.Size().x * 0.5f;
    // The middle of the stroke: 104 - 12 - 7 = 85 for the dial's 208 units, so the track covers 78
    // to 92. The fills in BuildDial use the same inset and width and must keep to them, or they
    // would slip off the track.
    const float track = radius - kRevInset - kRevWidth * 0.5f;
    painter.Arc(middle, track, -kRevSweep, kRevSweep, kRevWidth, kWhite.WithAlpha(0.12f));
    for (int mark = 0; mark <= kMarks; ++mark) {
        // The 17 marks stand 256 / 16 = 16 degrees apart. Mark 13, the first red one, is at -128 +
        // 208 = 80 degrees, and the last at 128, the end of the track.
        const Vec2 outward = Painter::Direction(Lerp(-kRevSweep, kRevSweep, static_cast<float>(mark) / kMarks));
        const float length = mark % 2 == 0 ? 10.0f : 3.0f;
        const float outer = track - kRevWidth - 2.0f;
        painter.Line(middle + outward * outer, middle + outward * (outer - length), 3.0f,
                     mark >= kFirstRedMark ? kBad : kMuted);
    }
    // The backs are 10 units wider than the bars and share their middle line, at 104 + 28 - 6 =
    // 126, so 5 units of dark show along each side.
    for (const float side : {-1.0f, 1.0f}) {
        painter.Arc(middle, radius + kWingReach - kRightWing.width * 0.5f, side * kRightWing.from, side * kRightWing.to,
                    kRightWing.width + 10.0f, kPanel);
    }
}

// An empty bar for a controller to fill. The arc hugs the edge of its image, so `inset` sets the
// radius: 12 brings it in from 104 to 92, and the negative 28 of the nitro bars takes it out to
// 132, beyond the dial.
Image& ArcFill(SceneObject& dial, std::string name, Color color, const Image::Arc& arc, float inset) {
    Image& fill = Shape(dial, std::move(name), color, 0.0f, Fill(inset));
    fill.arc = arc;
    fill.fillAmount = 0.0f;
    return fill;
}

void BuildDial(const Hud& hud, NitroUiController& nitro) {
    SceneObject& dial = Panel(hud.driving, "Dial", At(kBottom, {0.0f, kDialFloor}, Vec2(kDialSize)), kRound);
    Picture(dial, "Face", PaintDialFace);

    auto& speed = hud.listeners.Add<CarSpeedHandler>();
    // The rev gauge is two bars that meet at twelve o'clock, each 128 degrees long. They are added
    // after the face, so that they cover its track.
    speed.leftCounter = ArcFill(dial, "LowRevs", kPrimary, {-kRevSweep, 0.0f, kRevWidth}, kRevInset);
    speed.rightCounter = ArcFill(dial, "HighRevs", kPrimary, {0.0f, kRevSweep, kRevWidth}, kRevInset);
    speed.speedCounter = Text(dial, "0", kDisplay.Sized(72.0f), At(kMiddle, {-4.0f, 24.0f}, {160.0f, 80.0f}));
    Text(dial, "KM/H", kCaption, At(kMiddle, {0.0f, -30.0f}, {120.0f, 28.0f}));

    SceneObject& gear = Shape(dial, "Gear", kRaised, 14.0f, At(kBottom, {0.0f, 14.0f}, {64.0f, 48.0f})).Owner();
    hud.listeners.Add<GearTextChanger>().gearTextValue =
        Text(gear, "1", kFigure.In(kPrimary), Fill(0.0f, 0.0f, 4.0f, 0.0f));

    // Both angles change sign but keep their order, so this bar also runs from its lower end to
    // its upper one, from -122 to -58.
    const Image::Arc leftWing{-kRightWing.from, -kRightWing.to, kRightWing.width};
    nitro.LeftFillbar = ArcFill(dial, "LowNitro", kAccent, leftWing, -kWingReach);
    nitro.rightFillBar = ArcFill(dial, "HighNitro", kAccent, kRightWing, -kWingReach);
}

// The two door buttons stand on the same spot, so no more than one should be active at a time;
// both begin inactive. Their middle is 264 units right of the dial's, which puts the near edge at
// 184, clear of the nitro bar at 132.
GamePlayButton& DoorButton(SceneObject& parent, const ButtonInfo& info, GamePlayUIAction action, void (*move)()) {
    const Place besideDial = At(kBottom, {kDialSize + 56.0f, kFloor}, {160.0f, 136.0f});
    // The click calls `move` directly. The GamePlayButton added below is not wired to it, unlike
    // in Bind, but returned for CarDoorButtons to hold.
    SceneObject& face = IconButton(parent, info, besideDial).Wire(move).Owner();
    face.Get<Image>()->borderColor = kPrimary;
    face.SetActive(false);
    auto& announcer = face.Add<GamePlayButton>();
    announcer.uiAction = action;
    return announcer;
}

}  // namespace

// Paints from the back forward: spokes, rim, then hub. The order matters, as the rim hides the
// outer ends of the spokes and the hub covers the place where they meet. The shorter side sets the
// scale, so in a rectangle that is not square the wheel stays round and centred.
void PaintSteeringWheel(const Painter& painter, const Rect& rect) {
    // In a circle of radius 1.
    const Painter wheel = painter.Moved(rect.Center(), 0.0f, std::min(rect.Size().x, rect.Size().y) * 0.5f);
    const Color edge = Color::Hex(0x66748C);
    const Color leather = Color::Hex(0x16223A);
    const std::array<Vec2, 10> spokes{{{-0.8f, 0.12f},
                                       {0.8f, 0.12f},
                                       {0.8f, -0.08f},
                                       {0.3f, -0.2f},
                                       {0.14f, -0.42f},
                                       {0.1f, -0.8f},
                                       {-0.1f, -0.8f},
                                       {-0.14f, -0.42f},
                                       {-0.3f, -0.2f},
                                       {-0.8f, -0.08f}}};
    wheel.Polygon(spokes, kWhite, {edge, kRaised});
    // The wider ring spans 0.75 to 0.99, over the spokes' ends at 0.8. The leather laid on it is
    // 0.035 narrower, which leaves a thin edge of 0.0175 on both sides.
    wheel.Arc({}, 0.87f, 0.0f, 360.0f, 0.24f, edge);
    wheel.Arc({}, 0.87f, 0.0f, 360.0f, 0.205f, leather);
    wheel.Line({0.0f, 0.81f}, {0.0f, 0.93f}, 0.07f, kAccent);
    wheel.Box({Vec2(-0.27f), Vec2(0.27f)},
              {.color = leather, .radius = 1.0f, .borderWidth = 0.02f, .borderColor = edge});
    wheel.Arc({}, 0.11f, 0.0f, 360.0f, 0.045f, kAccent);
}

void BuildDrivingControls(const Hud& hud) {
    auto& scheme = hud.driving.Add<TouchSchemeView>();
    scheme.arrows = BuildArrows(hud.driving);
    scheme.wheel = BuildWheel(hud.driving);

    // Must exist before the pedals and the dial are built: BuildNitroButton sets its glow, ring
    // and icon, and BuildDial its two bars.
    auto& nitro = hud.listeners.Add<NitroUiController>();
    BuildPedals(hud.driving, nitro);
    BuildDial(hud, nitro);
}

// On the general layer and not the driving one, since the button for getting in is needed while
// the driver walks and the driving layer may be inactive.
void BuildDoorButtons(const Hud& hud) {
    SceneObject& area = Area(hud.general, "Doors");
    auto& doors = hud.listeners.Add<CarDoorButtons>();
    doors.enter = DoorButton(area, {"Enter", "GET IN", "directions_car", "E", kPrimary}, GamePlayUIAction::Enter,
                             DriverSeat::Enter);
    doors.exit = DoorButton(area, {"Exit", "GET OUT", "directions_walk", "E", kPrimary}, GamePlayUIAction::Exit,
                            DriverSeat::Exit);
}

}  // namespace hud
