/*
 * Counts currency labels towards the balances held by PlayerDataManager. The counts share
 * countedBalance: a recount starts from it and moves it to the new balance at once, before the
 * label has caught up. Top bar counters recount on purchases in their own currency and on reward
 * events, while lasting counters count from zero at every opening. Each count also calls OnCount,
 * by which the ticket counter chooses between its timer and its full caption.
 */
#include "game/ui/menus/top_bar/currency_counters.hpp"

#include "engine/canvas/label.hpp"
#include "game/core/resources/player_data_manager.hpp"
#include "game/core/resources/tickets_data.hpp"
#include "game/core/resources/tickets_handler.hpp"
#include "game/core/state/game_manager.hpp"
#include "game/garage/body_kit/body_customize_manager.hpp"
#include "game/garage/paint/car_paint_controller.hpp"
#include "game/garage/upgrades/game_play_store_manager.hpp"
#include "game/progression/daily/daily_reward_manager.hpp"
#include "game/progression/weekly/weekly_reward_manager.hpp"
#include "game/ui/framework/effects/counting.hpp"
#include "game/ui/menus/level_up/level_up_panel_handler.hpp"

namespace {

// Seconds.
constexpr float kCountTime = 1.0f;
constexpr float kAddTime = 0.5f;
constexpr float kSlowSlideTime = 1.0f;

}  // namespace

int MenuCurrencyCounter::Balance() const { return PlayerDataManager::GetResourcesValueByID(currency); }

void MenuCurrencyCounter::CountFromZero() {
    countedBalance = Balance();
    tween::Value(this, 0, countedBalance, kCountTime, [this](int shown) {
        // Only this count writes openValue; recounts leave it alone, and TopBarCounter::Open
        // relies on it to notice a changed balance.
        openValue = shown;
        valueText->text = std::to_string(shown);
    });
    OnCount();
}

Tween MenuCurrencyCounter::Recount() {
    // Takes the old balance as the start while storing the new one: after 500, a balance of 300
    // counts from 500 to 300, and the next count starts at 300.
    const int from = std::exchange(countedBalance, Balance());
    OnCount();
    return CountLabel(*valueText, from, countedBalance, kCountTime);
}

void MenuCurrencyCounter::TextFail() const { FlashShortage(*valueText); }

void MenuCurrencyCounter::AddToCash(int value) {
    // countedBalance stays as it is: with 500 counted, adding 200 shows 700, yet the next recount
    // starts from 500.
    CountLabel(*valueText, countedBalance, countedBalance + value, kAddTime).Unscaled();
    OnCount();
}

void TopBarCounter::OnEnable() {
    Listen(GamePlayStoreManager::OnBuySuccess, &TopBarCounter::HandlePurchase);
    Listen(GamePlayStoreManager::OnBuyFail, &TopBarCounter::HandleShortage);
    Listen(BodyCustomizeManager::OnSuccessfullyBuy, &TopBarCounter::HandlePurchase);
    Listen(BodyCustomizeManager::OnFailBuy, &TopBarCounter::HandleShortage);
    Listen(CarPaintController::OnSuccessfullyBuy, &TopBarCounter::HandlePurchase);
    Listen(CarPaintController::OnFailBuy, &TopBarCounter::HandleShortage);
    Listen(DailyRewardManager::onClaimRefresh, &TopBarCounter::RefreshText);
    Listen(WeeklyRewardManager::onClaimRefresh, &TopBarCounter::RefreshText);
    Listen(LevelUpPanelHandler::OnPanelClose, &TopBarCounter::RefreshText);
}

void TopBarCounter::Open() {
    MainMenu_ElementBase::Open();
    // After an opening count to 500 and a purchase that leaves 300, openValue is still 500, so the
    // next opening counts from 0 to 300.
    if (openValue != Balance()) {
        CountFromZero();
    } else if (openValue == 0) {
        // A balance of zero matches the initial openValue, so no count would ever write the label.
        valueText->text = "0";
    }
}

void TopBarCounter::HandlePurchase(PlayerResourcesName paidIn) {
    if (paidIn == currency) UpdateText();
}

void TopBarCounter::HandleShortage(PlayerResourcesName lacking) const {
    if (lacking == currency) TextFail();
}

void MainMenu_TicketUIElement::OnEnable() {
    // This override replaces the base's, so the purchase and reward events have to be subscribed
    // through it.
    TopBarCounter::OnEnable();
    Listen(TicketsHandler::OnGettingTicket, &MainMenu_TicketUIElement::UpdateTicketValue);
}

void MainMenu_TicketUIElement::Start() {
    // The check below compares countedBalance, which is still 0 if nothing has been counted.
    countedBalance = Balance();
    CheckerForTotalTickets();
}

void MainMenu_TicketUIElement::CheckerForTotalTickets() {
    const int maxTickets = TruncateToInt(TicketsHandler::Instance()->TicketsData->maxNumberOfTicketsCanGetDaily);
    // With a maximum of 5, the timer shows at 4 tickets and the full caption at 5 or more.
    startCounter = countedBalance < maxTickets;
    for (const Ref<Label>& part : {minsTimerText, mText, secsTimerText, sText}) part->Owner().SetActive(startCounter);
    fullText->Owner().SetActive(!startCounter);
}

void MainMenu_TicketUIElement::TimerCounterText() const {
    constexpr int kSixty = 60;
    if (!startCounter) return;
    const List<std::string>& numbers = GameManager::Instance()->number_String;
    // Clamped so that a span below zero cannot give a negative index. A span of 754.6 seconds
    // becomes 754, which picks entries 12 and 34; whole hours are dropped, so the list needs
    // entries 0 to 59.
    const auto seconds = static_cast<int64_t>(std::max(TicketsHandler::Instance()->timerSpan, 0.0));
    minsTimerText->text = numbers[static_cast<int>(seconds / kSixty % kSixty)];
    secsTimerText->text = numbers[static_cast<int>(seconds % kSixty)];
}

void MainMenu_TicketUIElement::AddTicketsTest() {
    TicketsHandler::Instance()->GiveTicket(1);
    UpdateText();
}

void MainMenu_TicketUIElement::RemoveTicketsTest() {
    TicketsHandler::Instance()->ConsumeTicket(1);
    UpdateText();
}

LastingCounter::LastingCounter(PlayerResourcesName shown) : MenuCurrencyCounter(shown) {
    durationToMove = kSlowSlideTime;
    opensUnscaled = true;
}

// Purchases are not followed here; a balance changed by one is picked up at the next opening.
void LastingCounter::OnEnable() { Listen(DailyRewardManager::onClaimRefresh, &LastingCounter::RefreshText); }

void LastingCounter::Open() {
    CountFromZero();
    SlideInThenReport();
}
