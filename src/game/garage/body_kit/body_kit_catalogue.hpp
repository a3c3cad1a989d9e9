#pragma once

#include "engine/assets/data_asset.hpp"
#include "game/core/resources/player_resources_name.hpp"
#include "game/garage/body_kit/body_kit_save_data.hpp"

/// One body part on offer.
struct CarBodyCustomizeDataElement {
    std::string GUID;
    std::string partName;  ///< The name of its object on the model, without "LOD0_".
    std::string sprite;    ///< The name of its button's icon; when empty, the icon goes by partName.
    PlayerResourcesName playerResources = PlayerResourcesName::Coins;  ///< The currency of the price.
    int value = 0;                                                     ///< The price.
    bool defaultPart = false;                                          ///< Owned and fitted from the start.
    bool locked = false;                                               ///< Only a reward gives it.

    FIELDS(Required(GUID), Required(partName), sprite, playerResources, AtLeast(value, 0), defaultPart, locked)
};

/// The parts of one category, in the order they are shown.
class CarBodyPartCustomizeDataHolderBase : public DataAsset {
public:
    RecordList<CarBodyCustomizeDataElement> listOfParts;

    FIELDS(listOfParts)

    void OnLoaded() override;
};

class FrontBumperCarBodyCustomizeDataHolder final : public CarBodyPartCustomizeDataHolderBase {};
class RearBumperCarBodyCustomizeDataHolder final : public CarBodyPartCustomizeDataHolderBase {};
class RocketBunnyCarBodyCustomizeDataHolder final : public CarBodyPartCustomizeDataHolderBase {};
class SideSkirtsCarBodyCustomizeDataHolder final : public CarBodyPartCustomizeDataHolderBase {};
class SpoilerCarBodyCustomizeDataHolder final : public CarBodyPartCustomizeDataHolderBase {};

/// The body parts of one car.
class CarBodyCustomizeDataHolder final : public DataAsset {
public:
    Ref<FrontBumperCarBodyCustomizeDataHolder> frontBumper;
    Ref<RearBumperCarBodyCustomizeDataHolder> rearBumper;
    Ref<RocketBunnyCarBodyCustomizeDataHolder> rocketBunny;
    Ref<SideSkirtsCarBodyCustomizeDataHolder> sideSkirts;
    Ref<SpoilerCarBodyCustomizeDataHolder> spoilers;

    FIELDS(Required(frontBumper), Required(rearBumper), Required(rocketBunny), Required(sideSkirts), Required(spoilers))

    /// The parts of all five categories; filled at loading.
    RecordList<CarBodyCustomizeDataElement> allParts;

    CarBodyPartCustomizeDataHolderBase& Category(ShowBodyCategoryPart category) const;
    /// Appends the five categories to `allParts`.
    void ImportToAllParts();

    void OnLoaded() override;
};
