/*
 * Runs the bookkeeping around an unplanned chase, driven by the static events of the chase
 * controllers. A start stores the definition and moves the state to InEncounter; a win or a loss
 * settles the rewards, announces the result and starts a countdown. The countdown's end, the
 * resume button or a replay of free roaming then leads to HandleOnResume, which opens the state
 * again and forgets the definition. The stored definition is what ties these steps together:
 * results that arrive without one are ignored.
 */
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"

#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/definitions/encounter_data_type_base.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controller_base.hpp"
#include "game/encounters/encounter_results.hpp"
#include "game/modes/modes.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/ui/hud/game_play_button.hpp"

namespace {

using encounters::ResetMultiplier;

}  // namespace

void DynamicEncounterControllersManager::OnEnable() {
    using Self = DynamicEncounterControllersManager;
    Listen(DynamicEncounterControllerBase::OnDynamicnEncounterStarts, &Self::HandleOnAccept);
    Listen(DynamicEncounterControllerBase::OnDynamicEncounterWins, &Self::TestHandleHittingGoal);
    Listen(DynamicEncounterControllerBase::OnDynamicEncounterLose, &Self::TestHandleFail);
    Listen(GamePlayButton::OnButtonClicked, &Self::HandleGamePlayButtonAction);
    // A replay of free roaming ends a chase as its resume would.
    Listen(FreeRoamingMode::OnModeReset, [this] {
        if (currentEncounterDataTypeBase) HandleOnResume();
    });
}

void DynamicEncounterControllersManager::HandleGamePlayButtonAction(GamePlayUIAction action) {
    if (action == GamePlayUIAction::ResumeEncounter) HandleOnResume();
}

// Setting the state it already has raises nothing, so listeners hear real changes only. A chase
// that begins in free play raises (InEncounter, OpenForEncounter), on which
// EncounterControllersManager closes its panels.
void DynamicEncounterControllersManager::SetCurrentPlayerEncounterState(EncounterState state) {
    if (state == _DynamicEncounterState) return;
    _DynamicoldState = _DynamicEncounterState;
    _DynamicEncounterState = state;
    EncounterStateChanged.Raise(state, _DynamicoldState);
}

void DynamicEncounterControllersManager::HandleOnAccept(Ref<EncounterDataTypeBase> definition) {
    // Stored before the events below, so a listener that reads the current definition finds the
    // new chase.
    currentEncounterDataTypeBase = definition;
    OnHideEncounterItemsMap.Raise();
    SetCurrentPlayerEncounterState(EncounterState::InEncounter);
    ResetMultiplier();
}

void DynamicEncounterControllersManager::TestHandleHittingGoal(Ref<EncounterDataTypeBase> definition) {
    // HandlingWinningAfterAd dereferences the current definition, so a win without a chase has to
    // stop here.
    if (!currentEncounterDataTypeBase) return;
    (void)definition;
    isEncounterFinished = true;
    Time::SetScale(0.0f);
    Time::SetScale(1.0f);
    HandlingWinningAfterAd();
    DelayedAdsAfterSomeTime(0.35f);
}

void DynamicEncounterControllersManager::HandlingWinningAfterAd() {
    EncounterDataTypeBase& d = *currentEncounterDataTypeBase;
    // Marked before the save below, so the record handed over already counts as finished.
    d.isItFinished = true;
    SaveDataManager::SaveData().SaveEncounterData(d);
    // Fractions are dropped once, here, and the same whole numbers go to the score, the pay and
    // the events: a reward of 149.9 pays and shows 149.
    const int coins = TruncateToInt(d.rewardCoins);
    const int rep = TruncateToInt(d.rewardRepPoints);
    ScoreSystem* score = ScoreSystem::Instance().Get();
    if (score) score->currentCoinsReward = coins;
    // The only credit of the coins, as for the planned encounters.
    PlayerDataManager::AddResources(PlayerResourcesName::Coins, coins);
    if (score) score->currentRepReward = rep;
    rewardRep = static_cast<float>(rep);
    rewardCoins = static_cast<float>(coins);
    OnSetRep.Raise(rep);
    OnSetCoins.Raise(coins);
    StartEndResultTimer();
    Time::SetScale(1.0f);
    OnDynamicEncounterSuccess.Raise(currentEncounterDataTypeBase);
}

void DynamicEncounterControllersManager::TestHandleFail(Ref<EncounterDataTypeBase> /*definition*/) {
    if (!currentEncounterDataTypeBase) return;
    isEncounterFinished = false;
    Time::SetScale(0.0f);
    Time::SetScale(1.0f);
    HandleFailAfterAds();
    DelayedAdsAfterSomeTime(0.35f);
}

void DynamicEncounterControllersManager::HandleFail() {
    // Raised ahead of the check in TestHandleFail, so it goes out even when no chase runs.
    OnEncounterFinished.Raise();
    TestHandleFail(currentEncounterDataTypeBase);
}

void DynamicEncounterControllersManager::HandleFailAfterAds() {
    if (const Ref<ScoreSystem> score = ScoreSystem::Instance()) {
        score->currentCoinsReward = 0;
        score->currentRepReward = 0;
    }
    // Clears the amounts of an earlier win, which would otherwise stand beside this loss.
    rewardRep = rewardCoins = 0.0f;
    OnSetRep.Raise(0);
    OnSetCoins.Raise(0);
    OnDynamicEncounterFail.Raise(currentEncounterDataTypeBase);
    Time::SetScale(1.0f);
    StartEndResultTimer();
}

void DynamicEncounterControllersManager::StartEndResultTimer() {
    // Refills the time as well as setting the flag, so each result gets the full
    // timerForEndResult, 5 seconds by default.
    startTimer = true;
    m_TimerForEndResult = timerForEndResult;
}

void DynamicEncounterControllersManager::DelayedAdsAfterSomeTime(float seconds) {
    encounters::AskForInterstitial(*this, seconds);
}

void DynamicEncounterControllersManager::Update() {
    if (encounters::EndResultTimerRunsOut(startTimer, m_TimerForEndResult, timerForEndResult)) HandleOnResume();
}

// Also runs without a chase: the events still go out, the resume event with an empty definition,
// while the state change raises nothing because the state is open already.
void DynamicEncounterControllersManager::HandleOnResume() {
    ResetMultiplier();
    OnShowEncounterItemsMap.Raise();
    Time::SetScale(1.0f);
    OnDynamicEncounterResume.Raise(currentEncounterDataTypeBase);
    SetCurrentPlayerEncounterState(EncounterState::OpenForEncounter);
    startTimer = false;
    // Cleared after the resume event, whose listeners still receive the chase that ends.
    currentEncounterDataTypeBase = nullptr;
    m_TimerForEndResult = timerForEndResult;
}
