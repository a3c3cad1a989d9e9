#pragma once

#include "engine/core/math.hpp"
#include "engine/render/mesh.hpp"

#include <cstdint>
#include <functional>
#include <vector>

/// The sides of a box, as a mask: faces that nobody can see need not be paid for.
namespace box_faces {
constexpr int kLeft = 1, kRight = 2, kBottom = 4, kTop = 8, kBack = 16, kFront = 32;
constexpr int kWalls = kLeft | kRight | kBack | kFront;
constexpr int kNoBottom = kWalls | kTop;
constexpr int kAll = kNoBottom | kBottom;
}  // namespace box_faces

struct LoftOptions {
    bool closed = true;         ///< Each section's last point joins its first.
    bool capStart = true;       ///< Closed lofts only.
    bool capEnd = true;         ///< Closed lofts only.
    float creaseAngle = 40.0f;  ///< Degrees. Edges sharper than this stay hard; 0 gives flat shading.
    /// Called before the quad from `section` to the next and from `point` to the next. It may change the builder's
    /// brush (glass here, paint there), or return false to leave a hole.
    std::function<bool(int section, int point)> beforeQuad = nullptr;
};

/// Gathers triangles for a `Mesh`. Every shape is drawn with the current brush and placed by the current `transform`.
///
/// A face's corners go clockwise as seen from its front, so its normal is cross(b - a, c - a). Unless a shape says
/// otherwise its uv is in metres: on a wall u runs to the right and v upwards from the lower left corner.
class MeshBuilder {
public:
    using Points = std::vector<Vec3>;
    using Outline = std::vector<Vec2>;

    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color color;
        Vec2 uv;
        Vec4 data;
    };

    struct Face {
        std::uint32_t a, b, c;
        int slot;
    };

    /// Puts the builder's brush and transform back when it goes out of scope.
    class [[nodiscard]] Scope {
    public:
        Scope(MeshBuilder& builder, const Mat4& placement);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        MeshBuilder& builder;
        Color color;
        Vec4 data;
        int slot;
        Mat4 transform;
    };

    Color color = kWhite;  ///< The brush's colour, as it would be written in hex (not linear).
    /// Four numbers for the shader, kept as half floats (whole numbers are exact up to 2048) and not blended across a
    /// triangle, so they are safe as seeds. The stock lit materials read x as the strength of a glow in the vertex's
    /// colour, and y as the same for the night only.
    Vec4 data{0.0f};
    int slot = 0;  ///< Which of the renderer's materials draws the next faces.
    Mat4 transform{1.0f};

    std::vector<Vertex> vertices;
    std::vector<Face> faces;

    /// `const auto placed = builder.At(...)` draws in a nested frame until the end of the block.
    Scope At(const Vec3& position, float yawDegrees = 0.0f);
    Scope At(const Vec3& position, const Quat& rotation, const Vec3& scale = Vec3(1.0f));
    /// A frame with x reversed, for the other half of something symmetric.
    Scope MirroredX();

    std::uint32_t AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv);
    void AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    void Triangle(const Vec3& a, const Vec3& b, const Vec3& c);
    /// Lower left, upper left, upper right, lower right, as seen from the front.
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    /// The same, with the uv of the lower left and upper right corners given.
    void Quad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec2& uvMin, const Vec2& uvMax);
    /// Any flat outline that does not cross itself.
    void Polygon(const Points& corners);
    /// A level rectangle facing up; `size` is along x and z, and uv runs from 0 to 1.
    void Plane(const Vec3& center, const Vec2& size);
    /// An upright rectangle facing -z (seen by a camera looking along +z); uv runs from 0 to 1.
    void Panel(const Vec3& center, const Vec2& size);
    /// A level disc facing up, with a hole when `innerRadius` is above 0.
    void Disc(const Vec3& center, float radius, int sides, float innerRadius = 0.0f);
    /// A square that always faces the camera, for `Material::Halo` and other billboard shaders. Overwrites `data.x`.
    void Billboard(const Vec3& center, float radius);

    void Box(const Vec3& center, const Vec3& size, int faceMask = box_faces::kAll);
    /// A box with its twelve edges cut back by `bevel` and shaded round: 44 triangles.
    void BevelBox(const Vec3& center, const Vec3& size, float bevel);
    /// A bar of rectangular section (width, height) between two points.
    void Beam(const Vec3& from, const Vec3& to, const Vec2& section, bool capped = true);
    /// A cylinder, or a cone when the radii differ.
    void Cylinder(const Vec3& from, const Vec3& to, float fromRadius, float toRadius, int sides, bool capped = true);
    void Ellipsoid(const Vec3& center, const Vec3& radii, int sides = 12, int rings = 8);
    /// Turns a profile of (radius, height) points around the y axis. Going up, the surface faces outwards.
    void Lathe(const Outline& profile, int sides, float creaseAngle = 40.0f);
    /// Raises an outline of (x, z) points, in either order, into walls and a flat top.
    void Extrude(const Outline& outline, float bottom, float top, bool withTop = true, bool withBottom = false);
    /// Skins a row of sections of equally many points. It faces outwards whichever way round they go.
    void Loft(const std::vector<Points>& sections, const LoftOptions& options = {});
    /// A round pipe along a path.
    void Tube(const Points& path, float radius, int sides, bool capped = true);

    /// Adds another builder's faces, with their own colours and slots, in the current frame.
    void Append(const MeshBuilder& other);
    /// Shades the faces from `firstFace` on as one surface, except across edges sharper than `creaseAngle` degrees.
    void Smooth(float creaseAngle, std::size_t firstFace = 0);
    void Clear();

    Bounds GetBounds() const;
    MeshPtr Build() const;

private:
    void AddFlat(const Points& corners, const Vec3& normal);
};
