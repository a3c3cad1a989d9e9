#include "scenes/city/city.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "game/core/layers.hpp"
#include "game/core/tags.hpp"
#include "scenes/catalogue.hpp"
#include "support/engine_test.hpp"

using namespace city;

namespace {

class CityTest : public EngineTest {
protected:
    static const CityLayout& Load() {
        RegisterGame();
        Build([] { BuildCity(TimeOfDay::Day); });
        return CityLayout::Current();
    }

    /// Whatever solid stands on that ground, up to the height of a van.
    static testing::AssertionResult IsClear(const Rect& area) {
        List<Ref<Collider>> found;
        physics::OverlapBox({OnGround(area.Center(), 1.6f), OnGround(area.Size() / 2.0f, 1.4f)}, found,
                            {.triggers = Triggers::Ignore});
        if (found.IsEmpty()) return testing::AssertionSuccess();
        return testing::AssertionFailure() << found.First()->Owner().name << " at "
                                           << testing::PrintToString(found.First()->WorldBounds().Center());
    }

    const CityLayout& layout = Load();
};

TEST_F(CityTest, NothingStandsInALaneACornerOrTheHotelsGrounds) {
    for (const Street& street : layout.streets) EXPECT_TRUE(IsClear(layout.RoadOf(street)));
    for (const Rect& gate : layout.gates) EXPECT_TRUE(IsClear(Grown(gate, -0.1f)));
    const HotelLayout& hotel = layout.hotel;
    for (const Rect& yard : {hotel.forecourt, hotel.drive, hotel.carPark, hotel.serviceYard}) {
        EXPECT_TRUE(IsClear(Grown(yard, -0.6f)));
    }
    for (const CityPlace& place : {hotel.entrance, hotel.backDoor}) {
        EXPECT_TRUE(IsClear(Grown({GroundPoint(place.position), GroundPoint(place.position)}, 1.0f))) << place.name;
    }
    for (const Junction& junction : layout.junctions) {
        if (!junction.isCorner) continue;
        const Vec2 center = GroundPoint(junction.position);
        EXPECT_TRUE(IsClear(Grown({center, center}, kCornerClearance)));
    }
}

TEST_F(CityTest, StreetsHaveNoDeadEndAndLevelGroundThatDoesNotCountAsAHit) {
    EXPECT_GE(layout.junctions.Count(), 81);
    for (const Junction& junction : layout.junctions) {
        EXPECT_GE(junction.neighbours.Count(), 2);
        const auto hit = physics::Raycast({junction.position + kUp, -kUp});
        ASSERT_TRUE(hit);
        EXPECT_NEAR(hit->point.y, 0.0f, 0.002f);
        EXPECT_EQ(hit->object->tag, tags::kDontCount);
    }
}

TEST_F(CityTest, TheEdgeIsClosed) {
    for (const Junction& junction : layout.junctions) {
        for (const Vec3& direction : {kForward, -kForward, kRight, -kRight}) {
            const auto hit = physics::Raycast({junction.position + kUp * 3.0f, direction}, 2000.0f);
            ASSERT_TRUE(hit);
            EXPECT_TRUE(Grown(layout.limits, 0.1f).Contains(GroundPoint(hit->point)));
        }
    }
}

}  // namespace
