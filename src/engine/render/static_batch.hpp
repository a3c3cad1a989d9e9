#pragma once

#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"

#include <map>

/// Merges many things that never move into one mesh for each square of the ground: few draws, yet fine enough to cull.
/// Use one batch for each kind of thing that has its own visible distance or shadow setting.
class StaticBatch {
public:
    /// The shapes' slots count into `materials`.
    StaticBatch(std::vector<MaterialPtr> materials, float cellSize);

    bool castShadows = true;
    float visibleDistance = kInfinity;  ///< Metres.
    float farDistance = kInfinity;      ///< Metres from the square's box, from which it shows `Far` in place of `Near`.

    /// The builders of the square that holds that point, which draw in the space of the batch's parent: what it shows
    /// at every distance, what only nearer than `farDistance`, and what only from there on. A square's near and far
    /// versions share the buffers of what they have in common.
    MeshBuilder& At(const Vec3& position) { return CellAt(position).shared; }
    MeshBuilder& Near(const Vec3& position) { return CellAt(position).near; }
    MeshBuilder& Far(const Vec3& position) { return CellAt(position).far; }
    /// Puts a copy of a model into its square, to be shown at every distance or, if it has a distant version, nearer
    /// than `farDistance`.
    void Place(const MeshBuilder& model, const Vec3& position, float yaw = 0.0f, float scale = 1.0f,
               const MeshBuilder* farModel = nullptr);

    /// Makes a child of `parent` with one static renderer for each square, and empties the batch.
    SceneObject& Finish(SceneObject& parent, std::string name);

private:
    struct Cell {
        MeshBuilder shared;
        MeshBuilder near;
        MeshBuilder far;

        /// The materials that its faces draw with, in the batch's order, with the faces' slots counted into them: a
        /// square draws with a few of the batch's materials, and its renderer need hold no more.
        std::vector<MaterialPtr> TakeSlots(const std::vector<MaterialPtr>& materials);
    };

    Cell& CellAt(const Vec3& position);

    std::vector<MaterialPtr> materials;
    float cellSize;
    std::map<std::pair<int, int>, Cell> cells;
};
