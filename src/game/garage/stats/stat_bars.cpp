#include "game/garage/stats/stat_bars.hpp"

#include "engine/canvas/graphic.hpp"
#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "game/garage/upgrades/game_play_store_manager.hpp"
#include "game/garage/upgrades/upgrade_button_ui_element.hpp"
#include "game/ui/framework/elements/garage_elements.hpp"
#include "game/ui/framework/navigation/main_menu_panel_handler.hpp"
#include "kits/tween/canvas_tweens.hpp"

namespace {

struct Range {
    float base;
    float max;
};

template <class Stat>
Range RangeOf(const CarUpgradesScriptableObjects& table) {
    if constexpr (std::is_same_v<Stat, CarSpeed>) return {table.carBaseSpeed, table.carMaxSpeed};
    if constexpr (std::is_same_v<Stat, CarAcceleration>) return {table.carBaseAcceleration, table.carMaxAcceleration};
    if constexpr (std::is_same_v<Stat, CarPower>) return {table.carBasePower, table.carMaxPower};
    if constexpr (std::is_same_v<Stat, CarHandling>) return {table.carBaseHandling, table.carMaxHandling};
}

/// The three events that every bar hears alike.
template <class Bar>
void ListenToGarage(Bar& bar, auto listen) {
    listen(GamePlayStoreManager::OnCarDataSet, &Bar::FillCurrentFillBar);
    listen(UpgradeButtonUIELement::OnButtonBuy, &Bar::FillCurrentFillBar);
    listen(UpgradeButtonUIELement::OnSelectShowPlaceHolder, &Bar::PlaceHolderFillBar);
    listen(UpgradeButtonUIELement::OnAfterBuy, &Bar::PlaceHolderFillBar);
    listen(MainMenu_PanelHandler::OnResetCarSelected, &Bar::RemovePlaceHolderFillBar);
    (void)bar;
}

}  // namespace

template <class Stat>
float SingleStatUI<Stat>::Normalised(int extraLevels) {
    const Ref<GamePlayStoreManager> store = GamePlayStoreManager::Instance();
    const Ref<MainMenu_UIGaragePanelHandler> carousel = MainMenu_UIGaragePanelHandler::Instance();
    if (!store || !store->curruntCarUpgrades || !carousel || !carousel->currentCarDataInSaveData) return 0.0f;
    CarUpgradesScriptableObjects& table = *store->curruntCarUpgrades;
    runningSum = table.Gain<Stat>(*carousel->currentCarDataInSaveData, extraLevels);
    const Range range = RangeOf<Stat>(table);
    return Clamp(range.base + runningSum, 0.0f, range.max) / Maximum();
}

template class SingleStatUI<CarSpeed>;
template class SingleStatUI<CarAcceleration>;
template class SingleStatUI<CarPower>;
template class SingleStatUI<CarHandling>;

void StatBarUIBase::OnEnable() {
    ListenToGarage(*this, [this](auto& event, auto method) { Listen(event, method); });
}

void StatBarUIBase::Start() {
    filledImages->fillAmount = 0.0f;
    placeHoldersImages->fillAmount = 0.0f;
}

void StatBarUIBase::FillCurrentFillBar() {
    fillAmount = Normalised(0);
    tween::Fill(filledImages, fillAmount, kFillTime);
}

void StatBarUIBase::PlaceHolderFillBar(UpgradeButtonUIELement& button, const std::string&) {
    if (button.upgradeTimes >= kMaxPartLevel) {
        placeHoldersImages->fillAmount = 0.0f;
        return;
    }
    fillAmount = Normalised(1);
    tween::Fill(placeHoldersImages, fillAmount, kPreviewTime);
}

void StatBarUIBase::RemovePlaceHolderFillBar() { placeHoldersImages->fillAmount = 0.0f; }

void MaxSpeedStatsUI::OnEnable() {
    StatBarUIBase::OnEnable();
    Listen(MaxSpeedCarMenuUIElement::OnOpenSpeed, &MaxSpeedStatsUI::FillCurrentFillBar);
}

void AccelerationStatsUI::OnEnable() {
    StatBarUIBase::OnEnable();
    Listen(AccelerationCarMenuUIElement::OnOpenAcceleration, &AccelerationStatsUI::FillCurrentFillBar);
}

void PowerStatsUI::OnEnable() {
    StatBarUIBase::OnEnable();
    Listen(PowerCarMenuUIElement::OnOpenPower, &PowerStatsUI::FillCurrentFillBar);
}

void HandlingStatsUI::OnEnable() {
    StatBarUIBase::OnEnable();
    Listen(HandlingCarMenuUIElement::OnOpenHandling, &HandlingStatsUI::FillCurrentFillBar);
}

void RatingStatsUI::OnEnable() {
    ListenToGarage(*this, [this](auto& event, auto method) { Listen(event, method); });
    Listen(MaxSpeedCarMenuUIElement::OnOpenSpeed, &RatingStatsUI::FillCurrentFillBar);
}

void RatingStatsUI::Start() {
    filledImages->fillAmount = 0.0f;
    placeHoldersImages->fillAmount = 0.0f;
}

void RatingStatsUI::FillCurrentFillBar() {
    fillAmount = 0.0f;
    CalculateAcceleration();
    CalculateHandling();
    CalculateSpeed();
    CalculatePower();
    tween::Fill(filledImages, fillAmount, StatBarUIBase::kFillTime);
}

void RatingStatsUI::PlaceHolderFillBar(UpgradeButtonUIELement& button, const std::string&) {
    holderFillAmount = 0.0f;
    if (button.upgradeTimes >= kMaxPartLevel) {
        placeHoldersImages->fillAmount = 0.0f;
    } else {
        PlaceHolderForSpeedStat();
        PlaceHolderForAcc();
        PlaceHolderForHandling();
        PlaceHolderForPower();
    }
    tween::Fill(placeHoldersImages, holderFillAmount, StatBarUIBase::kPreviewTime);
}

void RatingStatsUI::RemovePlaceHolderFillBar() { placeHoldersImages->fillAmount = 0.0f; }
