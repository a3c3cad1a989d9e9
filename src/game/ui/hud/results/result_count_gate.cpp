/*
 * Dims and blocks a result's buttons for as long as its panel is not yet open, asking again in
 * each LateUpdate, and can push the whole count to its end in one call.
 */
#include "game/ui/hud/results/result_count_gate.hpp"

#include "engine/canvas/canvas.hpp"
#include "engine/scene/transform.hpp"
#include "game/ui/framework/panle_base.hpp"
#include "kits/tween/tween.hpp"

bool ResultCountGate::IsCounting() const { return !counting->IsOpen(); }

void ResultCountGate::FinishCount() const {
    // Completing one element's count starts the next one's, which the next pass completes in turn.
    for (int pass = 0; pass < kMostPasses && IsCounting(); ++pass) {
        // A tween may belong to an object, its transform or a component, so all three are
        // completed.
        counted->Visit(Inactive::Include, [](SceneObject& object) {
            tween::CompleteAll(&object);
            tween::CompleteAll(&object.GetTransform());
            for (Component* component : object.Components()) tween::CompleteAll(component);
        });
    }
}

void ResultCountGate::LateUpdate() {
    const bool waiting = IsCounting();
    catcher->SetActive(waiting);
    buttons->interactable = !waiting;
    buttons->alpha = waiting ? kWaitingAlpha : 1.0f;
}
