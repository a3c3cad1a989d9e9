#include "engine/render/mesh.hpp"

#include "engine/render/bitmap.hpp"
#include "engine/render/gl_internal.hpp"
#include "engine/render/mesh_builder.hpp"

#include <glm/gtc/packing.hpp>
#include <glm/packing.hpp>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <limits>
#include <numeric>
#include <unordered_map>

namespace {

/// 36 bytes: the normal in ten bits a component, which turns it by a tenth of a degree at most.
struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;
    Rgba8 color;
    Vec2 uv;
    std::uint32_t dataXy, dataZw;
};

/// How a vertex is shaded, apart from where it is and its uv. The faces of one brush and one side share it, so a mesh
/// has few of them: the city's details have one for every nine corners.
struct Look {
    std::uint32_t normal;
    Rgba8 color;
    std::uint32_t dataXy, dataZw;

    bool operator==(const Look&) const = default;
};

struct LookHash {
    std::size_t operator()(const Look& look) const {
        std::uint32_t color = 0;
        std::memcpy(&color, look.color.data(), sizeof(color));
        const std::uint64_t high = std::uint64_t{look.normal} << 32U | color;
        const std::uint64_t low = std::uint64_t{look.dataXy} << 32U | look.dataZw;
        return std::hash<std::uint64_t>{}(high ^ (low * 0x9E3779B97F4A7C15ULL));
    }
};

PackedVertex PackVertex(const MeshBuilder::Vertex& vertex) {
    return {vertex.position,
            glm::packSnorm3x10_1x2(Vec4(vertex.normal, 0.0f)),
            ToRgba8(vertex.color),
            vertex.uv,
            glm::packHalf2x16({vertex.data.x, vertex.data.y}),
            glm::packHalf2x16({vertex.data.z, vertex.data.w})};
}

void DescribeAttribute(GLuint location, GLint size, GLenum type, bool normalized, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, normalized, sizeof(PackedVertex), reinterpret_cast<void*>(offset));
}

template <class T>
void UploadAndRelease(GLenum target, const gl::Buffer& buffer, std::vector<T>& items) {
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STATIC_DRAW);
    items = std::vector<T>();
}

void AddTriangle(Mesh::Part& part, const Vec3& a, const Vec3& b, const Vec3& c) {
    constexpr float kLeastWallArea = 4.0f;  // Square metres, seen from the side.
    const Vec3 area = 0.5f * Cross(b - a, c - a);
    ++part.triangleCount;
    part.area += Length(area);
    if (Length(Flatten(area)) >= kLeastWallArea) part.walls.insert(part.walls.end(), {a, b, c});
}

// Not PerRun: revisions only grow, so that a cache kept on the GPU never takes a new mesh for an old one.
std::uint64_t lastRevision = 0;

}  // namespace

struct Mesh::Storage {
    /// Until the first draw a vertex waits as its position, its uv and the number of its look: 22 bytes in place of
    /// 36. Only a mesh with more looks than a short can number keeps its vertices whole in `vertices`.
    std::vector<Vec3> positions;
    std::vector<Vec2> uvs;
    std::vector<std::uint16_t> lookOf;
    std::vector<Look> looks;
    std::vector<PackedVertex> vertices;
    /// Only one of these holds the indices: the short ones when a short can number every vertex.
    std::vector<std::uint32_t> indices;
    std::vector<std::uint16_t> shortIndices;
    GLenum indexType = GL_UNSIGNED_INT;
    gl::VertexArray vertexArray;
    gl::Buffer vertexBuffer;
    gl::Buffer indexBuffer;

    std::size_t IndexSize() const { return indexType == GL_UNSIGNED_SHORT ? 2 : 4; }

    /// Keeps `vertices` as positions, uvs and looks, unless they have more looks than a short numbers.
    void Narrow() {
        constexpr std::size_t kMostLooks = std::numeric_limits<std::uint16_t>::max() + std::size_t{1};
        std::unordered_map<Look, std::uint16_t, LookHash> numbers;
        positions.reserve(vertices.size());
        uvs.reserve(vertices.size());
        lookOf.reserve(vertices.size());
        for (const PackedVertex& vertex : vertices) {
            const Look look{vertex.normal, vertex.color, vertex.dataXy, vertex.dataZw};
            // Most corners share the look of the one before them, which spares the search.
            if (looks.empty() || looks[lookOf.back()] != look) {
                const auto [found, isNew] = numbers.try_emplace(look, static_cast<std::uint16_t>(looks.size()));
                if (isNew && looks.size() == kMostLooks) {
                    ForgetNarrowed();
                    vertices.shrink_to_fit();
                    return;
                }
                if (isNew) looks.push_back(look);
                lookOf.push_back(found->second);
            } else {
                lookOf.push_back(lookOf.back());
            }
            positions.push_back(vertex.position);
            uvs.push_back(vertex.uv);
        }
        looks.shrink_to_fit();
        vertices = std::vector<PackedVertex>();
    }

    /// The vertices whole, as the driver reads them, and no longer narrowed.
    std::vector<PackedVertex> TakeVertices() {
        if (vertices.empty()) {
            vertices.reserve(positions.size());
            for (std::size_t i = 0; i < positions.size(); ++i) {
                const Look& look = looks[lookOf[i]];
                vertices.push_back({positions[i], look.normal, look.color, uvs[i], look.dataXy, look.dataZw});
            }
            ForgetNarrowed();
        }
        return std::exchange(vertices, {});
    }

    void ForgetNarrowed() {
        positions = std::vector<Vec3>();
        uvs = std::vector<Vec2>();
        lookOf = std::vector<std::uint16_t>();
        looks = std::vector<Look>();
    }

    /// Most meshes have fewer vertices than that, and their indices then take half the room, here and in the driver.
    void ShortenIndices() {
        if (vertices.size() > std::numeric_limits<std::uint16_t>::max() + std::size_t{1}) {
            indexType = GL_UNSIGNED_INT;
            indices.shrink_to_fit();
            return;
        }
        indexType = GL_UNSIGNED_SHORT;
        shortIndices.assign(indices.begin(), indices.end());
        indices = std::vector<std::uint32_t>();
    }

    void Bind() {
        const bool described = vertexArray.Exists();
        glBindVertexArray(vertexArray.Name());
        if (!indices.empty() || !shortIndices.empty()) {
            std::vector<PackedVertex> whole = TakeVertices();
            UploadAndRelease(GL_ARRAY_BUFFER, vertexBuffer, whole);
            if (indexType == GL_UNSIGNED_SHORT) {
                UploadAndRelease(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, shortIndices);
            } else {
                UploadAndRelease(GL_ELEMENT_ARRAY_BUFFER, indexBuffer, indices);
            }
        } else if (described) {
            return;
        } else {
            // Sent to the driver in an earlier context, whose vertex array went with it.
            glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Name());
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Name());
        }
        DescribeAttribute(0, 3, GL_FLOAT, false, offsetof(PackedVertex, position));
        DescribeAttribute(1, 4, GL_INT_2_10_10_10_REV, true, offsetof(PackedVertex, normal));
        DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, true, offsetof(PackedVertex, color));
        DescribeAttribute(3, 2, GL_FLOAT, false, offsetof(PackedVertex, uv));
        DescribeAttribute(4, 4, GL_HALF_FLOAT, false, offsetof(PackedVertex, dataXy));
    }
};

Mesh::Mesh() : storage(std::make_shared<Storage>()) {}

Mesh::Mesh(const MeshBuilder& builder) : Mesh() { Rebuild(builder); }

Mesh::~Mesh() = default;

std::pair<MeshPtr, MeshPtr> Mesh::Pair(const MeshBuilder& shared, const MeshBuilder& first, const MeshBuilder& second) {
    auto pair = std::pair(std::make_shared<Mesh>(), std::make_shared<Mesh>());
    pair.second->storage = pair.first->storage;
    // So ordered, each slot's triangles of either version lie in one run.
    const MeshBuilder* const builders[] = {&first, &shared, &second};
    const std::pair<Mesh*, unsigned> meshes[] = {{pair.first.get(), 0b011U}, {pair.second.get(), 0b110U}};
    Pack(builders, meshes);
    return pair;
}

void Mesh::Rebuild(const MeshBuilder& builder) {
    // The buffers of one of a pair are its partner's too.
    if (storage.use_count() > 1) storage = std::make_shared<Storage>();
    const MeshBuilder* const builders[] = {&builder};
    const std::pair<Mesh*, unsigned> meshes[] = {{this, 1U}};
    Pack(builders, meshes);
}

void Mesh::Pack(std::span<const MeshBuilder* const> builders, std::span<const std::pair<Mesh*, unsigned>> meshes) {
    Storage& storage = *meshes.front().first->storage;
    storage.ForgetNarrowed();
    storage.vertices.clear();
    storage.indices.clear();
    storage.shortIndices.clear();
    for (const auto& [mesh, mask] : meshes) {
        mesh->bounds = {};
        mesh->revision = ++lastRevision;
        mesh->parts.clear();
    }

    struct Source {
        std::size_t builder;
        MeshBuilder::Face face;
    };
    std::vector<Source> faces;
    for (std::size_t i = 0; i < builders.size(); ++i) {
        for (const MeshBuilder::Face& face : builders[i]->faces) faces.push_back({i, face});
        for (const auto& [mesh, mask] : meshes) {
            if ((mask >> i & 1U) != 0) mesh->bounds.Include(builders[i]->GetBounds());
        }
    }
    std::ranges::stable_sort(faces, {}, [](const Source& source) { return source.face.slot; });
    storage.indices.reserve(faces.size() * 3);

    // Vertices are renumbered in order of use, which drops unused ones and keeps each part's together.
    constexpr std::uint32_t kUnused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::vector<std::uint32_t>> newIndex;
    for (const MeshBuilder* builder : builders) newIndex.emplace_back(builder->vertices.size(), kUnused);
    for (int triangle = 0; const auto& [from, face] : faces) {
        const std::vector<MeshBuilder::Vertex>& vertices = builders[from]->vertices;
        for (const auto& [mesh, mask] : meshes) {
            if ((mask >> from & 1U) == 0) continue;
            std::vector<Part>& parts = mesh->parts;
            if (parts.empty() || parts.back().slot != face.slot) parts.push_back({face.slot, triangle, 0});
            AddTriangle(parts.back(), vertices.at(face.a).position, vertices.at(face.b).position,
                        vertices.at(face.c).position);
        }
        for (const std::uint32_t index : {face.a, face.b, face.c}) {
            std::uint32_t& renumbered = newIndex[from].at(index);
            if (renumbered == kUnused) {
                renumbered = static_cast<std::uint32_t>(storage.vertices.size());
                storage.vertices.push_back(PackVertex(vertices[index]));
            }
            storage.indices.push_back(renumbered);
        }
        ++triangle;
    }
    // The walls are kept for as long as the mesh, and grew by doubling: a quarter of their room was spare.
    for (const auto& [mesh, mask] : meshes) {
        for (Part& part : mesh->parts) part.walls.shrink_to_fit();
        mesh->parts.shrink_to_fit();
    }
    storage.ShortenIndices();
    storage.Narrow();
}

int Mesh::TriangleCount() const {
    return std::accumulate(parts.begin(), parts.end(), 0,
                           [](int sum, const Part& part) { return sum + part.triangleCount; });
}

void Mesh::Draw(const Part& part) const {
    storage->Bind();
    const std::size_t offset = static_cast<std::size_t>(part.firstTriangle) * 3 * storage->IndexSize();
    glDrawElements(GL_TRIANGLES, part.triangleCount * 3, storage->indexType, reinterpret_cast<void*>(offset));
}
