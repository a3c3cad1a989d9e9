#pragma once

#include "game/core/pause/pausable.hpp"
#include "game/traffic/drivers/bot_driver.hpp"

class IBotCars {
public:
    virtual SceneObject& GetSceneObject() const = 0;
    virtual Ref<CarController> GetCarController() const = 0;
    virtual void SetCarController(Ref<CarController> car) = 0;
    /// Hands the driver's inputs to the car.
    virtual void FeedingSysytem() = 0;
    /// Works the inputs out from the path.
    virtual void Navigate() = 0;

protected:
    virtual ~IBotCars() = default;
};

/// A driver that follows a path controller and freezes with the game. In each physics step it looks, navigates and
/// feeds the car. A subclass that overrides OnEnable or OnDisable calls this one first.
class BotControllerBase : public BotDriver, public IBotCars, public IAIVehiclePause {
public:
    SceneObject& GetSceneObject() const override { return Owner(); }
    Ref<CarController> GetCarController() const override { return carController; }
    void SetCarController(Ref<CarController> car) override { carController = car; }
    void FeedingSysytem() override { FeedRCC(); }
    void Navigate() override { Navigation(); }

    void Pause() override;
    void Resume() override;
    void PauseControls() override { Pause(); }
    void ResumeControls() override { Resume(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The rays and the stuck check.
    virtual void LookAround() = 0;
    /// Sets the inputs. False leaves the car unfed in this step.
    virtual bool Navigation() = 0;
    /// A moment after each enabling, when the car has surely been placed.
    virtual void FindPlaceOnPath() {}

private:
    /// What is put back in every frame of a pause.
    struct HeldState {
        Vec3 position;
        Quat rotation;
        Vec3 velocity;
        Vec3 angularVelocity;
        float speed = 0.0f;
        float handbrake = 0.0f;
        float reverse = 0.0f;
        DriverInputs inputs;
    };

    void PhysicsUpdate() final;
    void Update() final;
    Routine StartBotRunning();

    bool stopMoving = false;
    HeldState held;
};
