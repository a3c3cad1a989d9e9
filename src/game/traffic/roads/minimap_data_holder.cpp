/*
 * Finds or makes, by name, the scene object that road graphs share, and the child under which
 * their route lines hang. A later call finds what the first one made, so both lookups depend on
 * these names.
 */
#include "game/traffic/roads/minimap_data_holder.hpp"

#include "engine/render/material.hpp"

namespace io::Tarnwick::WayPointSystem {

namespace {

constexpr char kHolderName[] = "Minimap Data Holder Tarnwick";
constexpr char kRoutesHolderName[] = "Minimap Routes Holder";

}  // namespace

MinimapDataHolder::MinimapDataHolder() : defaultMaterialForMinimapItems(Material::Sprite(SpriteShape::Solid)) {
    defaultMaterialForMinimapItems->name = "Default Material For Minimap Items";
}

MinimapDataHolder& MinimapDataHolder::FindOrCreate() {
    // An object found under this name must carry the component, since the result is dereferenced
    // at once.
    if (const Ref<SceneObject> existing = FindNamed(kHolderName)) return *existing->Get<MinimapDataHolder>();
    return SceneObject::Create(kHolderName).Add<MinimapDataHolder>();
}

SceneObject& MinimapDataHolder::RoutesHolder() const {
    const Ref<Transform> existing = GetTransform().FindChild(kRoutesHolderName);
    return existing ? existing->Owner() : Owner().AddChild(kRoutesHolderName);
}

}  // namespace io::Tarnwick::WayPointSystem
