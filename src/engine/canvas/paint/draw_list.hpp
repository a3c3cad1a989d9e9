#pragma once

#include "engine/canvas/ui_rect.hpp"
#include "engine/render/painters.hpp"
#include "engine/render/texture.hpp"

/// The part of the screen, in pixels, that may be drawn on and touched.
struct ClipArea {
    Rect bounds{Vec2(-kInfinity), Vec2(kInfinity)};
    Rect rounded;  ///< The innermost clip that has round corners, if `radius` is above 0.
    float radius = 0.0f;

    /// What is left of this inside that rectangle; `cornerRadius` is in its units.
    ClipArea Within(const UiPlacement& placement, float cornerRadius) const;
    bool Contains(Vec2 pixel) const;
    bool operator==(const ClipArea& other) const;
};

/// Every shape, glyph and picture is made of these, so that one shader draws them all and few batches are needed.
/// The shader finds the signed distance to the shape's edge, and from it the smooth edge, the border and the blur.
struct UiVertex {
    Vec3 position;
    Vec2 local;  ///< From the middle of the shape, in the units of the distances below.
    Vec2 uv;
    Vec2 cuts{1e6f};  ///< Distances inside two straight cuts, for partial fills.
    Rgba8 color{};
    Rgba8 borderColor{};

    // The same at all corners of a triangle.
    Vec2 halfSize{1.0f};
    float radius = 0.0f;
    float borderWidth = 0.0f;
    float softness = 0.0f;
    float fieldRange = 0.0f;      ///< Above 0, the edge comes from the glyph atlas, whose values span this distance.
    float keepsEitherCut = 0.0f;  ///< 1 keeps what is inside either cut, 0 what is inside both.
};

/// One frame's triangles, in drawing order.
struct DrawList {
    /// Where a pixel's colour comes from. `Fill` is the inside of a shape, away from its edges, its border and its
    /// cuts, where nothing but the colour is wanted: most of a large shape's pixels, at less than half the cost.
    enum class Source { None, Glyphs, Picture, BlurredScene, Fill };

    struct Material {
        Source source = Source::None;
        Texture* picture = nullptr;
        Vec2 blur;

        bool operator==(const Material&) const = default;
    };

    struct Batch {
        Material material;
        ClipArea clip;
        size_t firstIndex = 0;  ///< It runs to the next batch's first.
    };

    /// Insides of shapes, drawn before the index `at` of `indices`. Each is later in the painting than `at`, but
    /// overlaps nothing painted between, so that it may be drawn that much earlier, in one draw with the others.
    struct Insides {
        ClipArea clip;
        size_t at = 0;
        std::vector<uint32_t> indices;
    };

    /// A run of indices to draw in one go, in the order of the list's draws.
    struct Draw {
        Material material;
        const ClipArea* clip;
        size_t firstIndex;
        size_t count;
    };

    float pixelSize = 1.0f;  ///< In the units of the vertices' positions.
    std::vector<UiVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<Batch> batches;
    std::vector<Insides> insides;
    render::EdgeTint edgeTint;  ///< The last one asked for.

    /// A box in a shape's own units that it leaves unpainted, such as the middle of a rim.
    struct Hole {
        Rect box{Vec2(kInfinity), Vec2(-kInfinity)};  ///< None, unless given.
        Vec2 origin;            ///< Where the shape's own units have theirs, in the vertices' units.
        glm::mat2 toBox{0.0f};  ///< From there into the shape's own units.

        /// Whether all of the rectangle, in the vertices' units, lies within it.
        bool Holds(const Rect& rect) const;
    };

    /// Goes on with the last batch if it can draw this too, else begins another. Returns the next vertex's index.
    uint32_t Begin(const Material& material, const ClipArea& clip);
    uint32_t Begin(const Material& material, const ClipArea& clip, const Hole& hole);
    /// For the inside of a shape within `bounds` (in the units of the vertices' positions): goes on with the last
    /// insides if nothing painted since overlaps it, else begins others. Returns the next vertex's index; the
    /// triangles go into `insides.back().indices`.
    uint32_t BeginInside(const ClipArea& clip, const Rect& bounds);
    /// Corners in order around it.
    void AddQuad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) { indices.insert(indices.end(), {a, b, c, a, c, d}); }
    bool IsEmpty() const { return indices.empty() && insides.empty(); }
    void Clear();

    /// Lays every index in drawing order into `ordered`, and says what to draw from it.
    std::vector<Draw> Draws(std::vector<uint32_t>& ordered) const;

private:
    struct Painted {
        Rect bounds;
        Hole hole;
    };

    /// Where what was painted since the last insides began lies; nothing is kept while there are none.
    std::vector<Painted> paintedSince;
    size_t shapeFirstVertex = 0;  ///< Of the shape being painted, if it is not an inside.
    Hole shapeHole;
    Rect shapeClip;
    bool inShape = false;

    void EndShape();
};
