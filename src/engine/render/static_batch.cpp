#include "engine/render/static_batch.hpp"

StaticBatch::StaticBatch(std::vector<MaterialPtr> materials, float cellSize)
    : materials(std::move(materials)), cellSize(cellSize) {}

void StaticBatch::Place(const MeshBuilder& model, const Vec3& position, float yaw, float scale,
                        const MeshBuilder* farModel) {
    const auto append = [&](MeshBuilder& cell, const MeshBuilder& shape) {
        const auto placed = cell.At(position, FromYaw(yaw), Vec3(scale));
        cell.Append(shape);
    };
    append(Near(position), model);
    if (farModel) append(Far(position), *farModel);
}

SceneObject& StaticBatch::Finish(SceneObject& parent, std::string name) {
    SceneObject& root = parent.AddChild(std::move(name));
    for (; !cells.empty(); cells.erase(cells.begin())) {
        const Cell& cell = cells.begin()->second;
        auto& renderer = root.AddChild("Cell").Add<MeshRenderer>(cell.near.Build(), materials);
        renderer.isStatic = true;
        renderer.castShadows = castShadows;
        renderer.visibleDistance = visibleDistance;
        if (farDistance < kInfinity) renderer.lods.push_back({farDistance, cell.far.Build()});
    }
    return root;
}

StaticBatch::Cell& StaticBatch::CellAt(const Vec3& position) {
    return cells[{FloorToInt(position.x / cellSize), FloorToInt(position.z / cellSize)}];
}
