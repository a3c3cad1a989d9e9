#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Turns stunts into score, coins and reputation, under a combo multiplier.
class ScoreSystem final : public ComponentSingleton<ScoreSystem> {
public:
    // The combo.
    static inline Event<float> AddingScore;           ///< Its fill from 0 to 1, at each stunt.
    static inline Event<float> DecreasingFilling;     ///< Its fill from 0 to 1, while it drains.
    static inline Event<float, float> OnIndexChange;  ///< The multiplier has changed.
    static inline Event<> OnPlayerFallingOff;         ///< It has ended.
    static inline Event<float> OnDynamicScoreChange;  ///< Its running score.

    // The level's score.
    static inline Event<float> OnCurrentScoreChange;  ///< The multiplied amount just added.
    static inline Event<> OnKillCurrentScore;

    // Sounds.
    static inline Event<int> OnAfterMultiplierScoreSound;  ///< A whole multiplier is reached.
    static inline Event<int> OnFloatMultiplierScoreSound;  ///< Any other step up.
    static inline Event<float> OnCurrentScoreSound;
    static inline Event<> OnStopCurrentScoreSound;
    static inline Event<float> OnMultiplierScoreSound;
    static inline Event<float> OnDirftingScoringSound;

    // The run's total for each kind of stunt.
    static inline Event<float> OnFinishDountScore;
    static inline Event<float> OnFinishDriftScore;
    static inline Event<float> OnFinishPaintScore;
    static inline Event<float> OnFinishZigzagScore;
    static inline Event<float> OnFinishOverTakeScore;
    static inline Event<float> OnFinishCollectablesScore;
    static inline Event<float> OnFinishKissScore;
    static inline Event<float> OnFinishNearHitScore;

    float startedLevelScore = 0.0f;  ///< The coins that the player had when scoring began.
    float reputationScoreOnLevel = 0.0f;
};
