/*
 * Swaps a car's materials for the locked one and later fades the real ones in from black. The
 * black-out records in `kept` what each renderer wore, and the reveal puts that back before it
 * reads any colour. Both walk the same roots, the body and then each rim.
 */
#include "game/garage/carousel/change_material_for_locked_car.hpp"

#include "engine/core/function_ref.hpp"
#include "engine/render/renderer.hpp"
#include "game/garage/paint/car_color_view_controller.hpp"
#include "kits/tween/tween.hpp"

namespace {

/// Every renderer below `parent`, depth first.
void ForEachRenderer(Transform& parent, FunctionRef<void(Renderer&)> visit) {
    // Starts at the children, so a renderer on `parent` itself is not visited.
    for (Transform* child : parent.Children()) {
        if (const Ref<Renderer> renderer = child->Owner().Get<Renderer>()) visit(*renderer);
        if (child->ChildCount() > 0) ForEachRenderer(*child, visit);
    }
}

}  // namespace

void ChangeMaterialForLockedCar::BlackItOut() {
    if (body) GetAndPaintBlack(*body);
    for (const Ref<Transform>& rim : rims) {
        if (rim) GetAndPaintBlack(*rim);
    }
}

void ChangeMaterialForLockedCar::GetAndPaintBlack(Transform& parent) {
    ForEachRenderer(parent, [this](Renderer& renderer) { Blacken(renderer); });
}

void ChangeMaterialForLockedCar::Blacken(Renderer& renderer) {
    const bool keptAlready =
        std::ranges::any_of(kept, [&](const Kept& each) { return each.renderer.Get() == &renderer; });
    // Recorded once per renderer and before the swap. On a second black-out the renderer already
    // wears `lockedMaterial`, and recording that would lose the real materials.
    if (!keptAlready) kept.push_back({renderer, renderer.materials});
    renderer.SetMaterial(lockedMaterial);
}

void ChangeMaterialForLockedCar::Restore() {
    for (const Kept& each : kept) {
        if (each.renderer) each.renderer->materials = each.materials;
    }
    kept.clear();
}

void ChangeMaterialForLockedCar::UnLockingPaint() {
    // Fades still running must end before the colours are read again: a fade started halfway
    // through another would take a half-black colour for the car's own.
    tween::CompleteAll(this);
    Restore();
    // The paint comes back to what the player chose, and the fade ends on it, however often it starts.
    if (const Ref<CarColorViewController> colors = Get<CarColorViewController>()) colors->ResetSelectedParts();
    if (body) GetAndPaintOrg(*body);
    for (const Ref<Transform>& rim : rims) {
        if (rim) GetAndPaintOrg(*rim);
    }
}

void ChangeMaterialForLockedCar::GetAndPaintOrg(Transform& parent) {
    ForEachRenderer(parent, [this](Renderer& renderer) { Reveal(renderer); });
}

void ChangeMaterialForLockedCar::Reveal(Renderer& renderer) {
    for (int slot = 0; slot < static_cast<int>(renderer.materials.size()); ++slot) {
        const MaterialPtr material = renderer.OwnMaterial(slot);
        const Color black{0.0f, 0.0f, 0.0f, 1.0f};
        // Read before black is written, since it is the colour on which the fade ends.
        const Color own = material->color;
        material->color = black;
        // The lambda copies the pointer because the fade outlives this loop's local variable.
        tween::Value(this, black, own, kRevealTime, [material](const Color& color) { material->color = color; });
    }
}
