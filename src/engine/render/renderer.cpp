/*
 * Works out how opaque a renderer is from a viewpoint and whether an enabled camera sees it. Its
 * own distance fade is multiplied by its group's, which is 0 unless the renderer carries the
 * current level's bit, set when levels were added.
 */
#include "engine/render/renderer.hpp"

#include "engine/core/prefetch.hpp"
#include "engine/render/camera.hpp"

namespace {

/// 1 up to near the limit, and 0 from there on.
float FadeTowards(float limit, float distance) {
    constexpr float kFadingShare = 0.12f;
    // With a limit of 100, a distance of 94 gives 0.06 / 0.12 = 0.5.
    return Clamp01((1.0f - distance / limit) / kFadingShare);
}

}  // namespace

void Renderer::PrefetchForCulling() const { PrefetchObject(Owner()); }

const MaterialPtr& Renderer::OwnMaterial(int slot) {
    MaterialPtr& material = materials.at(slot);
    ownMaterials.resize(materials.size());
    // A material assigned to the slot since the last call differs from the remembered copy, so it
    // is copied in turn.
    if (material != ownMaterials[slot]) material = ownMaterials[slot] = material->Instance();
    return material;
}

bool Renderer::IsVisible() const {
    if (!IsActiveAndEnabled()) return false;
    const Bounds box = WorldBounds();
    return std::ranges::any_of(Camera::AllEnabled(), [&](const Camera* camera) {
        return camera->cullingMask.Contains(Owner().GetLayer()) && camera->GetFrustum().Intersects(box);
    });
}

float Renderer::OpacityFrom(const Viewpoint& view, float distance) const {
    const float own = opacity * FadeTowards(visibleDistance * view.detailScale, distance);
    return lodGroup ? own * lodGroup->OpacityOf(lodLevels, view) : own;
}

void LodGroup::AddLevel(float distance, const SceneObject& root) {
    AddLevel(distance, root.GetAllInChildren<Renderer>(Inactive::Include));
}

void LodGroup::AddLevel(float distance, const List<Ref<Renderer>>& renderers) {
    for (const Ref<Renderer>& renderer : renderers) {
        renderer->lodGroup = this;
        // The limit is added after the loop, so the size is still the new level's index.
        renderer->lodLevels |= 1U << limits.size();
    }
    limits.push_back(distance);
}

float LodGroup::OpacityOf(uint32_t levels, const Viewpoint& view) const {
    const float distance = Distance(view.eye, GetTransform().Position()) / view.detailScale;
    // Limits must ascend. With 20 and 60, a distance of 35 gives level 1; 70 gives 2, a bit no
    // renderer has.
    const auto level = std::ranges::lower_bound(limits, distance) - limits.begin();
    return (levels >> level & 1U) != 0 ? opacity * FadeTowards(limits.back(), distance) : 0.0f;
}
