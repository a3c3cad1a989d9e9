#pragma once

#include "game/core/singletons/component_singleton.hpp"

class LevelsRewardScriptableObject;

/// Adds reputation during play, and raises the level when the points reach the next level's cap. The rewards of a
/// level are granted in the main menu, by the RewardManager.
class RepHandler final : public ComponentSingleton<RepHandler> {
public:
    static inline Event<const std::string&> OnLevelUp;  ///< Once for each level gained, with its number.

    float oldRepAtStartOfTheGame = 0.0f;  ///< The saved points when the scene began.
    float currentEarnedRep = 0.0f;        ///< Points taken in this scene.
    int currentRepLevel = 1;              ///< The level when the scene began.
    int oldRepLevel = 1;                  ///< The same, and moved on by the result's level element.
    int repToAddEverySec = 10;            ///< For each second of scoring.

    /// Points are dropped at the highest level.
    void HandleAddingRep(int value);

    /// The level table, which the game manager holds.
    static const LevelsRewardScriptableObject& Levels();

private:
    void OnEnable() override;
    void Start() override;
    void Update() override;
};
