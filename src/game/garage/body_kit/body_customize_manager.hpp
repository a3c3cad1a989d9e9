#pragma once

#include "engine/scene/component.hpp"

enum class PlayerResourcesName;
enum class ShowBodyCategoryPart;
struct CarBodyCustomizeDataElement;

/// Previews and sells body-kit parts.
class BodyCustomizeManager final : public Component {
public:
    static inline Event<const std::string&, ShowBodyCategoryPart> OnSelectPart;  ///< With the part's name.
    static inline Event<> OnResetPart;                                           ///< Previews are to be dropped.
    static inline Event<PlayerResourcesName> OnSuccessfullyBuy;
    static inline Event<PlayerResourcesName> OnFailBuy;
    static inline Event<const std::string&, const CarBodyCustomizeDataElement&, ShowBodyCategoryPart> onBuyPartGA;
};
