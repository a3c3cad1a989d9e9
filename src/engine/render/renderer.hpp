#pragma once

#include "engine/render/listed.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"

class LodGroup;

/// Where a picture is taken from.
struct Viewpoint {
    Vec3 eye;
    Quat rotation;
    float detailScale = 1.0f;  ///< Multiplies level-of-detail and visibility distances.
};

/// Anything that cameras draw: the base of meshes, lines, trails and particles.
class Renderer : public Listed<Renderer> {
public:
    struct Geometry {
        const Mesh* mesh = nullptr;
        Mat4 toWorld;
    };

    /// By the mesh's slots. A slot beyond the last material takes the last.
    std::vector<MaterialPtr> materials;
    bool castShadows = true;  ///< Switch it off for the ground and whatever is flat or tiny.
    /// It seldom moves, so its shadow is drawn once, and from far away. Moving it is correct but slow.
    bool isStatic = false;
    float opacity = 1.0f;               ///< Below 1 it is seen through, whatever its materials.
    float visibleDistance = kInfinity;  ///< Metres from its box at which it has faded out.

    /// Gives every slot that material.
    void SetMaterial(const MaterialPtr& material) { materials.assign(std::max<size_t>(materials.size(), 1), material); }
    /// A slot's material, copied at the first call so that changing it affects this renderer alone.
    const MaterialPtr& OwnMaterial(int slot = 0);

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Asks the processor to fetch what culling reads of it besides itself (its object, and what its box comes from),
    /// so that a loop over thousands of renderers, scattered in memory, need not wait for each in turn.
    virtual void PrefetchForCulling() const;
    /// Whether it is enabled and within some enabled camera's view now. Does not depend on frames being drawn.
    bool IsVisible() const;

    /// Its opacity from there, with distance and level of detail taken into account.
    float OpacityFrom(const Viewpoint& view, float distance) const;
    /// Whether it is ever drawn see-through as it stands: less than opaque, or fading out with distance or with its
    /// level of detail.
    bool MayFade() const { return opacity < 1.0f || visibleDistance < kInfinity || static_cast<bool>(lodGroup); }
    /// What to draw from there; good until the next call.
    virtual Geometry GeometryFrom(const Viewpoint& view, float distance) = 0;

private:
    friend class LodGroup;

    std::vector<MaterialPtr> ownMaterials;
    Ref<LodGroup> lodGroup;
    uint32_t lodLevels = 0;  ///< A bit for each level of the group that shows it.
};

/// Shows one of several sets of renderers by the camera's distance from this object, and fades them all out at the last
/// level's limit. For a model in many parts, such as a car.
class LodGroup final : public Component {
public:
    float opacity = 1.0f;  ///< Multiplies that of all its renderers.

    /// Adds the next level out: the renderers at and below `root`, shown up to `distance` metres.
    void AddLevel(float distance, const SceneObject& root);
    /// The same for any renderers. One may belong to several levels.
    void AddLevel(float distance, const List<Ref<Renderer>>& renderers);

private:
    friend class Renderer;

    float OpacityOf(uint32_t levels, const Viewpoint& view) const;

    std::vector<float> limits;
};
