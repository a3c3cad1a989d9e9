#pragma once

#include "engine/core/curve.hpp"
#include "engine/render/color_gradient.hpp"
#include "engine/render/renderer.hpp"

/// A ribbon through a row of points: the base of lines and trails. Its u is the distance along it in metres, and its v
/// runs from 0 to 1 across.
class RibbonRenderer : public Renderer {
public:
    enum class Alignment {
        View,        ///< It turns to face the camera.
        TransformZ,  ///< It lies square to its object's z axis; pitch the object by 90 degrees to lay it on the ground.
    };

    float width = 0.2f;                        ///< Metres.
    Curve widthAlong = Curve::Constant(1.0f);  ///< Multiplies `width`.
    ColorGradient colorAlong;
    Alignment alignment = Alignment::View;

    Bounds WorldBounds() const override;
    Geometry GeometryFrom(const Viewpoint& view, float distance) override;

protected:
    struct Node {
        Vec3 position;          ///< In the world.
        float along = 0.0f;     ///< 0..1, for `widthAlong` and `colorAlong`.
        bool joinsLast = true;  ///< False leaves a gap before it.
    };

    explicit RibbonRenderer(const MaterialPtr& material);

    virtual std::vector<Node> Nodes() const = 0;

private:
    Mesh mesh;
};

/// A line through given points; "along" runs from the first to the last.
class LineRenderer final : public RibbonRenderer {
public:
    LineRenderer() : RibbonRenderer(Material::Sprite(SpriteShape::Solid)) {}

    List<Vec3> points;
    bool useWorldSpace = true;  ///< False makes the points local to its object.

private:
    std::vector<Node> Nodes() const override;
};

/// The track that its object leaves; "along" runs from the newest point to the oldest. Disabling clears it.
class TrailRenderer final : public RibbonRenderer {
public:
    TrailRenderer();

    bool emitting = true;
    float lifetime = 0.5f;    ///< Seconds of game time that a point lasts.
    float minSpacing = 0.3f;  ///< Metres between points.

    /// Call it after a teleport.
    void Clear() { marks.clear(); }

private:
    struct Mark {
        Vec3 position;
        double time = 0.0;
        bool joinsLast = true;
    };

    void OnDisable() override;
    void LateUpdate() override;
    std::vector<Node> Nodes() const override;

    std::vector<Mark> marks;  ///< Oldest first; while emitting, the last one follows the object.
    bool wasEmitting = false;
};
