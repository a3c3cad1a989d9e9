#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Plays the cut-scenes of the first valet levels.
class CameraBlender final : public ComponentSingleton<CameraBlender> {
public:
    bool cameraSceneStarted = false;  ///< While a sequence runs.
};
