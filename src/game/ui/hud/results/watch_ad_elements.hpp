#pragma once

#include "game/ui/framework/ui_element_base.hpp"

/// The offer to double a result's reward for an ad. Each kind of result has events of its own.
template <class Kind>
class WatchAdElement : public UIElementBase {
public:
    static inline Event<> OnGiveRewards;
    static inline Event<const std::string&> OnAdsGiveDouble;  ///< With the kind's name, for analytics.
    static inline Event<> OnAdsButtonFinishedMoving;
};

class CameraWatchAdUIElement final : public WatchAdElement<CameraWatchAdUIElement> {};
class ChaseWatchAdUIElement final : public WatchAdElement<ChaseWatchAdUIElement> {};
class CheckPointWatchAdUIElement final : public WatchAdElement<CheckPointWatchAdUIElement> {};
class DriftWatchAdUIElement final : public WatchAdElement<DriftWatchAdUIElement> {};
class RaceWatchAdUIElement final : public WatchAdElement<RaceWatchAdUIElement> {};
class EndResultWatchAdUIElement final : public WatchAdElement<EndResultWatchAdUIElement> {};
