/*
 * Swaps the racing livery in on creation and back out on request, through one repaint routine that
 * takes the paint and a test for door slots.
 */
#include "game/vehicle/effects/livery.hpp"

#include "engine/render/renderer.hpp"

void BMWGTRM3::SwitchToDefault() {
    Repaint(normalMaterial, [this](const MaterialPtr& slot) { return slot == NFSMaterial; });
}

void BMWGTRM3::OnCreate() {
    Repaint(NFSMaterial, [this](const MaterialPtr& slot) {
        // Without the suffix, find returns npos and substr keeps the whole name, so originals and
        // instances both match.
        return slot->name.substr(0, slot->name.find(" (Instance)")) == normalMaterial->name;
    });
}

void BMWGTRM3::Repaint(const MaterialPtr& paint, FunctionRef<bool(const MaterialPtr&)> isPainted) {
    for (const Ref<SceneObject>& part : bodyParts) part->Get<Renderer>()->materials.at(0) = paint;
    for (const Ref<SceneObject>& door : doorParts) {
        std::ranges::replace_if(door->Get<Renderer>()->materials, isPainted, paint);
    }
}
