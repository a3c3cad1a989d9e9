#pragma once

#include "engine/scene/component.hpp"

/// The retry screen of the highway.
class HighWayUIHandler final : public Component {
public:
    static inline Event<> OnShowingRetryPanel;
    static inline Event<> OnReplayAdClicked;
    static inline Event<> OnShowEndResult;  ///< The run is over.
};
