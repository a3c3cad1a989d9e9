#pragma once

#include "engine/scene/component.hpp"

class Button;

/// The older car selector.
class GaragePanelHandler final : public Component {
public:
    static inline Event<const std::string&> guidOfSelectedCar;
    static inline Event<const std::string&> OnCarBuyNameByCoins;
    static inline Event<const std::string&> OnCarBuyNameByAds;
    static inline Event<const std::string&> OnCarWatchAdsCarName;
    static inline Event<> OnLeavingMainMenu;

    Ref<Button> left;
    Ref<Button> right;
};
