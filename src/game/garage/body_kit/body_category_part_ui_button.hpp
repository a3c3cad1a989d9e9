#pragma once

#include "engine/scene/component.hpp"
#include "game/garage/body_kit/body_kit_save_data.hpp"

/// The button of one body-kit category.
class BodyCategoryPartUIButton final : public Component {
public:
    static inline Event<ShowBodyCategoryPart> OnSelectCategory;

    ShowBodyCategoryPart categoryPart = ShowBodyCategoryPart::FrontBumper;

    void OnClick() const { OnSelectCategory.Raise(categoryPart); }
};

/// The body-kit tab's buy button.
class BuyBodyCustomizeUIButton final : public Component {
public:
    static inline Event<> OnClick;

    void OnClicked() const { OnClick.Raise(); }
};
