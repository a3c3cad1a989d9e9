#pragma once

#include "engine/render/frame.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/gl_internal.hpp"
#include "engine/render/renderer.hpp"

#include <vector>

namespace render {

/// One part of one renderer's mesh.
struct DrawItem {
    const Mesh* mesh;
    const Mesh::Part* part;
    const Material* material;
    Mat4 toWorld;
    Bounds bounds;
    float distance;  ///< From the eye to the nearest point of `bounds`.
    float opacity;

    bool IsSeeThrough() const { return material->blend != BlendMode::Opaque || opacity < 1.0f; }
};

using DrawList = std::vector<DrawItem>;

/// Replaces `items` with what the wanted renderers show inside the frustum.
void Gather(DrawList& items, const Frustum& frustum, const Viewpoint& view, FunctionRef<bool(const Renderer&)> wanted);

/// The item's matrix with `origin` moved to zero. Shaders work relative to the eye, so that nothing trembles far from
/// the middle of the world.
Mat4 RelativeTo(const Vec3& origin, const DrawItem& item);

/// Draws it with the program in use, culling its hidden side.
void Submit(const DrawItem& item, FrameStats& stats);

/// Draws items into the bound depth buffer alone, a hair behind where they are.
class DepthPainter {
public:
    DepthPainter();

    /// `viewProjection` is from world axes with `origin` at zero. Leaves the state reset.
    void Draw(const DrawList& items, const Mat4& viewProjection, const Vec3& origin, FrameStats& stats) const;

private:
    gl::Program program;
    GLint transformUniform;
};

}  // namespace render
