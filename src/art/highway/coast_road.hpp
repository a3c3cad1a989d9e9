#pragma once

#include "art/city/trees.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/mesh_builder.hpp"

/// The coast road: its segments, each with its own kind of roadside, and the distant view that travels with the car.
namespace highway {

/// What lies beside one segment. The sea is always to the left (-x), the land to the right.
enum class Roadside { Cliffs, Beach, Harbour, Village, Bridge, Pines, Dunes };
inline constexpr int kRoadsideKinds = static_cast<int>(Roadside::Dunes) + 1;

// Across the road, in metres from its middle. Lanes are numbered from the outside in on each side, so lane 3 runs
// beside the middle barrier.
inline constexpr float kSegmentLength = 100.0f;
inline constexpr float kLaneWidth = 4.0f;
inline constexpr int kLanesPerSide = 4;
inline constexpr float kMedianHalfWidth = 1.5f;
inline constexpr float kShoulder = 2.0f;
inline constexpr float kCarriagewayEdge = kMedianHalfWidth + kLanesPerSide * kLaneWidth + kShoulder;
inline constexpr float kRailOffset = kCarriagewayEdge + 0.3f;
inline constexpr float kSeaLevel = -5.0f;

/// The distance of a lane's middle from the middle of the road.
constexpr float LaneOffset(int id) { return kMedianHalfWidth + (kLanesPerSide - 1 - id + 0.5f) * kLaneWidth; }

/// A tree beside the road, in the segment's space.
struct Planting {
    const city::TreeModel* model = nullptr;
    Vec3 foot;
    float scale = 1.0f;
};

/// The look of one segment, from z 0 to kSegmentLength in its own space, with the road's top at y 0.
struct SegmentArt {
    MeshPtr ground;   ///< The road, its paint and the land: it casts no shadow.
    MeshPtr scenery;  ///< Barriers, lamps, gantries and what stands beside the road.
    std::vector<Planting> trees;
    std::vector<Bounds> solids;  ///< Barriers and the like, which stop a car.
};

/// Everything the coast is drawn with: the materials and a few trees of each kind. Make one for each scene.
class Coast {
public:
    Coast();

    const std::vector<MaterialPtr>& Materials() const { return materials; }
    const MaterialPtr& Foliage() const;
    SegmentArt Draw(Roadside kind, int seed) const;
    /// The road, its paint and the land of one segment, as Draw makes them.
    static MeshBuilder DrawGround(Roadside kind, int seed);
    /// The sea, the land and the road far beyond the segments, and the mountains: centred on z 0, for moving along
    /// with the car. It hides under the segments where they lie.
    MeshPtr DrawDistance() const;

private:
    std::vector<MaterialPtr> materials;
    std::vector<std::vector<city::TreeModel>> trees;
};

}  // namespace highway
