/*
 * Drives two families of counting labels. The balance counters keep the last balance they read in
 * `remembered`, and count from there to a fresh reading or past it by an announced amount. The
 * coin counters instead fix the coins held at the start when they open, and add each announced
 * payout to that base. Both set their start value before the slide begins.
 */
#include "game/ui/hud/player/currency_counters.hpp"

#include "engine/canvas/label.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/progression/score/score_system.hpp"
#include "game/ui/framework/effects/counting.hpp"
#include "game/ui/hud/results/encounter_reward_elements.hpp"
#include "game/ui/hud/results/valet_reward_elements.hpp"

namespace {

constexpr float kLongCountTime = 1.0f;  ///< Seconds.
constexpr float kShortCountTime = 0.5f;

int Coins() { return PlayerDataManager::GetResourcesValueByID(PlayerResourcesName::Coins); }

int CoinsAtStart() {
    const Ref<ScoreSystem> score = ScoreSystem::Instance();
    return score ? TruncateToInt(score->startedLevelScore) : Coins();
}

}  // namespace

void BalanceCounterElement::Open() {
    remembered = 0;
    UpdateText();
    SlideElement::Open();
}

void BalanceCounterElement::UpdateText() {
    // The old balance must be taken before RememberBalance overwrites it, or the count would have
    // no distance to cover.
    const int from = remembered;
    RememberBalance();
    CountLabel(valueText, from, remembered, kLongCountTime).Unscaled(clock == Clock::Real);
}

void BalanceCounterElement::AddToCash(int value) const {
    // Leaves `remembered` as it is, so a second call starts from the same balance unless
    // RememberBalance runs in between.
    CountLabel(valueText, remembered, remembered + value, kShortCountTime).Unscaled();
}

void BalanceCounterElement::TextFail() const { FlashShortage(valueText); }

void BalanceCounterElement::RememberBalance() { remembered = PlayerDataManager::GetResourcesValueByID(currency); }

void GamePlayStreetCreditUIElement::OnEnable() {
    Listen(EncounterControllersManager::OnAddingStreetCredits, [this](int value) {
        AddToCash(value);
        // Comes after the count, which needs the old balance as its start; the next one then
        // starts from the real balance.
        RememberBalance();
    });
}

void CoinsCounterElement::Open() {
    heading = 0;
    playerCurrentCash = CoinsAtStart();
    CountTo(playerCurrentCash);
    SlideElement::Open();
}

void CoinsCounterElement::UpdateText() { CountTo(CoinsAtStart()); }

// The base stays fixed, so payouts replace each other: from 500 coins, announcing 50 and then 120
// ends at 620, not 670. With 650 really held, it ends at 650.
void CoinsCounterElement::AddToCash(int value) { CountTo(std::max(playerCurrentCash + value, Coins())); }

void CoinsCounterElement::OnEnable() { Listen(EncounterCoinsElement::OnAddToCash, &CoinsCounterElement::AddToCash); }

// Coins are counted in whole ones, like every other balance, so that no fraction flickers past on the way and a large
// balance shows in full.
void CoinsCounterElement::CountTo(int target) {
    // The exchange hands over the previous target as the start, so consecutive counts join up even
    // if the earlier one was cut short.
    CountLabel(valueText, std::exchange(heading, target), target, kShortCountTime).Unscaled();
}

void GamePlayCoinsUIElement::HandleOnOpen() {
    // A payout of 0 still moves the figure up to the real balance when that exceeds the starting
    // coins.
    AddToCash(0);
    CoinsCounterElement::HandleOnOpen();
}

void GamePlayCoinsUIElement::OnEnable() {
    CoinsCounterElement::OnEnable();
    Listen(PlayerResourcesController::OnResourcesAdded, [this] {
        if (elementState == UIElementState::Open) AddToCash(0);
    });
}

void ValetCashUIELement::OnEnable() {
    Listen(ValetCoinsUIElement::OnAddToCash, &CoinsCounterElement::AddToCash);
    CoinsCounterElement::OnEnable();
}
