#pragma once

#include "engine/scene/component.hpp"

/// The cues of a two-stage reveal; each class of panel has its own.
template <class Panel>
struct RevealEvents {
    static inline Event<> OnUnlockedFinished;  ///< The second stage is over, and the content may come in.
    static inline Event<> OnCloseEverything;
    static inline Event<> OnFirstEffectSound;
    static inline Event<> OnSecondEffectSound;
    static inline Event<> OnExploisionEffectSound;
};

/// Reveals the rewards of a finished tier.
class RewardTierUIPanelController final : public Component, public RevealEvents<RewardTierUIPanelController> {};

/// Reveals the next tier.
class TierUIPanelController final : public Component, public RevealEvents<TierUIPanelController> {};
