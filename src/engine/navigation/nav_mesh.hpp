#pragma once

#include "engine/scene/component.hpp"

#include <optional>

/// What a navigation mesh is made from, in world space.
struct NavGeometry {
    /// An upright box that nothing can enter.
    struct Block {
        Vec3 center;
        Vec3 size;
        float yaw = 0.0f;
    };

    /// Three corners each, in either order. Level ones can be travelled on, and steep ones are in the way.
    std::vector<Vec3> triangles;
    /// Better than triangles for buildings: quicker, and they leave no floor inside.
    std::vector<Block> blocks;

    /// A level rectangle; `size` is along x and z.
    void AddGround(const Vec3& center, Vec2 size);
    void AddBlock(const Vec3& center, const Vec3& size, float yaw = 0.0f) { blocks.push_back({center, size, yaw}); }
};

struct NavSettings {
    float cellSize = 1.0f;     ///< Metres. Halving it makes the build four times as slow.
    float agentRadius = 1.0f;  ///< Metres that paths keep from walls and edges.
    float agentHeight = 2.0f;  ///< Metres.
    float maxStep = 0.4f;      ///< Metres; a kerb is no obstacle.
    float maxSlope = 40.0f;    ///< Degrees.
};

struct NavMeshPath {
    enum class Status {
        Invalid,  ///< An end is off the mesh; there are no corners.
        Partial,  ///< It ends as near the goal as can be reached.
        Complete,
    };

    Status status = Status::Invalid;
    List<Vec3> corners;  ///< The start first and the end last.
};

/// The ground that agents travel on. The one enabled last is in use.
/// It is built on another thread from its creation on, and the first query waits for that: a scene loads without the
/// delay, and the answers never depend on timing.
class NavMesh final : public Component {
public:
    NavGeometry geometry;  ///< Used up at creation.
    NavSettings settings;

    NavMesh();
    ~NavMesh() override;

    static Ref<NavMesh> Current();

    /// The nearest point of the mesh, looking no further than `reach` along each axis.
    std::optional<Vec3> Sample(const Vec3& near, float reach);
    /// Between the points of the mesh that are nearest to the two, within `reach` of them.
    NavMeshPath FindPath(const Vec3& from, const Vec3& to, float reach);

private:
    struct Built;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<Built> built;
};
