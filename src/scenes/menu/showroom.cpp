#include "scenes/menu/showroom.hpp"

#include "art/menu/showroom_set.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/screen.hpp"
#include "game/core/layers.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/garage/cars/car_info.hpp"
#include "game/garage/paint/paint_catalogue.hpp"
#include "game/ui/menus/home/main_menu_camera_handler.hpp"
#include "kits/camera_rig/camera_director.hpp"
#include "kits/tween/transform_tweens.hpp"
#include "scenes/cars/car_model.hpp"

namespace {

/// Widens the director's shot on a screen narrower than 16:9, so that the car keeps its share of the width.
class WidthKeeper final : public Component {
    void LateUpdate() override {
        constexpr float kDesignedAspect = 16.0f / 9.0f;
        Camera& camera = *Get<Camera>();
        const float widening = std::max(kDesignedAspect / screen::Aspect(), 1.0f);
        camera.fieldOfView = 2.0f * kRadToDeg * std::atan(std::tan(camera.fieldOfView / 2.0f * kDegToRad) * widening);
    }
};

/// Films the room from as far under the floor as the eye is above it, which is what the floor mirrors.
class FloorMirror final : public Component {
public:
    FloorMirror(Camera& watched, MaterialPtr mirroring) : eye(watched), floor(std::move(mirroring)) {}

private:
    void LateUpdate() override {
        constexpr Vec3 kFlip{1.0f, -1.0f, 1.0f};
        const Transform& from = eye.GetTransform();
        GetTransform().SetPose(from.Position() * kFlip, LookRotation(from.Forward() * kFlip));

        // Coarse on purpose: it is cheap, and it reads as the blur of polished stone.
        constexpr int kHeight = 216;
        Camera& camera = *Get<Camera>();
        const int width = std::max(RoundToInt(kHeight * screen::Aspect()), 1);
        if (!camera.targetTexture || camera.targetTexture->Width() != width) {
            camera.targetTexture = Texture::CreateTarget(width, kHeight);
        }
        camera.fieldOfView = eye.fieldOfView;
        art::SetFloorMirror(*floor, camera);
    }

    Camera& eye;
    MaterialPtr floor;
};

Camera& AddCamera(SceneObject& object) {
    auto& camera = object.Add<Camera>();
    camera.background = Camera::Background::Color;
    camera.backgroundColor = art::kShowroomDark;
    return camera;
}

VirtualCamera& AddShot(std::string name, const SceneObject& subject, Vec3 position, float aimHeight,
                       float fieldOfView) {
    SceneObject& object = SceneObject::Create(std::move(name));
    object.GetTransform().SetPosition(position);
    auto& shot = object.Add<VirtualCamera>();
    shot.lookAt = subject.GetTransform();
    shot.lookOffset = kUp * aimHeight;
    shot.fieldOfView = fieldOfView;
    return shot;
}

void AddScenery(SceneObject& parent, std::string name, const art::SetPiece& piece) {
    parent.AddChild(std::move(name)).Add<MeshRenderer>(piece.mesh, piece.materials).castShadows = false;
}

}  // namespace

Showroom BuildShowroom() {
    SceneObject& room = SceneObject::Create("Showroom");
    art::ShowroomLight().Apply(room.AddChild("KeyLight").Add<Light>());
    const art::SetPiece floor = art::ShowroomFloor();
    AddScenery(room, "Floor", floor);
    AddScenery(room, "Walls", art::ShowroomWalls());
    AddScenery(room, "Harbour", art::HarbourView());
    room.SetLayer(layers::kGround);
    room.Add<BoxCollider>(Vec3(20.0f, 1.0f, 20.0f), kUp * -0.5f);

    SceneObject& turntable = SceneObject::Create("Turntable");
    AddScenery(turntable, "Marks", art::TurntableMarks());
    // The garage's shot stands where its close-ups return to; its wide lens and low aim keep the car between the
    // arrows that change it and above its name.
    const Showroom showroom{turntable, AddShot("HomeCamera", turntable, {0.0f, 1.7f, -9.6f}, 0.22f, 30.0f),
                            AddShot("GarageCamera", turntable, {0.0f, 1.341f, -4.4f}, 0.3f, 70.0f)};

    auto& cameras = room.Add<MainMenuCameraHandler>();
    cameras.homeCamera = showroom.homeCamera;
    cameras.garageCamera = showroom.garageCamera;

    // These four follow one another within a frame.
    SceneObject& eye = SceneObject::Create("MainCamera");
    eye.tag = Camera::kMainTag;
    Camera& camera = AddCamera(eye);
    eye.Add<CameraDirector>().blendTime = 0.8f;
    eye.Add<WidthKeeper>();
    SceneObject& mirror = SceneObject::Create("FloorMirror");
    AddCamera(mirror).depth = -1.0f;
    mirror.Add<FloorMirror>(camera, floor.materials.front());
    return showroom;
}
