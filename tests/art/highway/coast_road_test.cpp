#include "art/highway/coast_road.hpp"

#include "engine/render/mesh.hpp"

#include <gtest/gtest.h>

namespace {

using highway::Roadside;

class CoastRoadTest : public ::testing::TestWithParam<Roadside> {
protected:
    static const highway::Coast& Coast() {
        static const highway::Coast coast;
        return coast;
    }
};

// Every face of the land and the road is seen from above, on both sides of the road.
TEST_P(CoastRoadTest, GroundFacesTheSky) {
    const MeshBuilder ground = highway::Coast::DrawGround(GetParam(), 3);
    int sea = 0, land = 0;
    for (const MeshBuilder::Face& face : ground.faces) {
        const Vec3 a = ground.vertices[face.a].position;
        const Vec3 b = ground.vertices[face.b].position;
        const Vec3 c = ground.vertices[face.c].position;
        const Vec3 normal = Cross(b - a, c - a);
        if (Length(normal) < 1e-6f) continue;
        EXPECT_GT(normal.y, 0.0f) << "a face at " << a.x << ", " << a.z;
        (a.x < 0.0f ? sea : land) += 1;
    }
    EXPECT_GT(sea, 100);
    EXPECT_GT(land, 100);
}

// A segment's length is read from the box of what it draws, cut to whole metres: it must come to exactly one step.
TEST_P(CoastRoadTest, SpansOneStepExactly) {
    const highway::SegmentArt art = Coast().Draw(GetParam(), 1);
    Bounds bounds = art.ground->GetBounds();
    bounds.Include(art.scenery->GetBounds());
    EXPECT_EQ(std::trunc(bounds.Size().z), highway::kSegmentLength);
    EXPECT_GE(bounds.min.z, -0.5f);
    EXPECT_LE(bounds.max.z, highway::kSegmentLength + 0.5f);
}

INSTANTIATE_TEST_SUITE_P(EachKind, CoastRoadTest,
                         ::testing::Values(Roadside::Cliffs, Roadside::Beach, Roadside::Harbour, Roadside::Village,
                                           Roadside::Bridge, Roadside::Pines, Roadside::Dunes));

}  // namespace
