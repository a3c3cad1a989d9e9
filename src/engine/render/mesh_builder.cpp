/*
 * Gathers vertices and faces under a current frame and brush, then smooths, measures and builds
 * them into a mesh. `AddVertex` bakes the transform, colour and data into the vertex, while
 * `AddFace` records the slot and takes its winding from the transform, so both must run under the
 * same frame. Scopes change that frame and restore it, and the geometry added meanwhile stays.
 * `Smooth` works on faces already present and leaves replaced vertices behind, which `GetBounds`
 * and the packing of the mesh pass over because they go by faces.
 */
#include "engine/render/mesh_builder.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace {

constexpr float kWeldsPerMetre = 2000.0f;

/// Exact for any scale or shear, mirrors included, and needs no inverse.
Vec3 TransformNormal(const Mat4& matrix, const Vec3& normal) {
    // The cross products of the columns form the cofactor matrix. A mirror flips its sign, which
    // `copysign` undoes through the determinant: with x reversed, (1, 0, 0) becomes (-1, 0, 0). A
    // zero normal stays zero, which `GetBounds` relies on to know billboards.
    const Vec3 x(matrix[0]), y(matrix[1]), z(matrix[2]);
    const Vec3 turned = Cross(y, z) * normal.x + Cross(z, x) * normal.y + Cross(x, y) * normal.z;
    const float length = std::copysign(Length(turned), Dot(Cross(x, y), z));
    return length == 0.0f ? turned : turned / length;
}

/// One corner of one face, while smoothing.
struct Corner {
    glm::ivec3 place;
    Vec3 faceNormal;
    float angle;
    std::uint32_t* vertex;
};

// Position is not compared, so corners that weld to one place and match here take the position of
// the first.
bool LooksTheSame(const MeshBuilder::Vertex& a, const MeshBuilder::Vertex& b) {
    return Dot(a.normal, b.normal) > 0.9999f && a.color == b.color && a.uv == b.uv && a.data == b.data;
}

}  // namespace

MeshBuilder::Scope::Scope(MeshBuilder& builder, const Mat4& placement)
    : builder(builder), color(builder.color), data(builder.data), slot(builder.slot), transform(builder.transform) {
    // Multiplied on the right, so the placement acts inside the frame that was current before.
    builder.transform *= placement;
}

MeshBuilder::Scope::~Scope() {
    builder.color = color;
    builder.data = data;
    builder.slot = slot;
    builder.transform = transform;
}

MeshBuilder::Scope MeshBuilder::At(const Vec3& position, float yawDegrees) { return At(position, FromYaw(yawDegrees)); }

MeshBuilder::Scope MeshBuilder::At(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    return {*this, Compose(position, rotation, scale)};
}

MeshBuilder::Scope MeshBuilder::MirroredX() { return {*this, Compose({}, {}, {-1.0f, 1.0f, 1.0f})}; }

std::uint32_t MeshBuilder::AddVertex(const Vec3& position, const Vec3& normal, const Vec2& uv) {
    vertices.push_back({Vec3(transform * Vec4(position, 1.0f)), TransformNormal(transform, normal), color, uv, data});
    return static_cast<std::uint32_t>(vertices.size() - 1);
}

void MeshBuilder::AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A mirroring transform reverses the winding; swapping two corners keeps cross(b - a, c - a)
    // pointing out of the front.
    if (glm::determinant(glm::mat3(transform)) < 0.0f) std::swap(b, c);
    faces.push_back({a, b, c, slot});
}

void MeshBuilder::AddFace(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddFace(a, b, c);
    AddFace(a, c, d);
}

void MeshBuilder::Append(const MeshBuilder& other) {
    // By index and by value, since a builder may append itself.
    const auto base = static_cast<std::uint32_t>(vertices.size());
    // Counted before anything is added, or a builder appending itself would never reach its end.
    const std::size_t vertexCount = other.vertices.size();
    const std::size_t faceCount = other.faces.size();
    for (std::size_t i = 0; i < vertexCount; ++i) {
        Vertex vertex = other.vertices[i];
        vertex.position = Vec3(transform * Vec4(vertex.position, 1.0f));
        vertex.normal = TransformNormal(transform, vertex.normal);
        vertices.push_back(vertex);
    }
    for (std::size_t i = 0; i < faceCount; ++i) {
        const Face face = other.faces[i];
        AddFace(base + face.a, base + face.b, base + face.c);
        // `AddFace` stamped the current brush's slot, so the face's own is put back.
        faces.back().slot = face.slot;
    }
}

void MeshBuilder::Smooth(float creaseAngle, std::size_t firstFace) {
    std::vector<Corner> corners;
    for (std::size_t i = firstFace; i < faces.size(); ++i) {
        std::uint32_t* const indices[] = {&faces[i].a, &faces[i].b, &faces[i].c};
        for (int k = 0; k < 3; ++k) {
            const Vec3 here = vertices[*indices[k]].position;
            const Vec3 next = Normalize(vertices[*indices[(k + 1) % 3]].position - here);
            const Vec3 previous = Normalize(vertices[*indices[(k + 2) % 3]].position - here);
            // The clamp keeps rounding from pushing the cosine past 1, where `acos` gives NaN. The
            // pointers into `faces` hold because only `vertices` grows here.
            corners.push_back({glm::ivec3(glm::round(here * kWeldsPerMetre)), Normalize(Cross(next, previous)),
                               std::acos(std::clamp(Dot(next, previous), -1.0f, 1.0f)), indices[k]});
        }
    }
    // Brings the corners at one place together, so that each run can be handled alone.
    std::ranges::stable_sort(corners, {}, [](const Corner& c) { return std::tuple(c.place.x, c.place.y, c.place.z); });

    // Corners get new vertices, shared where they agree. The old ones are dropped when the mesh is built.
    const float leastAlignment = std::cos(glm::radians(creaseAngle)) - 1e-4f;
    for (auto first = corners.begin(); first != corners.end();) {
        const auto last = std::find_if(first, corners.end(), [&](const Corner& c) { return c.place != first->place; });
        const std::size_t firstNew = vertices.size();
        for (auto corner = first; corner != last; ++corner) {
            Vec3 sum(0.0f);
            for (auto other = first; other != last; ++other) {
                // At 40 degrees the limit is about 0.766: faces 30 degrees apart (0.866) blend,
                // and those at a right angle (0) do not. The small slack lets coplanar faces still
                // blend at 0 degrees.
                if (Dot(corner->faceNormal, other->faceNormal) < leastAlignment) continue;
                sum += other->faceNormal * other->angle;
            }
            Vertex vertex = vertices[*corner->vertex];
            vertex.normal = Normalize(sum);
            // The search starts at this place's first new vertex, so corners elsewhere are never
            // merged.
            std::size_t match = firstNew;
            while (match < vertices.size() && !LooksTheSame(vertices[match], vertex)) ++match;
            if (match == vertices.size()) vertices.push_back(vertex);
            *corner->vertex = static_cast<std::uint32_t>(match);
        }
        first = last;
    }
}

void MeshBuilder::Clear() {
    vertices.clear();
    faces.clear();
}

Bounds MeshBuilder::GetBounds() const {
    Bounds bounds;
    for (const Face& face : faces) {
        const Vertex& vertex = vertices[face.a];
        // A billboard's corners share one point, so its extent has to come from `data.x`, which
        // the transform does not scale.
        const bool isBillboard = vertex.normal == Vec3() && vertex.position == vertices[face.b].position;
        bounds.Include(vertices[face.b].position);
        bounds.Include(vertices[face.c].position);
        bounds.Include(Bounds::Around(vertex.position, Vec3(isBillboard ? 2.0f * vertex.data.x : 0.0f)));
    }
    return bounds;
}

MeshPtr MeshBuilder::Build() const { return std::make_shared<Mesh>(*this); }
