#pragma once

#include "engine/assets/fields.hpp"
#include "engine/core/color.hpp"

#include <string>

/// What the player has done with one paint of one car.
struct CarPaintCustomizeDataDataInfoSaveData {
    std::string guid;
    std::string paintName;
    bool isThisPaintPurchased = false;
    bool isThisPaintSelected = false;
    Color color;

    FIELDS(guid, paintName, isThisPaintPurchased, isThisPaintSelected, color)
};
