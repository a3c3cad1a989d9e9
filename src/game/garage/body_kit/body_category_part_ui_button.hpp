#pragma once

#include "engine/scene/component.hpp"

enum class ShowBodyCategoryPart;

/// The button of one body-kit category.
class BodyCategoryPartUIButton final : public Component {
public:
    static inline Event<ShowBodyCategoryPart> OnSelectCategory;
};
