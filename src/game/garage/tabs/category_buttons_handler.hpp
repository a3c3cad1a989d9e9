#pragma once

#include "engine/scene/component.hpp"

/// The tab bar of the customisation screen.
class CategoryButtonsHandler final : public Component {
public:
    static inline Event<> OnChangeCategory;  ///< After every choice of a tab.
    static inline Event<> OnResetCategory;   ///< The garage is back at the carousel.
    static inline Event<> OnCategoryPartsSelected;
    static inline Event<> OnCategoryPaintSelected;
};
