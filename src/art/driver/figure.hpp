#pragma once

#include "engine/scene/scene_object.hpp"

#include <array>

namespace art {

/// The joints of a figure that stands on its root and faces along z. At rest every limb hangs straight down.
struct Figure {
    // Metres.
    static constexpr float kThigh = 0.42f;
    static constexpr float kShin = 0.41f;
    static constexpr float kAnkleHeight = 0.08f;
    static constexpr float kLegHeight = kThigh + kShin + kAnkleHeight;
    static constexpr float kHipWidth = 0.088f;  ///< From the middle to each leg.
    static constexpr float kUpperArm = 0.27f;
    static constexpr float kToe = 0.17f;    ///< Ahead of the ankle.
    static constexpr float kHeel = -0.06f;  ///< The same.

    struct Side {
        float sign = 1.0f;  ///< Of x.
        Ref<Transform> thigh;
        Ref<Transform> shin;
        Ref<Transform> foot;
        Ref<Transform> upperArm;
        Ref<Transform> forearm;
    };

    Ref<Transform> hips;
    Ref<Transform> chest;
    Ref<Transform> head;
    std::array<Side, 2> sides;  ///< Left and right.
};

/// The valet, in a red jacket and a peaked cap, built below `root` and on its layer.
Figure BuildValet(SceneObject& root);

}  // namespace art
