#pragma once

#include "engine/physics/physics.hpp"
#include "game/traffic/drivers/bot_driver.hpp"

/// The eyes of a bot that shares the road: four fans of rays, and the overtaking that rests on them. A driver inherits
/// it beside its BotDriver, and says what a hit in front means to it. The fans brake, but never steer.
class RayFans {
public:
    bool useRaycasts = true;          ///< Off while backing up.
    float frontRaycastLength = 3.0f;  ///< Metres, as are the next three.
    float rearRaycastLength = 3.0f;
    float LefRightRaycastLength = 3.0f;
    float rayCastOffsett = 0.0f;      ///< From the middle of the car to where the side fans begin.
    float frontraycastAngle = 30.0f;  ///< Degrees to either side; the rear fan has a third of it.
    float frontFanTurn = 0.0f;        ///< Degrees that the front fan is turned to the right of the nose.
    float rightRaycastAngle = 30.0f;  ///< Degrees across each side fan.
    LayerMask obstacleLayers = LayerMask::All();

    float rayVelocity = 0.0f;         ///< The braking that the front fan asks for.
    float rayDistance = 0.0f;         ///< How near its last hit was: 1 at the axle, 0 at the ray's end.
    bool keepLeft = false;            ///< A rival is on the right.
    bool cantTakeOver = false;        ///< Something is on the left.
    float takeOverTimer = kInfinity;  ///< Seconds since a rival was in the way.

    float carSpeed = 0.0f;  ///< km/h: the limit in its own lane, as are the next two.
    float normalCarSpeed = 0.0f;
    float overTakeSpeed = 0.0f;
    bool switchLane = false;  ///< It is overtaking.

    void FixedRayCastsHandler();
    void LaneSwitchHandler();
    void TakeOver();
    void BackToYourLane();

protected:
    enum class Fan { GoOn, Stop };

    explicit RayFans(BotDriver* owner) : driver(*owner) {}
    virtual ~RayFans() = default;

    /// `rayDistance` is that of this hit.
    virtual Fan OnFrontHit(const RaycastHit& hit) = 0;
    virtual void OnLeftHit(const RaycastHit&) {}
    /// Whether it is something to overtake: by default, any vehicle.
    virtual bool IsRival(const RaycastHit& hit) const;
    virtual void FrontFixedRaycasts();

    /// A front fan of those angles, in degrees.
    void CastAhead(std::span<const float> angles, Triggers triggers);
    /// A third of the front fan's width, to either side.
    std::array<float, 2> NarrowAngles() const;
    /// Takes the driver's present limit as the normal one, and overtakes 40 % faster.
    void AdoptSpeeds();
    /// The driver's stuck check, with the fans off while it backs up.
    void CheckResetBlind(bool mayCount);

private:
    void RightFixedRaycasts();
    void LeftFixedRaycasts();
    void RearFixedRaycasts();
    std::array<float, 3> SideAngles() const;
    /// Origin and axis are in the car's own space. The car itself is never hit.
    std::optional<RaycastHit> Cast(const Vec3& origin, const Vec3& axis, float angle, float length,
                                   Triggers triggers = Triggers::Hit) const;

    BotDriver& driver;
};
