/*
 * Gathers copies of models into squares of the ground, then turns each square into one mesh and
 * renderer. Place and the builders fill a map keyed by the square's column and row, and Finish
 * drains it. The public settings are read only in Finish, so they must be set before it.
 */
#include "engine/render/static_batch.hpp"

StaticBatch::StaticBatch(std::vector<MaterialPtr> materials, float cellSize)
    : materials(std::move(materials)), cellSize(cellSize) {}

void StaticBatch::Place(const MeshBuilder& model, const Vec3& position, float yaw, float scale,
                        const MeshBuilder* farModel) {
    const auto append = [&](MeshBuilder& cell, const MeshBuilder& shape) {
        const auto placed = cell.At(position, FromYaw(yaw), Vec3(scale));
        cell.Append(shape);
    };
    // The position alone picks the square, so a model that reaches over the edge stays whole in
    // one mesh.
    append(farModel ? Near(position) : At(position), model);
    if (farModel) append(Far(position), *farModel);
}

std::vector<MaterialPtr> StaticBatch::Cell::TakeSlots(const std::vector<MaterialPtr>& materials) {
    // -1 marks a material that no face uses. If the faces use slots 1 and 4 of five, these become
    // 0 and 1, and two materials are returned.
    std::vector<int> renumbered(materials.size(), -1);
    for (const MeshBuilder* builder : {&shared, &near, &far}) {
        for (const MeshBuilder::Face& face : builder->faces) renumbered.at(face.slot) = 0;
    }
    std::vector<MaterialPtr> used;
    for (std::size_t slot = 0; slot < materials.size(); ++slot) {
        if (renumbered[slot] < 0) continue;
        renumbered[slot] = static_cast<int>(used.size());
        used.push_back(materials[slot]);
    }
    for (MeshBuilder* builder : {&shared, &near, &far}) {
        for (MeshBuilder::Face& face : builder->faces) face.slot = renumbered[face.slot];
    }
    return used;
}

SceneObject& StaticBatch::Finish(SceneObject& parent, std::string name) {
    SceneObject& root = parent.AddChild(std::move(name));
    // Each square is erased once its mesh is built, so the builders' memory shrinks as the meshes
    // are made.
    for (; !cells.empty(); cells.erase(cells.begin())) {
        Cell& cell = cells.begin()->second;
        std::vector<MaterialPtr> slots = cell.TakeSlots(materials);
        MeshPtr mesh, far;
        if (farDistance < kInfinity && !(cell.near.faces.empty() && cell.far.faces.empty())) {
            std::tie(mesh, far) = Mesh::Pair(cell.shared, cell.near, cell.far);
        } else {
            // With no distance to switch at, the far shapes would never show, so they are left
            // out.
            cell.shared.Append(cell.near);
            mesh = cell.shared.Build();
        }
        auto& renderer = root.AddChild("Cell").Add<MeshRenderer>(std::move(mesh), std::move(slots));
        renderer.isStatic = true;
        renderer.castShadows = castShadows;
        renderer.visibleDistance = visibleDistance;
        if (far) renderer.lods.push_back({farDistance, std::move(far)});
    }
    return root;
}

StaticBatch::Cell& StaticBatch::CellAt(const Vec3& position) {
    // Rounding down, not towards zero, keeps the squares equal around the origin: with a size of
    // 10, -3 falls in square -1 and 3 in square 0.
    return cells[{FloorToInt(position.x / cellSize), FloorToInt(position.z / cellSize)}];
}
