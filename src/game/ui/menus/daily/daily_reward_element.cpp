/*
 * Shows one reward and claims it on a press. SetUp() binds the reward and keeps a copy of its
 * state; a press raises OnClaim, and the state read back afterwards tells whether the claim went
 * through. Success plays the mark, whose callback has the panel controller refresh the rewards,
 * while any other result is reported to that controller.
 */
#include "game/ui/menus/daily/daily_reward_element.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/core/text.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/progression/daily/daily_reward.hpp"
#include "game/ui/framework/navigation/main_menu_buttons.hpp"
#include "game/ui/menus/daily/daily_reward_panel_controller.hpp"
#include "game/ui/menus/rewards/claim_mark.hpp"

namespace {

/// The words under a day's picture: its amount, the car's name, or what a kit part is.
std::string ShownAmount(const DailyRewardBase& reward) {
    // The kinds are tested before the amount, so a car or a kit part does not show a number. A car
    // reward without a car gives an empty text.
    if (const auto* car = dynamic_cast<const CarsDailyRewards*>(&reward)) {
        return car->giftedCar ? ToUpper(car->giftedCar->carName) : std::string();
    }
    if (dynamic_cast<const CarPartsDailyRewards*>(&reward) != nullptr) return "KIT PART";
    const float value = reward.GetRewardValue();
    return value > 0.0f ? ToText(value) : std::string();
}

}  // namespace

void DailyRewardElement::OnEnable() {
    Listen(MainMenuButton::OnButtonClicked, &DailyRewardElement::OnClick);
    // A label found among the children replaces the assigned one; if there is none, the assigned
    // one stays.
    if (const Ref<Label> first = Owner().GetInChildren<Label>()) text = first;
}

void DailyRewardElement::Start() {
    // The reward comes from SetUp(), so a cell that has none yet keeps the pictures it has.
    if (!currentRewardData) return;
    lockedImage->name = currentRewardData->lockedImage;
    readyImage->name = currentRewardData->collctedImage;
}

void DailyRewardElement::SetUp(int day, DailyRewardBase& reward) {
    id = day;
    const std::string caption = "DAY " + std::to_string(day);
    Owner().name = "Day" + std::to_string(day);  // What a tester taps.
    if (text) text->text = caption;
    if (text1) text1->text = caption;
    currentRewardData = &reward;
    state = reward.GetState();
    if (amount) amount->text = ShownAmount(reward);
    ShowState();
}

void DailyRewardElement::ShowState() {
    // Locked leaves the objects as they stand, and ready does not hide the claimed mark. The
    // method therefore carries a cell forward from its locked look, but not back to it.
    switch (state) {
        case DailyRewardState::Collected:
            ready->SetActive(true);
            claim->SetActive(true);
            locked->SetActive(false);
            break;
        case DailyRewardState::ready:
            ready->SetActive(true);
            locked->SetActive(false);
            break;
        case DailyRewardState::locked: break;
    }
}

void DailyRewardElement::OnClick(const MainMenuUIAction& action) {
    if (action == MainMenuUIAction::DailyRewardButton) HandleRewardButtonClick();
}

void DailyRewardElement::HandleRewardButtonClick() {
    // The reward itself is asked, because the cell's copy of the state may be behind. This also
    // turns away a second press after the reward has been collected.
    if (!currentRewardData || currentRewardData->GetState() != DailyRewardState::ready) return;
    // The state is read again right after this, so a listener must have settled the claim by the
    // time Raise() returns.
    OnClaim.Raise(*currentRewardData);
    state = currentRewardData->GetState();
    // A refused payment leaves the day ready: no mark and no reveal, and a collect chain moves on to the next day.
    if (state != DailyRewardState::Collected) {
        DailyRewardPanelController::Instance()->ClaimWentWrong();
        return;
    }
    OnDailyRewardButtonClicked.Raise();
    Claim();
}

void DailyRewardElement::Claim() {
    locked->SetActive(false);
    ready->SetActive(true);
    claim->SetActive(true);
    PopClaimMark(*this, *claim, [] { DailyRewardPanelController::Instance()->RefrechRewards(); });
}

void DailyRewardElement::RefrechPanel() {
    // Only the copy is renewed; the objects on screen change when ShowState() or Claim() runs.
    if (currentRewardData) state = currentRewardData->GetState();
}
