/*
 * Shows one part's level, price and affordability on its garage button and writes a bought level
 * to the car's record. The common class does this work for all the parts; a concrete button
 * supplies only its part name, its price table and, for the stabilizers, another way to the
 * record. Tapping raises the selection event, on which the store asks the button for its price;
 * after payment the store calls back to raise and save the level. Levels are read from the record,
 * while upgradeTimes is the copy that the store and the checks compare with the maximum.
 */
#include "game/garage/upgrades/upgrade_button_ui_element.hpp"

#include "game/core/resources/player_data_manager.hpp"
#include "game/core/save/save_data_manager.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"
#include "game/garage/upgrades/car_upgrades.hpp"
#include "game/garage/upgrades/game_play_store_manager.hpp"

UpgradeButtonUIELement::UpgradeButtonUIELement() {
    opensUnscaled = false;
    closesUnscaled = false;
}

void UpgradeButtonUIELement::Start() {
    SlideElement::Start();
    HideAllPips();
}

void UpgradeButtonUIELement::HideAllPips() const {
    for (const Ref<SceneObject>& pip : filledUpgradeImages) pip->SetActive(false);
}

// Only switches pips on, so a caller that may show a lower level must hide them all first, as Open
// does. Level 3 lights pips 0, 1 and 2, and a level above the number of pips lights just those
// there are.
void UpgradeButtonUIELement::ShowPips(int level) const {
    for (int i = 0; i < std::min(level, filledUpgradeImages.Count()); ++i) filledUpgradeImages[i]->SetActive(true);
}

void UpgradeButtonUIELement::Open() {
    if (const Ref<GamePlayStoreManager> store = GamePlayStoreManager::Instance()) {
        const MethodKey check = MethodKey::Of(&UpgradeButtonUIELement::OnCheckUpgradeable);
        // Removing the handler first keeps a single subscription when the button is opened twice
        // without a close between.
        store->OnCheckUpgradeable.Unsubscribe(this, check);
        store->OnCheckUpgradeable.Subscribe(this, &UpgradeButtonUIELement::OnCheckUpgradeable);
    }
    if (upgradeTimes >= kMaxPartLevel) selectedFrames->SetActive(false);
    SlideElement::Open();
}

void UpgradeButtonUIELement::Close() {
    if (const Ref<GamePlayStoreManager> store = GamePlayStoreManager::Instance()) {
        // A closed button no longer takes part in the store's affordability checks until Open
        // subscribes it again.
        store->OnCheckUpgradeable.Unsubscribe(this, MethodKey::Of(&UpgradeButtonUIELement::OnCheckUpgradeable));
    }
    SlideElement::Close();
    selectedFrames->SetActive(false);
}

void UpgradeButtonUIELement::OpenSequance() {
    SlideIn().OnComplete([this] { OnOpenFinished.Raise(); });
    elementState = UIElementState::Open;
}

CarData* UpgradeButtonUIElementCommon::Record() const {
    const Ref<MainMenu_UIGaragePanelHandler> carousel = MainMenu_UIGaragePanelHandler::Instance();
    return carousel ? carousel->currentCarDataInSaveData.Get() : nullptr;
}

int UpgradeButtonUIElementCommon::Level() const {
    CarData* car = Record();
    return car != nullptr ? car->GetCarPartValue(PartName()) : 0;
}

// Reads the store's table and not the button's copy, because Open calls this before HandleOnOpen
// has taken that copy.
bool UpgradeButtonUIElementCommon::IsAffordable() const {
    const Ref<CarUpgradesScriptableObjects> table = GamePlayStoreManager::Instance()->curruntCarUpgrades;
    const int level = Level();
    // The maximum is tested before indexing, since a maxed part has no next entry. Entries count
    // from zero, so at level 2 entry 2 holds the price of the third level.
    if (!table || level >= kMaxPartLevel) return false;
    const float price = TableOf(*table).Levels()[level]->Price;
    return price <= static_cast<float>(PlayerDataManager::GetResourcesValueByID("Coins"));
}

void UpgradeButtonUIElementCommon::Open() {
    HideAllPips();
    const int level = Level();
    // Must be set before the base Open below, which reads it to decide whether to hide the
    // selection frame.
    upgradeTimes = level;
    if (level < kMaxPartLevel) {
        maxedUpgrade->SetActive(false);
        canUpgradeFrameIcon->SetActive(IsAffordable());
    } else {
        maxedUpgrade->SetActive(true);
    }
    ShowPips(level);
    UpgradeButtonUIELement::Open();
}

void UpgradeButtonUIElementCommon::HandleOnOpen() {
    GetCurruntcarData();
    OpenFinished();
}

void UpgradeButtonUIElementCommon::GetCurruntcarData() {
    // If the store has no table yet, the copy taken earlier is kept.
    if (const Ref<CarUpgradesScriptableObjects> table = GamePlayStoreManager::Instance()->curruntCarUpgrades) {
        curruntCarUpgrade = table;
    }
}

void UpgradeButtonUIElementCommon::Select() {
    // The store handles this before the lines below run: it resets the former selection, possibly
    // this same button, and asks for the price. Setting selected any earlier would let the store
    // undo it on a repeated tap.
    RaiseSelected();
    OnSelectShowPlaceHolder.Raise(*this, {});
    if (upgradeTimes < kMaxPartLevel && !selected) {
        maxedUpgrade->SetActive(false);
        canUpgradeFrameIcon->SetActive(IsAffordable());
    }
    // The store's check ran while selected was still false and may have shown this icon, so it is
    // hidden again here.
    canUpgradeFrameIcon->SetActive(false);
    selected = true;
    selectedFrames->SetActive(true);
}

// Gives 0 when there is no table or no further level to buy.
float UpgradeButtonUIElementCommon::GetPrice() {
    // A tap may come before the button has finished opening and taken its copy of the table.
    if (!curruntCarUpgrade) GetCurruntcarData();
    const int level = Level();
    if (!curruntCarUpgrade || level >= kMaxPartLevel) return 0.0f;
    return TableOf(*curruntCarUpgrade).Levels()[level]->Price;
}

void UpgradeButtonUIElementCommon::HandleOnBuy() {
    CarData& car = *Record();
    // The record is raised before the events, so their listeners already read the new level.
    // Saving comes last, once they have been told.
    car.IncreaseThisPart(PartName());
    OnBuy.Raise();
    OnButtonBuy.Raise();
    OnAfterBuy.Raise(*this, car.carName);
    maxedUpgrade->SetActive(Level() > kMaxPartLevel - 1);
    if (upgradeTimes < kMaxPartLevel && !selected) {
        maxedUpgrade->SetActive(false);
        canUpgradeFrameIcon->SetActive(IsAffordable());
    }
    SaveDataManager::Save();
}

void UpgradeButtonUIElementCommon::OnCheckUpgradeable() {
    // A maxed button keeps its icons as they are, having no next level to afford.
    if (upgradeTimes >= kMaxPartLevel) return;
    canUpgradeFrameIcon->SetActive(IsAffordable() && !selected);
}

// These bodies need the full definition of the car's table class, which the header only declares.
#define QUAYSTRIDE_TABLE_OF(ButtonClass, TableField) \
    CarPartTable& ButtonClass::TableOf(CarUpgradesScriptableObjects& table) const { return table.TableField; }

QUAYSTRIDE_TABLE_OF(TurbaineUpgradeButton, carTurbine)
QUAYSTRIDE_TABLE_OF(ChipTuniningUpgradeButton, carChipTuning)
QUAYSTRIDE_TABLE_OF(PistonsUpgradeButton, carPistions)
QUAYSTRIDE_TABLE_OF(ExhustUpgradeButton, carExhaust)
QUAYSTRIDE_TABLE_OF(CrankUpgradeButtton, carCrankShaft)
QUAYSTRIDE_TABLE_OF(ClutchUpgradeButton, carClutch)
QUAYSTRIDE_TABLE_OF(DifferntialUpgradeButton, carDifferntial)
QUAYSTRIDE_TABLE_OF(GearBoxUpgradeButton, carGearbox)
QUAYSTRIDE_TABLE_OF(ShockAbsorbersUpgradeButton, carShockAbsorbers)
QUAYSTRIDE_TABLE_OF(WheelsUpgradeButton, carWheels)
QUAYSTRIDE_TABLE_OF(StabilizerUpgradeButton, carStabilizers)

#undef QUAYSTRIDE_TABLE_OF

CarData* StabilizerUpgradeButton::Record() const {
    // Without a spawner there is no record, and Level then reads 0.
    const Ref<CarSpawnerGarageSelection> spawner = CarSpawnerGarageSelection::Instance();
    return spawner ? spawner->CurrentCar() : nullptr;
}
