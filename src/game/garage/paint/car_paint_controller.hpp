#pragma once

#include "engine/scene/component.hpp"

enum class PlayerResourcesName;
struct CarPaintDataElement;

/// Previews and sells paint.
class CarPaintController final : public Component {
public:
    static inline Event<PlayerResourcesName> OnSuccessfullyBuy;
    static inline Event<PlayerResourcesName> OnFailBuy;
    static inline Event<> OnResetPart;  ///< Previews are to be dropped.
    /// With the car object's name.
    static inline Event<const std::string&, const CarPaintDataElement&> OnColorPurchaseGA;
};
