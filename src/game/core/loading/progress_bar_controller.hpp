#pragma once

#include "game/core/loading/progress_sources.hpp"
#include "game/core/singletons/component_singleton.hpp"

/// Shows the loading screen, and reports the mean of what it waits for until that reaches 1.
/// It belongs on an object that is always active.
class ProgressBarController final : public ComponentSingleton<ProgressBarController> {
public:
    using Source = std::shared_ptr<ProgressBarComponentBase>;

    static inline Event<> OnloadingCompleteAction;

    Ref<SceneObject> TitleLoadingScreen;
    Event<> OnLoadingComplete;       ///< The scene hides the screen on this.
    Event<float> OnProgressUpdated;  ///< NaN while there are no sources.

    void AddProgresses(const List<Source>& sources);
    /// Forgets the sources, so that the next bar starts empty.
    void ResetFlags();
    void Complete();
    float GetProgress() const;

private:
    void OnEnable() override { TitleLoadingScreen->SetActive(true); }
    void Update() override;

    List<Source> Progresses;
    float m_Progress = 0.0f;
    bool m_Completed = false;
};
