#pragma once

#include "kits/car/car_controller.hpp"

/// The hands and feet of every bot: its inputs, how they reach the car, and backing out when it is stuck.
/// It sits on the car's root. Speeds are km/h.
class BotDriver : public Component {
public:
    float maximumSpeed = 100.0f;
    bool smoothedSteer = true;

    Ref<CarController> carController;
    bool IsBotEunning = false;
    Vec3 orignalPos;

    // What it asks for in this step. The brake drives the car backwards while it is in reverse.
    float steerInput = 0.0f;
    float throttleInput = 0.0f;
    float brakeInput = 0.0f;
    float handbrakeInput = 0.0f;

    bool canRevarse = false;  ///< It may back up.
    float resetTime = 0.0f;   ///< Seconds that it has been stuck, interruptions aside.
    bool reversingNow = false;
    bool blockedBehind = false;    ///< Backing up, it has come to something that it must stop for.
    bool wasRvarse = false;        ///< From backing up until it steers normally again.
    float wasRevarseTimer = 0.0f;  ///< Seconds since it stopped backing up.
    /// Its stuck check goes by its speed along the car, so that one juddering against a post sideways counts as
    /// standing.
    bool standsWhileJuddering = false;

    /// Puts the car back at `orignalPos`.
    virtual void OnReset() { GetTransform().SetPosition(orignalPos); }

protected:
    friend class RayFans;

    /// Takes the car on its own object over.
    void TakeTheWheel();
    /// The guard of every physics step.
    bool HasControl();

    /// Full lock for a point 60 degrees or more to the side.
    float SteerTowards(const Vec3& point) const;
    /// Opens the throttle, lets go of the brakes and gives the car its limit.
    void BeginInputs();
    /// Lifts while the car is faster than `speed`, and brakes the harder the more it is over, in full at
    /// `brakingSpan` km/h over.
    void HoldTo(float speed, float brakingSpan);
    /// Ends a step's inputs: backs up, or holds with the handbrake at walking pace, and then steers clear.
    virtual void ShapeForBackingUp();
    void HoldAtWalkingPace();
    /// Runs the time after a back-up; true while it lasts.
    bool IsRecovering(float seconds);

    /// The stuck check; time is gathered only when `mayCount`, and all the while it backs up. True when it has just
    /// been cleared. It backs up slowly, looking behind as it goes.
    bool CheckReset(bool mayCount);
    void ForgetBeingStuck();
    /// Whether anything stands behind the car, across its width, within the room that it needs to stop.
    bool SeesSomethingBehind() const;

    void FeedRCC();
    /// Bots have far more grip than the player, which makes up for their simple driving.
    void HandleCarWheelsFriction();
};
