/*
 * Draws the cells of the weekly panel and turns a press into a claim. The set-up binds a cell to
 * its challenge and fills in captions, payout and look; after that the panel's events make it read
 * the challenge again. A press arrives through the shared button event or straight from the panel,
 * and a ready cell raises its class's claim events before it shows the claimed mark. `SetUp` has
 * to come before those events, since their handlers use `currentRewardData` without a null test.
 */
#include "game/ui/menus/weekly/weekly_reward_elements.hpp"

#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "engine/core/text.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/progression/weekly/weekly_challenge.hpp"
#include "game/progression/weekly/weekly_reward.hpp"
#include "game/ui/framework/navigation/main_menu_buttons.hpp"
#include "game/ui/menus/rewards/claim_mark.hpp"
#include "game/ui/menus/weekly/weekly_reward_panel_controller.hpp"
#include "kits/tween/canvas_tweens.hpp"

void WeeklyCellBase::OnEnable() {
    Listen(MainMenuButton::OnButtonClicked, &WeeklyCellBase::OnClick);
    Listen(WeeklyRewardPanelController::OnRefreshingPanels, &WeeklyCellBase::ReadyToClaim);
    // The first label found below the cell replaces the assigned one; with none found, the
    // assigned one stays.
    if (const Ref<Label> first = Owner().GetInChildren<Label>()) text = first;
}

void WeeklyCellBase::Start() {
    // Before the set-up there is no challenge to take pictures from. The locked picture is set
    // here alone, as the set-up writes only the ready one.
    if (!currentRewardData) return;
    lockedImage->name = currentRewardData->lockedImage;
    readyImage->name = currentRewardData->collctedImage;
}

void WeeklyCellBase::OnClick(const MainMenuUIAction& action) {
    if (action == MainMenuUIAction::WeeklyRewardButton) HandleRewardButtonClick();
}

void WeeklyCellBase::SetCaptions(const std::string& first, const std::string& second) {
    if (text) text->text = first;
    if (text1) text1->text = second;
}

namespace {

/// The picture and the words with which a cell shows what a reward pays.
std::pair<std::string, std::string> ShownAs(const WeeklyRewardBase& reward) {
    const std::string amount = ToText(reward.GetRewardValue());
    if (dynamic_cast<const WeeklyCashRewards*>(&reward)) return {"paid", amount};
    if (dynamic_cast<const WeeklyGemsRewards*>(&reward)) return {"diamond", amount};
    if (dynamic_cast<const WeeklyTicketsRewards*>(&reward)) return {"confirmation_number", amount};
    if (const auto* car = dynamic_cast<const WeeklyCarsRewards*>(&reward)) {
        return {"directions_car", car->giftedCar ? ToUpper(car->giftedCar->carName) : std::string()};
    }
    // Whatever matches no test above is shown as a kit part, so a new kind of reward needs its own
    // test.
    return {"build", "KIT PART"};
}

}  // namespace

void WeeklyCellBase::ShowPayout() {
    const auto& rewards = currentRewardData->weeklyReward;
    for (int i = 0; i < payout.Count(); ++i) {
        const PayoutSlot& slot = payout[i];
        // With three slots and two rewards the third slot is hidden, and an empty entry in the
        // list hides its slot too. Rewards beyond the last slot are not shown.
        const bool shown = i < rewards.Count() && rewards[i];
        slot.root->SetActive(shown);
        if (!shown) continue;
        auto [icon, words] = ShownAs(*rewards[i]);
        slot.icon->name = std::move(icon);
        slot.amount->text = std::move(words);
    }
}

// Locked and in-progress cells match neither branch and keep their objects as they stand.
void WeeklyCellBase::ShowState() {
    if (state == WeeklyChallengeState::claimed) {
        ready->SetActive(true);
        claim->SetActive(true);
        locked->SetActive(false);
    } else if (state == WeeklyChallengeState::ready) {
        ready->SetActive(true);
        locked->SetActive(false);
    }
}

void WeeklyCellBase::Claim() {
    locked->SetActive(false);
    ready->SetActive(true);
    claim->SetActive(true);
    PopClaimMark(*this, *claim, [] { WeeklyRewardPanelController::Instance()->RefrechRewards(); });
}

void WeeklyRewardElement::OnEnable() {
    // The override replaces the base's, so without this call the cell would hear neither presses
    // nor refreshes.
    WeeklyCellBase::OnEnable();
    Listen(WeeklyRewardPanelController::onLoadCheck, &WeeklyRewardElement::RefrechPanel);
}

void WeeklyRewardElement::SetUp(int number, WeeklyChallengesBase& challenge) {
    id = number;
    Owner().name = "Challenge" + std::to_string(number);  // What a tester taps.
    SetCaptions("CHALLENGE" + std::to_string(number), "CHALLENGE " + std::to_string(number));
    currentRewardData = &challenge;
    state = challenge.GetState();
    readyImage->name = challenge.collctedImage;
    ShowPayout();
    RefrechPanel();
    ShowState();
    // A challenge claimed earlier shows a full bar at once; only a fresh claim animates it.
    if (state == WeeklyChallengeState::claimed) completeBar->fillAmount = 1.0f;
}

void WeeklyRewardElement::RefrechPanel() {
    const WeeklyChallengesBase& challenge = *currentRewardData;
    const int goal = challenge.challengeCompleatValue;
    const int value = challenge.GetCurruntValue();
    switch (challenge.GetState()) {
        case WeeklyChallengeState::locked: progressionBar->fillAmount = 0.0f; break;
        case WeeklyChallengeState::inprogress:
            // The casts keep the fraction: 2 of 5 gives 0.4, where whole numbers would give 0.
            // Progress past the goal, say 7 of 5, is held at 1.0, while the line below still reads
            // 7/5.
            progressionBar->fillAmount = std::clamp(static_cast<float>(value) / static_cast<float>(goal), 0.0f, 1.0f);
            break;
        case WeeklyChallengeState::ready:
        case WeeklyChallengeState::claimed: progressionBar->fillAmount = 1.0f; break;
    }
    progressionText->text =
        challenge.win + " " + std::to_string(value) + "/" + std::to_string(goal) + " " + challenge.challengeName;
}

void WeeklyRewardElement::ReadyToClaim() {
    locked->SetActive(false);
    ready->SetActive(true);
    // `state` still holds what the set-up read, so the mark asks the challenge itself.
    claim->SetActive(currentRewardData->GetState() == WeeklyChallengeState::claimed);
}

void WeeklyRewardElement::HandleRewardButtonClick() {
    switch (currentRewardData->GetState()) {
        case WeeklyChallengeState::inprogress: RefrechPanel(); return;
        case WeeklyChallengeState::ready: break;
        case WeeklyChallengeState::locked:
        case WeeklyChallengeState::claimed: return;
    }
    OnClaim.Raise(*currentRewardData);
    OnWeeklyRewardButtonClicked.Raise();
    OnRefrechingChalnges.Raise();
    // Drawn after the events, so that the bar and the line take in what their handlers did to the
    // challenge.
    RefrechPanel();
    Claim();
}

void WeeklyRewardElement::Claim() {
    WeeklyCellBase::Claim();
    tween::Fill(completeBar, 1.0f, 1.5f);
}

void WeeklyPrizeElement::SetUp(int number, WeeklyChallengesBase& prize) {
    id = number;
    Owner().name = "Prize";  // What a tester taps.
    SetCaptions("PRIZE ", "PRIZE ");
    currentRewardData = &prize;
    state = prize.GetState();
    readyImage->name = prize.collctedImage;
    ShowPayout();
    ShowState();
}

void WeeklyPrizeElement::ReadyToClaim() {
    // A prize in another state keeps the look that the set-up or its claim gave it.
    if (currentRewardData->GetState() != WeeklyChallengeState::ready) return;
    locked->SetActive(false);
    ready->SetActive(true);
    claim->SetActive(false);
}

void WeeklyPrizeElement::HandleRewardButtonClick() {
    if (currentRewardData->GetState() != WeeklyChallengeState::ready) return;
    OnClaim.Raise(*currentRewardData);
    OnWeeklyRewardButtonClicked.Raise();
    // Read again after the events, since a handler may have changed the prize's state.
    state = currentRewardData->GetState();
    Claim();
}
