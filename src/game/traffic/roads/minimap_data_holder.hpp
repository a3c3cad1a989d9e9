#pragma once

#include "engine/scene/component.hpp"

#include <memory>

class Material;

namespace io::Tarnwick::WayPointSystem {

class MinimapRoutes;

/// What the road graphs of a scene share.
class MinimapDataHolder final : public Component {
public:
    std::shared_ptr<Material> defaultMaterialForMinimapItems;
    List<Ref<MinimapRoutes>> instancesOfMinimapRoutesInThisScene;

    MinimapDataHolder();

    /// The one in the loaded scenes, made if there is none.
    static MinimapDataHolder& FindOrCreate();
    /// The parent of the route lines.
    SceneObject& RoutesHolder() const;
};

}  // namespace io::Tarnwick::WayPointSystem
