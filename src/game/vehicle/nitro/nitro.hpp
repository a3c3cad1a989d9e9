#pragma once

#include "engine/scene/component.hpp"

class CarController;
class NitroDataScriptable;

/// The nitro tank of a player's car, which stunts fill. The car boosts only while it is driven forwards.
/// The events and the forced throttle follow the button down to an empty tank, a little past the end of the real boost.
class Nitro final : public Component {
public:
    static inline Event<> onNitroStart;  ///< In every frame of a boost.
    static inline Event<> onNitroStop;   ///< Once, when it ends.
    static inline Event<> whenNitroMoreThanHalf;
    static inline Event<> whenNitroLessThanHalf;

    Ref<NitroDataScriptable> nitroDataScriptable;  ///< That of the car's CarInfo, from its creation on.
    float nos = 0.0f;                              ///< What is in the tank. The last frame of a boost may overdraw it.

    void FillNOS(float score);
    /// Reports it when the level has crossed the half mark.
    void NitroHalfed();

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    Ref<CarController> rCC_CarControllerV3;
    float fillingPercentage = 0.0f;  ///< Gained for each point.
    float tick = 0.0f;               ///< Used in a second.
    bool wasInNitro = false;
    bool moreThanHalf = false;
};
