/*
 * Carries a planned encounter through offer, acceptance, result and return to free play, turning
 * button presses and controller reports into events for the rest of the game. Entering a point
 * stores its definition, accepting moves the state to InEncounter, and a win or a loss settles the
 * rewards and starts a countdown to HandleOnResume. The state stays InEncounter while the result
 * shows, which is why a retry is still possible then. Nearly every step first checks the stored
 * definition, which resuming clears.
 */
#include "game/encounters/encounter_controllers_manager.hpp"

#include "game/core/resources/player_data_manager.hpp"
#include "game/core/resources/tickets_handler.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/encounters/controllers/encounter_controller_base.hpp"
#include "game/encounters/definitions/encounter_kinds.hpp"
#include "game/encounters/dynamic/dynamic_encounter_controllers_manager.hpp"
#include "game/encounters/encounter_results.hpp"
#include "game/encounters/points/encounter_interaction_point_base.hpp"
#include "game/modes/modes.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/progression/tiers/tier_handler.hpp"
#include "game/services/ads/max_ads_manager.hpp"
#include "game/ui/hud/game_play_button.hpp"
#include "game/ui/hud/game_play_ui_handler.hpp"

namespace {

using encounters::ResetMultiplier;

// The balance at the moment of the call, so callers that want the amount before a reward must ask
// before paying.
int Coins() { return PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins); }

}  // namespace

void EncounterControllersManager::OnEnable() {
    Listen(GamePlayButton::OnButtonClicked, &EncounterControllersManager::HandleGamePlayButtonAction);
    Listen(EncounterControllerBase::OnEncounterWins, &EncounterControllersManager::HandleHittingGoal);
    Listen(EncounterControllerBase::OnEncounterLose, &EncounterControllersManager::HandleFail);
    Listen(EncounterInteractionPointBase::OnEnter, &EncounterControllersManager::SetCurrentEncounterDataTypeBase);
    Listen(EncounterInteractionPointBase::OnExist, &EncounterControllersManager::HandleClosePanel);
    Listen(DynamicEncounterControllersManager::EncounterStateChanged,
           &EncounterControllersManager::HandleDynamicStateChanged);
    Listen(GamePlayUIHandler::OnFinishRewardedTicket, &EncounterControllersManager::StartEncounterWithRewardedTicket);
    // A replay of free roaming ends whatever encounter runs, as its resume would, so that nothing is left held.
    Listen(FreeRoamingMode::OnModeReset, &EncounterControllersManager::HandleOnResume);
}

// The dynamic manager hears the same button event and also acts on ResumeEncounter, so one press
// reaches both managers.
void EncounterControllersManager::HandleGamePlayButtonAction(GamePlayUIAction action) {
    switch (action) {
        case GamePlayUIAction::AcceptEncounter: HandleOnAccept(); break;
        case GamePlayUIAction::ResumeEncounter: HandleOnResume(); break;
        case GamePlayUIAction::RetryEncounter: HandleOnRetry(); break;
        default: break;
    }
}

void EncounterControllersManager::HandleDynamicStateChanged(EncounterState state, EncounterState /*old*/) {
    // Only the start of a chase matters here; its return to the open state changes nothing for
    // planned encounters.
    if (state == EncounterState::InEncounter) OnClosePanels.Raise();
}

void EncounterControllersManager::SetCurrentPlayerEncounterState(EncounterState state) {
    if (state == _EncounterState) return;
    _oldState = _EncounterState;
    _EncounterState = state;
    EncounterStateChanged.Raise(state, _oldState);
}

// Writes both states directly instead of going through SetCurrentPlayerEncounterState, which stays
// silent when nothing changes. Called while already open, this still raises (OpenForEncounter,
// OpenForEncounter), so listeners can reset themselves.
void EncounterControllersManager::ChangeEncounterState() {
    _EncounterState = _oldState = EncounterState::OpenForEncounter;
    EncounterStateChanged.Raise(EncounterState::OpenForEncounter, EncounterState::OpenForEncounter);
}

void EncounterControllersManager::SetCurrentEncounterDataTypeBase(Ref<EncounterDataTypeBase> definition,
                                                                  Ref<EncounterInteractionPointBase> point) {
    // Both fields are set before the event, so listeners can read the offer from the manager as
    // well as from the arguments. The point may be empty, the definition is what later steps
    // depend on.
    currentEncounterDataTypeBase = definition;
    currentEncounterPoint = point;
    OnEncounterEnterState.Raise(definition, point);
    if (PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Tickets) > 0) return;
    // A speed camera cannot be accepted, so there is nothing for which the player would need a
    // ticket.
    if (dynamic_cast<CameraEncounterDataType*>(definition.Get())) return;
    ShowAdPanel.Raise();
}

void EncounterControllersManager::TakeTickets() const {
    // Too few tickets take nothing, and the encounter starts all the same.
    if (!useTickets) return;
    if (const Ref<TicketsHandler> tickets = TicketsHandler::Instance()) tickets->ConsumeTicket(ticketsPerEncounter);
}

void EncounterControllersManager::HandleOnAccept() {
    // Nothing to accept: no point was entered, a speed camera has no accept, or one runs already. Going on would leave
    // the player in an encounter that no controller runs.
    const Ref<EncounterDataTypeBase> current = currentEncounterDataTypeBase;
    if (!current || dynamic_cast<CameraEncounterDataType*>(current.Get())) return;
    if (_EncounterState == EncounterState::InEncounter) return;
    TakeTickets();
    OnHideEncounterItemsMap.Raise();
    // Raised before the state changes: a listener that asks for the state during this event still
    // gets the old one. Code that needs InEncounter should listen to EncounterStateChanged, which
    // follows.
    OnEncounterAccept.Raise(current);
    SetCurrentPlayerEncounterState(EncounterState::InEncounter);
    OnCloseEveryPopButton.Raise();
    OnEncounterChangeSound.Raise();
    ResetMultiplier();
}

void EncounterControllersManager::StartEncounterWithRewardedTicket() {
    // The ad's ticket and its spending reach the disk together.
    const SaveBatch oneWrite;
    // Given first because HandleOnAccept spends it through TakeTickets: with no tickets and a
    // price of 1, the count goes from 0 to 1 and back to 0. If useTickets is off, or the accept is
    // turned down, the ticket stays with the player.
    if (const Ref<TicketsHandler> tickets = TicketsHandler::Instance()) tickets->GiveTicket(ticketsPerEncounter);
    HandleOnAccept();
}

void EncounterControllersManager::HandleOnRetry() {
    // Covers both a running encounter and one whose result is showing. The state is InEncounter
    // before and after, so a retry raises no EncounterStateChanged.
    if (!currentEncounterDataTypeBase || _EncounterState != EncounterState::InEncounter) return;
    TakeTickets();
    OnEncounterChangeSound.Raise();
    OnEncounterRetry.Raise(currentEncounterDataTypeBase);
    OnClosePlayerDataInfo.Raise();
    Time::SetScale(1.0f);
    ResetMultiplier();
    // Stops the countdown of the result being left; if it ran on, its end would resume free play
    // in the middle of the new attempt.
    startTimer = false;
    m_TimerForEndResult = timerForEndResult;
}

bool EncounterControllersManager::ShowsAdsAfter(const EncounterControllerBase& controller) const {
    // The list holds references to non-const controllers, so the const is cast away just to build
    // a value to look up. The controller is not changed.
    return !enncountersWithNoAds.Contains(
        Ref<EncounterControllerBase>(const_cast<EncounterControllerBase*>(&controller)));
}

void EncounterControllersManager::HandleHittingGoal(Ref<EncounterDataTypeBase> /*definition*/,
                                                    EncounterControllerBase& controller) {
    // The win is the current definition's, whatever the controller reports.
    if (!currentEncounterDataTypeBase) return;
    isEncounterFinished = true;
    // Only the request for an ad depends on the controller. The pay follows in the same call, so
    // it neither waits for the ad nor depends on its outcome.
    if (ShowsAdsAfter(controller)) DelayedAdsAfterSomeTime(0.5f);
    HandlingWinningAfterAd();
}

void EncounterControllersManager::HandlingWinningAfterAd() {
    // The pay, the finished mark and the tier's progress reach the disk in one write: a kill between them would let
    // the same encounter pay again.
    const SaveBatch oneWrite;
    Time::SetScale(1.0f);
    EncounterDataTypeBase& d = *currentEncounterDataTypeBase;
    SaveData& save = SaveDataManager::SaveData();
    save.SaveEncounterData(d);

    ScoreSystem* score = ScoreSystem::Instance().Get();
    const int coins = TruncateToInt(d.rewardCoins);
    const int rep = TruncateToInt(d.rewardRepPoints);
    if (score) {
        // Has to be read before AddResources, or the count-up would start from a balance that
        // already holds the reward. With 1000 coins and a reward of 250.7, the start is 1000, the
        // reward 250 and the new balance 1250.
        score->startedLevelScore = static_cast<float>(Coins());
        score->currentCoinsReward = coins;
        score->currentRepReward = rep;
    }
    // The only credit of the coins: the result's count-up only shows them.
    PlayerDataManager::AddResources(PlayerResourcesName::Coins, coins);
    const int credits = d.rewardStreetCredits;
    // The event is raised from the success callback, not straight after the call. The amount is
    // captured by value, so the callback does not rely on this function's locals.
    PlayerDataManager::AddResources(
        PlayerResourcesName::StreetCredits, credits,
        [credits](const ResourcesDataCallBackSuccess&) { OnAddingStreetCredits.Raise(credits); });
    rewardRep = static_cast<float>(rep);
    rewardCoins = static_cast<float>(coins);
    OnSetRep.Raise(rep);
    OnSetCoins.Raise(coins);

    // Set before the second save, so the stored record carries the mark, and before the success
    // events, so their listeners see the encounter as finished.
    d.isItFinished = true;
    save.SaveEncounterData(d);
    OnOpenPlayerDataInfo.Raise();
    OnEncounterSuccess.Raise(currentEncounterDataTypeBase);
    // Stored and paid by now: the tier can mark its challenge.
    if (const Ref<TierHandler> tiers = TierHandler::Instance()) {
        tiers->EncounterGamePlayManager_OnEncounterFinished(currentEncounterDataTypeBase);
    }
    OnEncounterWinWithType.Raise(currentEncounterDataTypeBase);
    SaveDataManager::Save();
    StartEndResultTimer();
}

void EncounterControllersManager::HandleFail(Ref<EncounterDataTypeBase> /*definition*/,
                                             EncounterControllerBase& controller) {
    // A loss reported after the resume finds no definition and is dropped, so it cannot start the
    // countdown again in free play.
    if (!currentEncounterDataTypeBase) return;
    isEncounterFinished = false;
    if (ShowsAdsAfter(controller)) DelayedAdsAfterSomeTime(0.5f);
    HandleFailAfterAds();
}

void EncounterControllersManager::HandleFailAfterAds() {
    Time::SetScale(1.0f);
    if (const Ref<ScoreSystem> score = ScoreSystem::Instance()) {
        // The balance is untouched by a loss and the rewards are zero, so a count-up from here
        // ends where it starts.
        score->startedLevelScore = static_cast<float>(Coins());
        score->currentCoinsReward = 0;
        score->currentRepReward = 0;
    }
    rewardRep = rewardCoins = 0.0f;
    OnSetRep.Raise(0);
    OnSetCoins.Raise(0);
    OnOpenPlayerDataInfo.Raise();
    OnEncounterFail.Raise(currentEncounterDataTypeBase);
    StartEndResultTimer();
}

void EncounterControllersManager::StartEndResultTimer() {
    // Every result begins with a full countdown, whatever an earlier one left over.
    startTimer = true;
    m_TimerForEndResult = timerForEndResult;
}

void EncounterControllersManager::DelayedAdsAfterSomeTime(float seconds) {
    encounters::AskForInterstitial(*this, seconds);
}

void EncounterControllersManager::Update() {
    // The helper works on the flag and the remaining time held here; when it reports the end, the
    // player goes back just as with the resume button.
    if (encounters::EndResultTimerRunsOut(startTimer, m_TimerForEndResult, timerForEndResult)) HandleOnResume();
}

void EncounterControllersManager::HandleOnResume() {
    // The resume button and a replay of free roaming can both arrive with no encounter stored.
    // Leaving here keeps them from raising resume events with an empty definition.
    if (!currentEncounterDataTypeBase) return;
    ResetMultiplier();
    OnShowEncounterItemsMap.Raise();
    OnClosePlayerDataInfo.Raise();
    Time::SetScale(1.0f);
    // Goes out while the state is still InEncounter and the definition still stored, so
    // controllers can tell what they are leaving. The state opens only afterwards.
    OnEncounterResume.Raise(currentEncounterDataTypeBase);
    SetCurrentPlayerEncounterState(EncounterState::OpenForEncounter);
    startTimer = false;
    m_TimerForEndResult = timerForEndResult;
    // From here on, late results are ignored and HandleOnAccept refuses until another point is
    // entered.
    currentEncounterDataTypeBase = nullptr;
    // Back in free play, a tier that is complete is announced again.
    if (const Ref<TierHandler> tiers = TierHandler::Instance()) tiers->CheckCurrentTierChallenges();
}

void EncounterControllersManager::DyanmicEncounterController() {
    if (!currentEncounterDataTypeBase) return;
    // Replaces the stored point with an empty one and raises the offer again, with the ad panel if
    // no tickets are left. During a running encounter the offer still goes out, but the accept
    // below does nothing.
    SetCurrentEncounterDataTypeBase(currentEncounterDataTypeBase, nullptr);
    HandleOnAccept();
}
