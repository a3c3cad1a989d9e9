/*
 * Builds the list of part buttons for one category of the car's kit and follows the player's
 * choice among them. Setting up a car or changing the category refills the list, and the part that
 * the save marks as fitted is selected as if it had been pressed. OnPartSelected is the common
 * path for both: it marks the button, raises the events that preview the part and sets the buy
 * button. BodyCustomizeManager does the fitting and selling in answer to these events, so this
 * code only reads ownership back from it.
 */
#include "game/garage/body_kit/body_customize_parts_ui_controller.hpp"

#include "engine/canvas/controls/button.hpp"
#include "engine/canvas/graphic.hpp"
#include "engine/canvas/label.hpp"
#include "game/garage/body_kit/body_category_part_ui_button.hpp"
#include "game/garage/body_kit/body_customize_manager.hpp"
#include "game/garage/body_kit/body_kit_catalogue.hpp"
#include "game/garage/carousel/car_spawner_garage_selection.hpp"
#include "game/garage/carousel/main_menu_ui_garage_panel_handler.hpp"
#include "game/garage/cars/car_catalogue.hpp"
#include "game/ui/framework/elements/garage_elements.hpp"
#include "game/ui/framework/navigation/main_menu_panel_handler.hpp"

namespace {

// With no current car the name is empty. The spawner itself must exist.
std::string CarName() {
    const CarData* car = CarSpawnerGarageSelection::Instance()->CurrentCar();
    return car != nullptr ? car->carName : std::string();
}

// Looks in the category's own list, not in allParts. The two agree on fitting because
// BodyCustomizeManager::Fit writes both.
bool IsFitted(const CarBodyCustomizeDataElement& part, ShowBodyCategoryPart category) {
    CarData* car = CarSpawnerGarageSelection::Instance()->CurrentCar();
    if (car == nullptr) return false;
    const auto entry =
        car->carBodyCustomizeData.Category(category).FindBy(&CarPartCustomizeDataDataInfoSaveData::guid, part.GUID);
    return entry && entry->isThisPartSelected;
}

/// "Spoiler_Wing" is shown as "WING".
void Show(const Ref<Label>& label, const std::string& sprite) {
    if (!label) return;
    label->Owner().SetActive(true);
    // Without an underscore, find gives npos, and adding 1 wraps it to 0, so the whole name is
    // kept. Only the text up to the first underscore is dropped: "Kit_Wing_Big" becomes
    // "WING_BIG".
    std::string shown = sprite.substr(sprite.find('_') + 1);
    // std::toupper is undefined for negative values, which a plain char can hold, hence the cast
    // to unsigned char.
    for (char& letter : shown) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    label->text = shown;
}

}  // namespace

// The default look wins over ownership, and ownership over the lock, so a locked part that has
// been given to the player shows as owned. A part that is for sale and not locked calls no
// SetLooks and keeps the looks of the template. The button is made interactable first because
// Locked switches that off again.
void BodyCustomizeUIButton::InitButton(const CarBodyCustomizeDataElement& element) {
    buttonData = &element;
    button->interactable = true;
    const std::string& sprite = element.sprite.empty() ? element.partName : element.sprite;
    if (element.defaultPart) {
        Default(sprite);
    } else if (!BodyCustomizeManager::IsBought(element)) {
        if (element.locked) Locked();
        Show(icon, sprite);
    } else {
        Owned(sprite);
    }
    // Any other currency leaves both icons as they were.
    if (element.playerResources == PlayerResourcesName::Coins) ShowCash(true);
    if (element.playerResources == PlayerResourcesName::Gems) ShowCash(false);
    value_Text->text = std::to_string(element.value);
}

void BodyCustomizeUIButton::OnClick() {
    if (buttonData != nullptr) OnSelectPart.Raise(*buttonData, *this);
}

void BodyCustomizeUIButton::SetLooks(bool isDefault, bool isLocked, bool canUnlock, bool nonDefault,
                                     bool isOwned) const {
    defaultUI->SetActive(isDefault);
    lockedUI->SetActive(isLocked);
    canUnlockedUI->SetActive(canUnlock);
    nonDefaultUI->SetActive(nonDefault);
    owned->SetActive(isOwned);
}

void BodyCustomizeUIButton::Default(const std::string& sprite) {
    SetLooks(true, false, false, false, false);
    Show(defaultIcon, sprite);
}

void BodyCustomizeUIButton::Owned(const std::string& sprite) {
    SetLooks(false, false, false, false, true);
    Show(ownedIcon, sprite);
}

// The non-default look stays on together with the lock, and InitButton still writes the name and
// price.
void BodyCustomizeUIButton::Locked() {
    SetLooks(false, true, false, true, false);
    button->interactable = false;
}

void BodyCustomizeUIButton::CanUnlock() { SetLooks(false, false, true, true, false); }

void BodyCustomizeUIButton::ShowCash(bool cash) const {
    cashIcon->SetActive(cash);
    gemIcon->SetActive(!cash);
}

void BodyCustomizePartsUIController::OnEnable() {
    Listen(MainMenu_UIGaragePanelHandler::OnSetUpgradeCarData, &BodyCustomizePartsUIController::SetUp);
    Listen(BodyCategoryPartUIButton::OnSelectCategory, &BodyCustomizePartsUIController::OnChangeCategory);
    Listen(BodyCustomizeUIButton::OnSelectPart, &BodyCustomizePartsUIController::OnPartSelected);
    Listen(BuyBodyCustomizeUIButton::OnClick, &BodyCustomizePartsUIController::OnBuyPart);
    Listen(MainMenu_PanelHandler::OnResetCarSelected, &BodyCustomizePartsUIController::OnResetData);
}

// A car without a kit changes nothing: the list and the kit stay as they were.
void BodyCustomizePartsUIController::SetUp(CarDataScriptableObject& car) {
    if (car.carBodyCustomizeData) Init(*car.carBodyCustomizeData);
}

void BodyCustomizePartsUIController::Init(CarBodyCustomizeDataHolder& kit) {
    currentCarBodyCustomizeData = kit;
    // The list shows front bumpers, so a fitted one is fitted as a front bumper, whatever was shown before.
    currentShowCategory = ShowBodyCategoryPart::FrontBumper;
    // Called directly because OnChangeCategory returns at once when the category is already the
    // current one.
    Fill(ShowBodyCategoryPart::FrontBumper);
}

// Asking for the category on show does nothing, so OnResetData rebuilds the list only when another
// category is open. The new category is stored before Fill, since selecting the fitted part there
// raises events that carry it.
void BodyCustomizePartsUIController::OnChangeCategory(ShowBodyCategoryPart category) {
    if (!currentCarBodyCustomizeData || category == currentShowCategory) return;
    currentShowCategory = category;
    // The part that the buy button was for is no longer on show.
    OnShowBuy(false);
    OnBodyPartSelected.Raise(category, CarName());
    Fill(category);
}

void BodyCustomizePartsUIController::Clear() {
    for (const Ref<BodyCustomizeUIButton>& part : bodyButtonList) {
        // A button may already be gone, which leaves an empty reference in the list.
        if (part) Destroy(part->Owner());
    }
    bodyButtonList.Clear();
}

void BodyCustomizePartsUIController::Fill(ShowBodyCategoryPart category) {
    Clear();
    for (const auto& element : currentCarBodyCustomizeData->Category(category).listOfParts) {
        BodyCustomizeUIButton& part =
            *bodyCustomizeButtonTemplate.Instantiate(buttonsParent).Get<BodyCustomizeUIButton>();
        part.Owner().name = element->partName;
        part.button->Owner().name = element->partName;
        part.InitButton(*element);
        currentButton = part;
        bodyButtonList.Add(part);
        // The button has to be in bodyButtonList by now, because OnPartSelected marks the pressed
        // one by walking that list.
        if (IsFitted(*element, category)) OnPartSelected(*element, part);
    }
}

void BodyCustomizePartsUIController::OnPartSelected(const CarBodyCustomizeDataElement& element,
                                                    BodyCustomizeUIButton& pressed) {
    for (const Ref<BodyCustomizeUIButton>& part : bodyButtonList) {
        if (part) part->OnSelected(part.Get() == &pressed);
    }
    currentBodyData = &element;
    OnSpesicCarPartSelected.Raise(element, CarName(), currentShowCategory);
    OnSelectPart.Raise(element, currentShowCategory);
    currentButton = pressed;
    // The buy button opens for an unbought part and closes for a bought one.
    OnShowBuy(!BodyCustomizeManager::IsBought(element));
}

void BodyCustomizePartsUIController::OnShowBuy(bool show) {
    if (const Ref<Button> buy = bodyUpgradeButton->Get<Button>()) buy->interactable = show;
    if (show) {
        bodyUpgradeButton->Open();
        return;
    }
    bodyUpgradeButton->Close();
    // Closing the buy button also serves a finished purchase: the button then takes its owned
    // look. Fill moves currentButton on with each button it makes, so it may belong to another
    // part than currentBodyData; the comparison keeps the look off the wrong button. A default
    // part keeps its own look.
    if (currentButton && currentBodyData != nullptr && currentButton->buttonData == currentBodyData &&
        !currentBodyData->defaultPart && BodyCustomizeManager::IsBought(*currentBodyData)) {
        currentButton->Owned(currentBodyData->sprite.empty() ? currentBodyData->partName : currentBodyData->sprite);
    }
}

void BodyCustomizePartsUIController::OnBuyPart() {
    if (currentBodyData == nullptr) return;
    OnBuyButton.Raise(*currentBodyData);
    // Ownership is read again after the event. A part bought by then closes the buy button, while
    // a refused purchase leaves it open for another try.
    OnShowBuy(!BodyCustomizeManager::IsBought(*currentBodyData));
}
