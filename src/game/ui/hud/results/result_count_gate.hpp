#pragma once

#include "engine/scene/component.hpp"

class PanleBase;
class UiGroup;

/// Holds a result's buttons back until its figures have counted, so that nobody leaves before seeing what they
/// earned, and lets the first tap anywhere finish the count at once. It runs while its result is shown.
class ResultCountGate final : public Component {
public:
    static constexpr float kWaitingAlpha = 0.5f;  ///< Of the buttons while they wait.
    static constexpr int kMostPasses = 64;        ///< Of a finish: each pass ends at least one step of the count.

    Ref<PanleBase> counting;   ///< The panel whose elements count, one after another.
    Ref<UiGroup> buttons;      ///< The result's way on, which answers once the count is over.
    Ref<SceneObject> catcher;  ///< Over the whole result while it counts; a tap on it calls FinishCount.
    Ref<SceneObject> counted;  ///< All that moves while the result comes in.

    bool IsCounting() const;
    /// Brings every move and count of the result to its end, and so each element's turn, until the panel is open.
    void FinishCount() const;

private:
    void LateUpdate() override;
};
