#pragma once

#include "game/core/singletons/component_singleton.hpp"

struct ResourcesDataCallBackSuccess;
struct ResourcesDataCallBackFail;

/// Turns stunts into score under a combo multiplier, and pays coins and reputation for every second of scoring. One
/// lives in each gameplay scene, built before the modes, so that it hears their events first.
///
/// The combo climbs a table of steps (x1.0, x1.1 ...). Each stunt is multiplied by the step in force and fills the
/// step; a full step moves up. When no stunt comes for `fallingTimerCashe` seconds, the step drains, and an empty one
/// ends the combo at x1.0. Score already earned stays earned.
class ScoreSystem final : public ComponentSingleton<ScoreSystem> {
public:
    // The combo.
    static inline Event<float> AddingScore;           ///< Its fill from 0 to 1, at each stunt; 1 at a step up.
    static inline Event<float> DecreasingFilling;     ///< Its fill from 0 to 1, while it drains.
    static inline Event<float, float> OnIndexChange;  ///< The second is the multiplier now in force.
    static inline Event<> OnPlayerFallingOff;         ///< It has ended.
    static inline Event<float> OnDynamicScoreChange;  ///< Its progress inside the step.

    // The level's score.
    static inline Event<float> OnCurrentScoreChange;  ///< The multiplied amount just added.
    static inline Event<> OnKillCurrentScore;

    // Sounds.
    static inline Event<int> OnAfterMultiplierScoreSound;  ///< A whole multiplier is reached: 2, 3 ...
    static inline Event<int> OnFloatMultiplierScoreSound;  ///< Any other step up: the tenth, 0 to 8.
    static inline Event<float> OnCurrentScoreSound;        ///< The level's score, at each stunt.
    static inline Event<> OnStopCurrentScoreSound;
    // Heard by the older sound layer, and raised by nobody.
    static inline Event<float> OnMultiplierScoreSound;
    static inline Event<float> OnDirftingScoringSound;

    // The run's total for each kind of stunt, from OnShowScores.
    static inline Event<float> OnFinishDountScore;
    static inline Event<float> OnFinishDriftScore;
    static inline Event<float> OnFinishPaintScore;
    static inline Event<float> OnFinishZigzagScore;
    static inline Event<float> OnFinishOverTakeScore;
    static inline Event<float> OnFinishCollectablesScore;
    static inline Event<float> OnFinishKissScore;
    static inline Event<float> OnFinishNearHitScore;

    float currentLevelScore = 0.0f;  ///< The multiplied score of this run.
    float startedLevelScore = 0.0f;  ///< The coins that the player had when scoring began.
    float parkLevelScore = 0.0f;
    float coinLevelScore = 0.0f;  ///< Coins paid for seconds of scoring in this run, as counted (14.5 for 14).
    float numberOfStars = 0.0f;   ///< Counted by the result's stars; only reset here.

    List<float> multiplierXToHit;  ///< The combo's score that ends each step.
    List<float> multiplierXValue;  ///< The multiplier of each step.
    int indexXMutltiplier = 0;     ///< Tenths since the last whole multiplier, for the step-up sounds.
    int indexFullNumberMultiplier = 2;

    float dynamicScore = 0.0f;     ///< The multiplied score of the combo.
    float dynamicScoreX = 0.0f;    ///< Progress inside the step.
    float decreasingValue = 0.0f;  ///< While it drains: the share of the step that is left.
    float filling = 0.0f;
    int indexOfMultiplier = 0;
    float diff = 0.0f;  ///< The span of the step.
    float fallingTimer = 0.0f;
    float fallingTimerCashe = 3.0f;  ///< Seconds without a stunt before the combo drains.
    float fallingOffValue = 20.0f;   ///< The drain: this x 10 x (step + 1) points a second.
    bool startCounting = false;      ///< A combo is alive.

    // The raw score of each kind of stunt in this run; banked or not.
    float totalDountScore = 0.0f;
    float totalDirftScore = 0.0f;
    float totalPaintScore = 0.0f;
    float totalKissScore = 0.0f;
    float totalZigZagScore = 0.0f;
    float totalCollectablesScore = 0.0f;
    float totalOverTakeScore = 0.0f;
    float totalNearHitScore = 0.0f;

    float reputationScoreOnLevel = 0.0f;  ///< Reputation earned in this run, by stunts and encounters.
    int repEarnedFromEncounters = 0;
    int coinsEarnedFromEncounters = 0;
    bool stopCounting = false;         ///< Stunts reach only the totals: the game is covered or the level is over.
    float timeSec = 0.0f;              ///< Seconds of scoring not yet paid.
    float scoreToAddEverySec = 14.5f;  ///< Coins for each second of scoring; whole coins are paid.

    // The encounter that has just ended, as the encounter managers leave it.
    int currentCoinsReward = 0;
    int currentRepReward = 0;

    void AddToDynamicScore(float score);
    void AddToTotalDirftScore(float score) { totalDirftScore += score; }
    void AddToTotalDountScore(float score) { totalDountScore += score; }
    void AddToTotalKissScore(float score) { totalKissScore += score; }
    void AddToTotalPaintScore(float score) { totalPaintScore += score; }
    void AddToTotalOverTakeScore(float score) { totalOverTakeScore += score; }
    void AddToTotalNearHitScore(float score) { totalNearHitScore += score; }
    void AddToTotalZigZagScore(float score) { totalZigZagScore += score; }
    void AddToTotalCollectablesScore(float score) { totalCollectablesScore += score; }

    /// The combo back to x1.0, without ending it.
    void ResetMultiplier();
    /// A park score, 0 to 100, into the current level's record.
    void AddToScore(int score);
    void OnShowScores();
    void OnEndCalCulateScores();
    void OnPause();
    void OnResume() { stopCounting = false; }
    /// Counts the coins that an encounter's result shows as added. Its manager has paid the reward, and the doubling
    /// pays it once more, so this pays nothing, and counts at most the reward each time: the doubled count announces
    /// twice the reward, of which one half was counted already.
    void AddEncountersCoinsRewards(int coins);

    /// The step table in force: the long one of a scene's start, or the short one of a mode's start or reset.
    void SetUpFirstRun() { SetUp(kFirstRunSteps); }
    void OnStart() { SetUp(kModeSteps); }
    void OnReset();

    /// x1.0 until the first set-up has built the table.
    float CurrentMultiplier() const { return multiplierXValue.IsEmpty() ? 1.0f : multiplierXValue[indexOfMultiplier]; }

private:
    struct StepTable {
        int steps;
        float (*threshold)(int step, float multiplier);
    };
    static const StepTable kFirstRunSteps;
    static const StepTable kModeSteps;

    void OnEnable() override;
    void Start() override { SetUpFirstRun(); }
    void Update() override;

    void SetUp(const StepTable& table);
    float Span(int step) const;
    void FallingTimer();
    void MinusToDynamicScore();
    void PlayerFallingOff();
    void EndCombo();
    void PayScoringSecond();
    void OnAddingDriftCoinsSuccess(const ResourcesDataCallBackSuccess&) { coinLevelScore += scoreToAddEverySec; }
    void OnAddingDriftCoinsFail(const ResourcesDataCallBackFail&) {}
    void HandleEncounterReputation(int points);
};
