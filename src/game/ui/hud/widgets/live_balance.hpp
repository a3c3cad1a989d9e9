#pragma once

#include "engine/scene/component.hpp"
#include "game/core/resources/player_resources_name.hpp"

class Label;

/// Keeps the label on its object at a currency's balance, rolling to each new one.
class LiveBalance final : public Component {
public:
    explicit LiveBalance(PlayerResourcesName shownCurrency) : currency(shownCurrency) {}

private:
    void OnEnable() override;
    void Update() override;
    void Show(int value);

    PlayerResourcesName currency;
    int shown = 0;
};
