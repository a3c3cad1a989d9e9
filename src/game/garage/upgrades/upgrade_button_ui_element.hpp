#pragma once

#include "game/ui/framework/ui_element_base.hpp"

/// The base of the buttons of the eleven performance parts.
class UpgradeButtonUIELement : public UIElementBase {
public:
    static inline Event<UpgradeButtonUIELement&, const std::string&> OnSelectShowPlaceHolder;
    static inline Event<> OnButtonBuy;
    static inline Event<UpgradeButtonUIELement&, const std::string&> OnAfterBuy;  ///< With the car's name.
};
