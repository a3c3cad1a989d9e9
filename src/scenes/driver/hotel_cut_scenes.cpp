/*
 * Builds the hotel's cut scenes and hands them to one CameraBlender: two lists of fixed shots, two
 * dolly rides, the camera that shows them and a caption panel. The shots and paths are offsets
 * from the guest car, the staff door and the car park, so they move with the layout. The camera,
 * the lists, the dollies and the panel are all created inactive, and nothing here switches them
 * on; the blender holds the references for that.
 */
#include "scenes/driver/hotel_cut_scenes.hpp"

#include "art/city/plan/city_layout.hpp"
#include "engine/render/camera.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "game/vehicle/camera/camera_blender.hpp"
#include "game/vehicle/camera/wiggle_camera.hpp"
#include "kits/camera_rig/camera_director.hpp"
#include "kits/spline/spline.hpp"
#include "scenes/ui/widgets.hpp"

namespace {

constexpr float kDepth = 10.0f;          ///< Over the walking and the driving camera.
constexpr int kPanelOrder = -1;          ///< Under the HUD, which stays in use.
constexpr float kShadeShare = 0.22f;     ///< Of the screen's height, at the top and at the bottom.
constexpr float kShadeAlpha = 0.85f;     ///< At the screen's edge.
constexpr float kCaptionInset = 160.0f;  ///< Under the mission's line.

Camera& BuildCinema(SceneObject& root) {
    SceneObject& object = root.AddChild("CutSceneCamera");
    // Switched off before the Camera is added. Its depth puts it over the walking and driving
    // cameras, so left active it would cover their view from the moment the scene is built.
    object.SetActive(false);
    object.tag = tags::kMainCamera;
    auto& camera = object.Add<Camera>();
    camera.depth = kDepth;
    camera.cullingMask = ~LayerMask{layers::kUI};
    // A blend between the two dollies would fly through the hotel.
    object.Add<CameraDirector>().blendTime = 0.0f;
    return camera;
}

SceneObject& BuildExplainPanel() {
    SceneObject& panel = ui::Area(ui::NewCanvas("CutSceneCanvas", kPanelOrder), "CamerasExplainPanel");
    panel.SetActive(false);
    // A film's bands, shaded off towards the middle: the controls over them stay in use and read as well as ever.
    ui::Picture(panel, "Bands", [](const Painter& painter, const Rect& rect) {
        // In a rect 1000 units high each band takes 220, which leaves 560 clear between them.
        const float band = rect.Size().y * kShadeShare;
        const Color edge = ui::kInk.WithAlpha(kShadeAlpha);
        // The same ink at zero alpha, so that the fade changes only the opacity and not the hue.
        const Color clear = ui::kInk.WithAlpha(0.0f);
        painter.Box({{rect.min.x, rect.max.y - band}, rect.max}, {.color = kWhite, .gradient = {edge, clear}});
        // The gradient's order is reversed against the box above, so that both bands are darkest
        // at the screen's edge.
        painter.Box({rect.min, {rect.max.x, rect.min.y + band}}, {.color = kWhite, .gradient = {clear, edge}});
    });
    SceneObject& caption =
        ui::Shape(panel, "Caption", ui::kPanel, ui::kRound, ui::At(ui::kTop, {0.0f, kCaptionInset})).Owner();
    ui::Arrange(caption, Layout::Flow::Row, ui::kGap, {ui::kPadding, ui::kGap});
    ui::Symbol(caption, "videocam", ui::kAccent);
    ui::Text(caption, "Park behind the hotel, then walk to the staff door");
    return panel;
}

BlendListCamera& AddList(SceneObject& root, std::string name) {
    SceneObject& object = root.AddChild(std::move(name));
    object.SetActive(false);
    return object.Add<BlendListCamera>();
}

/// A hand-held shot, which the list reaches `blendTime` seconds after the one before.
VirtualCamera& AddShot(BlendListCamera& list, std::string name, const Vec3& from, const Vec3& subject,
                       float blendTime) {
    // The shot is aimed once, along the line from its position to the subject, so the two points
    // must differ. From (4, 2, -10) to (0, 1.5, 3) it looks along (-4, -0.5, 13).
    SceneObject& object = list.Owner().AddChild(std::move(name), from, LookRotation(subject - from));
    auto& camera = object.Add<VirtualCamera>();
    camera.fieldOfView = 50.0f;
    object.Add<WiggleCamera>();
    list.AddChild(camera, blendTime, 0.3f);
    return camera;
}

/// The path ends at the car.
DollyCameraMover& AddDolly(SceneObject& root, const std::string& name, const List<Vec3>& path,
                           const Vec3& startAngles) {
    // The track is a sibling of the camera's object and not its child, so the camera's own
    // movement does not drag the path along.
    auto& track = root.AddChild(name + "Track").Add<Spline>();
    track.SetPoints(path);

    SceneObject& object = root.AddChild(name);
    object.SetActive(false);
    auto& mover = object.Add<DollyCameraMover>();
    mover.currentCamera = object.Add<VirtualCamera>();
    mover.currentCamera->path = track;
    mover.startAngles = startAngles;
    return mover;
}

}  // namespace

CameraBlender& BuildHotelCutScenes(const HotelLayout& hotel) {
    SceneObject& root = SceneObject::Create("CutScenes");
    auto& blender = root.Add<CameraBlender>();
    blender.cinema = BuildCinema(root);
    blender.camerasExplainPanel = BuildExplainPanel();

    const Vec3 car = hotel.guestCar.position;
    const Vec3 door = hotel.backDoor.position;
    // The car park is a flat rectangle whose y is the world's z. One from (-60, 20) to (-20, 40)
    // gives a lotSide of (-60, 0, 30) and a lotMiddle of (-40, 0, 30).
    const Vec3 lotSide{hotel.carPark.min.x, 0.0f, hotel.carPark.Center().y};
    const Vec3 lotMiddle{hotel.carPark.Center().x, 0.0f, lotSide.z};

    BlendListCamera& opening = AddList(root, "Opening");
    // The first shot has no blend and is simply cut to. The next two close in on the car, from 36
    // units away along z to 10 and then 7, with blends of 2.6 and 1.0 seconds.
    AddShot(opening, "Facade", car + Vec3(7, 6, -36), car + Vec3(0, 11, 14), 0.0f);
    AddShot(opening, "Canopy", car + Vec3(4, 2, -10), car + Vec3(0, 1.5f, 3), 2.6f);
    // The blender gets the list's last shot as well as the list, so a shot added to the end has to
    // take over this assignment.
    blender.onStartCamera = AddShot(opening, "GuestCar", car + Vec3(4, 1.7f, -7), car + Vec3(0, 1.2f, 3), 1.0f);
    blender.onStart = opening;

    // The ride comes in high over the car park's side and sinks to 2.2 above the car's position.
    // Its first point hangs on the car park and the other three on the car, so moving only one of
    // them in the layout bends the path.
    blender.dollyCameraFromCar =
        AddDolly(root, "FromCar",
                 {lotSide + Vec3(-8, 17, 0), car + Vec3(-52, 16, 30), car + Vec3(-30, 4, 1), car + Vec3(-9, 2.2f, 0)},
                 {8.0f, 90.0f, 0.0f});
    // A short curve around the car, from 13 units to its side to 10.5 in front of it along z. The
    // starting yaw of 265 degrees looks back towards the car, almost opposite to the 90 of the
    // other ride.
    blender.dollyCameraToCar = AddDolly(
        root, "ToCar",
        {car + Vec3(13, 2.6f, 1), car + Vec3(5, 2.5f, 6.5f), car + Vec3(2.6f, 2.4f, 9), car + Vec3(0.5f, 2.4f, 10.5f)},
        {6.0f, 265.0f, 0.0f});

    BlendListCamera& wayBack = AddList(root, "WayBack");
    AddShot(wayBack, "CarPark", lotMiddle + Vec3(-14, 16, 26), door, 0.0f);
    // The aim is 1.6 above the door's position and the camera 2.4 above it, so the shot looks
    // slightly down.
    blender.onParkingCamera = AddShot(wayBack, "StaffDoor", door + Vec3(3, 2.4f, 10), door + kUp * 1.6f, 2.4f);
    blender.onParking = wayBack;
    return blender;
}
