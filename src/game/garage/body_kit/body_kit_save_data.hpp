#pragma once

#include "engine/assets/fields.hpp"
#include "engine/assets/shared.hpp"

#include <array>

/// RocketBunny is the wide body.
enum class ShowBodyCategoryPart { FrontBumper, RearBumper, RocketBunny, SideSkirts, Spoiler };

inline constexpr std::array kBodyCategories{ShowBodyCategoryPart::FrontBumper, ShowBodyCategoryPart::RearBumper,
                                            ShowBodyCategoryPart::RocketBunny, ShowBodyCategoryPart::SideSkirts,
                                            ShowBodyCategoryPart::Spoiler};

/// What the player has done with one body part.
struct CarPartCustomizeDataDataInfoSaveData {
    std::string guid;
    std::string partName;
    bool isThisPartPurchased = false;
    bool isThisPartSelected = false;

    FIELDS(guid, partName, isThisPartPurchased, isThisPartSelected)
};

/// One car's body kit. Every part has two entries: one in its category and one in `allParts`.
/// Fitting is written to both; ownership counts only in `allParts`.
struct CarBodyCustomizeDataDataInfoSaveData {
    using Parts = RecordList<CarPartCustomizeDataDataInfoSaveData>;

    Parts frontBumper;
    Parts rearBumper;
    Parts sideSkirts;
    Parts rocketBunny;
    Parts spoiler;
    Parts allParts;

    FIELDS(frontBumper, rearBumper, sideSkirts, rocketBunny, spoiler, allParts)

    Parts& Category(ShowBodyCategoryPart category) {
        const std::array lists{&frontBumper, &rearBumper, &rocketBunny, &sideSkirts, &spoiler};
        return *lists.at(static_cast<size_t>(category));
    }
};
