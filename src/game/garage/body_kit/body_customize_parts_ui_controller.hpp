#pragma once

#include "engine/scene/component.hpp"

enum class ShowBodyCategoryPart;
struct CarBodyCustomizeDataElement;

/// The body-kit tab. The texts in its events are the car's name.
class BodyCustomizePartsUIController final : public Component {
public:
    static inline Event<ShowBodyCategoryPart, const std::string&> OnBodyPartSelected;
    static inline Event<const CarBodyCustomizeDataElement&, const std::string&, ShowBodyCategoryPart>
        OnSpesicCarPartSelected;
    static inline Event<const CarBodyCustomizeDataElement&, ShowBodyCategoryPart> OnSelectPart;
    static inline Event<const CarBodyCustomizeDataElement&> OnBuyButton;
};
