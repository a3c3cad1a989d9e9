#pragma once

#include "game/core/singletons/component_singleton.hpp"

class BlendListCamera;
class Camera;
class VirtualCamera;

/// Runs the virtual camera on its object along its path of four points, a frame at a time.
class DollyCameraMover final : public Component {
public:
    Ref<VirtualCamera> currentCamera;
    Vec3 startAngles;  ///< From these it turns to face east when leaving the car, and south when coming to it.

    /// The car is at the path's last point. Each of these puts the camera where the move of that name begins,
    void PrepareFromCar() const;
    void PrepareToCar() const;
    /// and these take it one frame further.
    void MoveFromCar() const;
    void MoveToCar() const;

private:
    void EaseTowards(const Vec3& angles, float fieldOfView) const;
};

/// Plays the three cut-scenes that explain a valet's job, each until it has been seen once: a look around as the level
/// opens, the way to the car park, and the way back to the hotel. The last two end with their mission step at the
/// latest, and the first two as soon as the player drives a car off: the player never steers a car out of the shot.
class CameraBlender final : public ComponentSingleton<CameraBlender> {
public:
    /// True in every frame of a sequence, and false once at its end.
    static inline Event<bool> IsCamerasMoving;
    /// The reverse, for the opening only.
    static inline Event<bool> ShowPlayerUI;

    Ref<Camera> cinema;
    Ref<SceneObject> camerasExplainPanel;  ///< Shown exactly while `cinema` is on.

    // Each of these four is on an object of its own, which is active while it films.
    Ref<DollyCameraMover> dollyCameraFromCar;
    Ref<DollyCameraMover> dollyCameraToCar;
    Ref<BlendListCamera> onStart;
    Ref<BlendListCamera> onParking;
    /// The child of each list at which the hold begins.
    Ref<VirtualCamera> onStartCamera;
    Ref<VirtualCamera> onParkingCamera;

    bool cameraSceneStarted = false;  ///< While a sequence runs.

    /// Arms the sequences for the current level, or disarms them; it may be called more than once.
    void StartBlending();

private:
    enum class Sequence { None, Opening, GetInCar, Parking };

    void OnEnable() override;
    void OnDisable() override { Cut(); }
    void Update() override;

    void HandleGettingInCar();
    void HandleGoingBack();

    /// Makes it the running one for this frame, and finishes any other.
    void Show(Sequence sequence);
    void PlayList(BlendListCamera& list, const VirtualCamera& lastCamera);
    /// The running sequence counts as seen.
    void Finish();
    /// Back to the game's own camera.
    void Cut();

    Sequence running = Sequence::None;
    int64_t lastShownFrame = 0;
    bool isArmed = false;
    bool startTheBlending = false;  ///< The opening is due.
    bool onGetInCarFinished = false;
    bool OnParkingFinished = false;
    float timerToSwitch = 1.0f;  ///< Game seconds left of a hold, or of the move from the car.
    float timerForDolly = 6.0f;  ///< Game seconds left of the move to the car.
};
