/*
 * Sends paths and agents through a grid of square blocks with streets between them. The fixture
 * spawns the mesh from BuildCity before each test body, and InABlock repeats the same layout as
 * arithmetic, so an agent's position can be checked without asking the mesh. The layout constants
 * tie the two together and must change together.
 */
#include "engine/navigation/nav_mesh_agent.hpp"
#include "support/engine_test.hpp"

namespace {

using enum NavMeshPath::Status;

constexpr float kSpacing = 80.0f;
// Leaves streets 80 - 64 = 16 wide.
constexpr float kBlockSize = 64.0f;

/// Nine by nine junctions from the origin on, and an island to their west.
class NavigationTest : public EngineTest {
protected:
    static void BuildCity(NavMesh& city) {
        // The ground spans -30 to 670 on both axes. The island ends at x = -60, which leaves a gap
        // of 30 that no path can cross.
        city.geometry.AddGround({320.0f, 0.0f, 320.0f}, {700.0f, 700.0f});
        city.geometry.AddGround({-70.0f, 0.0f, 0.0f}, {20.0f, 20.0f});
        for (int block = 0; block < 64; ++block) {
            const int column = block % 8;
            const int row = block / 8;
            // Block 9 is column 1, row 1, centred at (120, 10, 120). Half its height of 20 lifts
            // it to stand on the ground.
            const Vec3 center = Vec3(column + 0.5f, 0.0f, row + 0.5f) * kSpacing + kUp * 10.0f;
            city.geometry.AddBlock(center, {kBlockSize, 20.0f, kBlockSize});
        }
    }

    static bool InABlock(const Vec3& point) {
        const auto within = [](float at) {
            // Repeat folds a coordinate into one cell: 100 becomes 20, which is 20 from the middle
            // and inside the half size of 32. The outer limits keep positions beyond the grid from
            // counting as blocks.
            return at > 0.0f && at < 8 * kSpacing && std::abs(Repeat(at, kSpacing) - kSpacing / 2) < kBlockSize / 2;
        };
        return within(point.x) && within(point.z);
    }

    static NavMeshAgent& AgentAt(const Vec3& position) {
        return Spawn<NavMeshAgent>([&](NavMeshAgent& agent) { agent.GetTransform().SetPosition(position); });
    }

    NavMesh& mesh = Spawn<NavMesh>([](NavMesh& city) { BuildCity(city); });
};

TEST_F(NavigationTest, PathsGoRoundBlocksAndSayHowFarTheyGet) {
    EXPECT_THAT(mesh.FindPath({0, 0, 0}, {0, 0, 640}, 2.0f).corners,
                testing::ElementsAre(IsNear({0, 0, 0}, 0.01f), IsNear({0, 0, 640}, 0.01f)));

    const NavMeshPath around = mesh.FindPath({40, 0, 0}, {40, 0, 80}, 2.0f);
    EXPECT_EQ(around.status, Complete);
    // Start and goal lie on opposite sides of one block, so the path needs at least two bends
    // besides its ends.
    EXPECT_GE(around.corners.Count(), 4);

    const NavMeshPath toIsland = mesh.FindPath({0, 0, 0}, {-70, 0, 0}, 2.0f);
    EXPECT_EQ(toIsland.status, Partial);
    // A partial path must stop on the mainland, whose edge is at x = -30.
    EXPECT_GT(toIsland.corners.Last().x, -30.0f);

    // The goal is the middle of a block, 32 from its nearest face, which is no path at all rather
    // than a partial one.
    EXPECT_EQ(mesh.FindPath({0, 0, 0}, {40, 0, 40}, 2.0f).status, Invalid);
}

TEST_F(NavigationTest, AFastAgentKeepsToTheStreetsStopsAtOnceAndEndsOnItsDestination) {
    const Vec3 goal(600.0f, 0.0f, 480.0f);
    NavMeshAgent& agent = AgentAt({40.0f, 0.5f, 0.0f});
    const Transform& transform = agent.GetTransform();
    agent.speed = 1000.0f;
    agent.SetDestination(goal);
    Run(0.5f);
    // After half a second the speed is still far below the limit of 1000, so acceleration decides
    // it: about 200 per second.
    EXPECT_NEAR(agent.CurrentSpeed(), 100.0f, 4.0f);

    agent.speed = 0.0f;
    const Vec3 halted = transform.Position();
    Step(5);
    EXPECT_EQ(transform.Position(), halted);

    agent.speed = 699.0f;
    for (int frame = 0; frame < 330; ++frame) {
        // Setting the same goal every frame must not hold the agent back. Checking the position in
        // each frame catches a corner cut at high speed.
        ASSERT_TRUE(agent.SetDestination(goal));
        Step();
        ASSERT_FALSE(InABlock(transform.Position())) << frame;
    }
    EXPECT_THAT(transform.Position(), IsNear(goal, 0.01f));

    // Stays in the street at z = 480, so the last leg runs straight along -x and fixes the facing.
    agent.SetDestination(goal - kRight * 30.0f);
    Run(1.0f);
    EXPECT_THAT(transform.Forward(), IsNear(-kRight, 0.05f));
}

TEST_F(NavigationTest, AnAgentIdlesAwayFromTheMeshAndWhenItIsGone) {
    const Vec3 indoors(40.0f, 0.0f, 40.0f);
    NavMeshAgent& agent = AgentAt(indoors);
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
    // (120, 0, 120) is the middle of another block, so the warp is refused and the agent stays
    // where it was.
    EXPECT_FALSE(agent.Warp({120, 0, 120}));
    Run(0.2f);
    EXPECT_EQ(agent.GetTransform().Position(), indoors);

    EXPECT_TRUE(agent.Warp({80, 1, 80}));
    EXPECT_TRUE(agent.IsOnNavMesh());
    // The fixture's mesh reference must not be used after the next Step; the agent has to notice
    // the loss by itself.
    Destroy(mesh.Owner());
    Step();
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
}

}  // namespace
