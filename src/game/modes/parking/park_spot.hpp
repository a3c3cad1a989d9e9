#pragma once

#include "engine/scene/component.hpp"

/// One marked place, which judges how well its car stands in it.
class ParkSpot final : public Component {
public:
    static inline Event<bool> onParkStateChange;  ///< A parking was scored: whether it counts as parked.
    static inline Event<> ChangeToParked;         ///< In each physics step in which the spot's car stands well.
    static inline Event<> ChangeToNotParked;
    static inline Event<bool> ChangeDir;                    ///< Whether to hint that the car faces the wrong way.
    static inline Event<bool> isItDependsOnDiractionEvent;  ///< As a spot is enabled: whether it asks for a direction.
    static inline Event<> ChangeCar;                        ///< A timed parking has filled a spot, and more remain.
    static inline Event<bool> StartScaling;                 ///< True with ChangeToParked, false with ChangeToNotParked.
    static inline Event<float, float, bool> OnParkingTimer;  ///< Seconds gone, seconds needed, and whether it runs.
};
