#pragma once

#include "game/core/singletons/component_singleton.hpp"

/// Counts the street credits that tier challenges award. They are apart from the currency that encounters pay.
class StreetCreditsHandler final : public ComponentSingleton<StreetCreditsHandler> {
public:
    static inline Event<int> OnGettingStreetCredit;

    /// The caller saves.
    static void GettingCredit(int value);

private:
    void OnCreate() override;
};
