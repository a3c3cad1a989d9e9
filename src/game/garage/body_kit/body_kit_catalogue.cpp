/*
 * Checks the body-kit lists as they load and gathers the five categories of a car into one list.
 * Each category is checked alone for its default part and for names that contain one another,
 * while GUIDs and names must be unique across the whole car.
 */
#include "game/garage/body_kit/body_kit_catalogue.hpp"

void CarBodyPartCustomizeDataHolderBase::OnLoaded() {
    // An empty category passes; one with parts is rejected for no default as much as for two.
    if (!listOfParts.IsEmpty() && listOfParts.CountBy(&CarBodyCustomizeDataElement::defaultPart, true) != 1) {
        Reject("listOfParts", "needs exactly one default part");
    }
    // The model shows every object of the category whose name contains the chosen one.
    for (const auto& part : listOfParts) {
        for (const auto& other : listOfParts) {
            if (part != other && part->partName.find(other->partName) != std::string::npos) {
                Reject("listOfParts", "\"" + part->partName + "\" contains \"" + other->partName + "\"");
            }
        }
    }
}

CarBodyPartCustomizeDataHolderBase& CarBodyCustomizeDataHolder::Category(ShowBodyCategoryPart category) const {
    // The enum's value is the index, so this order must follow ShowBodyCategoryPart: RocketBunny
    // is 2 and SideSkirts 3.
    const List<Ref<CarBodyPartCustomizeDataHolderBase>> holders{frontBumper, rearBumper, rocketBunny, sideSkirts,
                                                                spoilers};
    return *holders[static_cast<int>(category)];
}

void CarBodyCustomizeDataHolder::ImportToAllParts() {
    for (const ShowBodyCategoryPart category : kBodyCategories) {
        for (const auto& part : Category(category).listOfParts) allParts.Add(part);
    }
}

void CarBodyCustomizeDataHolder::OnLoaded() {
    // Must come first, as the duplicate checks read allParts.
    ImportToAllParts();
    RejectDuplicates("GUID", allParts, &CarBodyCustomizeDataElement::GUID);
    RejectDuplicates("partName", allParts, &CarBodyCustomizeDataElement::partName);
}
