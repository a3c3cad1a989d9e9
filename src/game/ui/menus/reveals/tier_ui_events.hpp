#pragma once

#include "engine/scene/component.hpp"
#include "kits/tween/tween.hpp"

#include <array>

/// The cue frames of a reveal's animated object. Its clip plays each time the object is activated: the object swells
/// in from `startScale` and turns by `turn`, calls OnSoundEffect at `soundCue` and OnActionStart at `actionCue`.
class TierUiEvents final : public Component {
public:
    Event<> OnAction;             ///< The clip reached its action cue.
    Event<> OnSoundEffectAction;  ///< The clip reached its sound cue.

    float soundCue = 0.05f;   ///< Seconds into the clip.
    float actionCue = 0.45f;  ///< Seconds into the clip.
    float startScale = 0.4f;
    float turn = 0.0f;  ///< Degrees about the axis through the screen over the clip.
    /// Seconds over which it fades out after its action cue, through a UiGroup on its object; negative: it stays.
    float fadesAfterAction = -1.0f;

    // The cues, for the clip.
    void OnActionStart() { OnAction.Raise(); }
    void OnSoundEffect() { OnSoundEffectAction.Raise(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::array<Tween, 5> clip;
};
