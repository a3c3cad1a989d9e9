#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class Mesh;
class MeshBuilder;
using MeshPtr = std::shared_ptr<Mesh>;

/// Triangles packed for drawing, made by a `MeshBuilder` and shared between renderers. Making one needs no GL context:
/// the vertices wait in memory until it is first drawn, and are then let go.
class Mesh {
public:
    /// The run of triangles that one material slot draws.
    struct Part {
        int slot = 0;
        int firstTriangle = 0;
        int triangleCount = 0;
        float area = 0.0f;        ///< Square metres.
        std::vector<Vec3> walls;  ///< The corners of its large upright triangles, which can hide other things.
    };

    Mesh();
    explicit Mesh(const MeshBuilder& builder);
    ~Mesh();

    /// Two versions of one thing that have most of their triangles in common, such as a near one and a far one. They
    /// are drawn from one set of buffers, which holds the common triangles once: the first draws `shared` and
    /// `first`, the second `shared` and `second`.
    static std::pair<MeshPtr, MeshPtr> Pair(const MeshBuilder& shared, const MeshBuilder& first,
                                            const MeshBuilder& second);

    void Rebuild(const MeshBuilder& builder);

    const Bounds& GetBounds() const { return bounds; }
    const std::vector<Part>& Parts() const { return parts; }
    int TriangleCount() const;
    /// Differs between any two meshes, and changes at every rebuild.
    std::uint64_t Revision() const { return revision; }

    /// While drawing only.
    void Draw(const Part& part) const;

private:
    struct Storage;

    /// Packs the builders' faces into one set of buffers, by slot and within a slot in the builders' order, and gives
    /// each mesh the parts of those builders whose bits its mask holds, which must be neighbours.
    static void Pack(std::span<const MeshBuilder* const> builders, std::span<const std::pair<Mesh*, unsigned>> meshes);

    Bounds bounds;
    std::vector<Part> parts;
    std::uint64_t revision = 0;
    std::shared_ptr<Storage> storage;
};
