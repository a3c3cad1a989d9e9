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
    float farDistance = kInfinity;      ///< Metres from which cells show what was added to `Far`.

    /// The builder of the square that holds that point. It draws in the space of the batch's parent.
    MeshBuilder& Near(const Vec3& position) { return CellAt(position).near; }
    MeshBuilder& Far(const Vec3& position) { return CellAt(position).far; }
    /// Puts a copy of a model into its square, and of its distant version if it has one.
    void Place(const MeshBuilder& model, const Vec3& position, float yaw = 0.0f, float scale = 1.0f,
               const MeshBuilder* farModel = nullptr);

    /// Makes a child of `parent` with one static renderer for each square, and empties the batch.
    SceneObject& Finish(SceneObject& parent, std::string name);

private:
    struct Cell {
        MeshBuilder near;
        MeshBuilder far;
    };

    Cell& CellAt(const Vec3& position);

    std::vector<MaterialPtr> materials;
    float cellSize;
    std::map<std::pair<int, int>, Cell> cells;
};
