#pragma once

#include "engine/scene/component.hpp"
#include "game/core/layers.hpp"

class EncounterInteractionPointBase;

/// On the player's car: marks the nearest encounter point. Only a nearer one takes the mark from it.
class EncounterChecker final : public Component {
public:
    /// For effects at the marked point; nothing raises it yet.
    static inline Event<> OnPlayEncounterParticles;

    LayerMask layerMask{layers::kEncounterPoint};
    Ref<EncounterInteractionPointBase> closestEncounter;

private:
    void Update() override;
    /// The next car starts its search afresh, and would leave two points marked.
    void OnDisable() override { Mark(nullptr); }

    void Mark(Ref<EncounterInteractionPointBase> point);

    List<Ref<Collider>> hitColliders;
};
