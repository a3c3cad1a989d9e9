#pragma once

#include "game/core/singletons/component_singleton.hpp"

class VideoPlayer;

/// Leads from the start of the process to the first scenes: the logo, the start-up queue, the preload, the load.
class BootManager final : public ComponentSingleton<BootManager> {
public:
    Ref<Transform> tarnwickLogoHolder;
    Ref<VideoPlayer> tarnwickLogoVideo;
    float shortestLogoTime = 1.0f;  ///< Seconds.
    float longestLogoTime = 5.0f;   ///< Seconds.

private:
    void OnCreate() override;
    void OnEnable() override;
    void Start() override { StartRoutine(ShowLogo()); }
    Routine ShowLogo();
    void HandleAllAskHasFinished();
    void HandleLoadingCoreScene();
};
