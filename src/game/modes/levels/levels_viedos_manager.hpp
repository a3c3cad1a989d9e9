#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// A short drawn clip that shows how a level is played. It loops while it is shown.
class TutorialClipPlayer : public Component {
public:
    /// Unknown names play nothing.
    virtual void Play(const std::string& clip) = 0;
    virtual void Stop() = 0;
};

/// Shows the level's tutorial clip, a moment after the level has been set up, until the player closes it.
class LevelsViedosManager final : public ComponentSingleton<LevelsViedosManager> {
public:
    static constexpr float kShowAfter = 1.5f;  ///< Seconds.

    Ref<Transform> tutoVideo;  ///< The view, which holds its close button.
    Ref<TutorialClipPlayer> videoPlayer;
    std::string curruntLevelVideo;
    int curruntLevelIndex = 0;
    bool disable = false;  ///< Never shows a clip.

    void SetTutoCanves(bool show, int level);
    void Close();
    /// The level's clock waits while it shows.
    bool IsShowing() const { return tutoVideo && tutoVideo->Owner().IsActive(); }

private:
    void HandleEnableing();
    void ShowView(bool show) const;
};
