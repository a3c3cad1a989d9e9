#pragma once

#include "engine/scene/component.hpp"

/// The sounds that missions, levels and props ask for.
class SoundsManager final : public Component {
public:
    static inline Event<> OnWinSound;
    static inline Event<> OnLoseSound;
    static inline Event<> OnFinishTask;  ///< A mission step is done.
    static inline Event<> OnHotelEnter;
    static inline Event<> OnWalking;
    static inline Event<> StopWalingSound;
    static inline Event<> OnDestructibleLamp;
    static inline Event<> OnDestructibleSign;
};
