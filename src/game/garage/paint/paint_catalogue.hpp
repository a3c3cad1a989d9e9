#pragma once

#include "engine/assets/data_asset.hpp"
#include "engine/assets/shared.hpp"
#include "engine/core/color.hpp"
#include "game/core/resources/player_resources_name.hpp"

/// One paint on offer.
struct CarPaintDataElement {
    std::string guid;
    PlayerResourcesName playerResources = PlayerResourcesName::Coins;  ///< The currency of the price.
    Color color;
    std::string partPaint;  ///< Its name.
    int value = 0;          ///< The price. The default paint has one too, since it can be bought back.
    bool defaultPaint = false;

    FIELDS(Required(guid), playerResources, Required(color), Required(partPaint), AtLeast(value, 1), defaultPaint)
};

/// The paints of one car, in the order they are shown.
class CarPaintDataHolder final : public DataAsset {
public:
    RecordList<CarPaintDataElement> listOfCarPaintData;
    std::string carMaterial = "CarPaint";  ///< The name of the material that goes with a choice.
    std::string sprite;                    ///< The name of the swatches' picture; plain when empty.

    FIELDS(Required(listOfCarPaintData), carMaterial, sprite)

    /// The colour that the car comes in.
    Color DefaultColor() const { return listOfCarPaintData.FindBy(&CarPaintDataElement::defaultPaint, true)->color; }

    void OnLoaded() override {
        RejectDuplicates("listOfCarPaintData", listOfCarPaintData, &CarPaintDataElement::guid);
        if (listOfCarPaintData.CountBy(&CarPaintDataElement::defaultPaint, true) != 1) {
            Reject("listOfCarPaintData", "needs exactly one default paint");
        }
    }
};
