/*
 * Draws solids of known volume, placed off the origin and then mirrored too, and checks their
 * summed signed volume and that normals agree with the winding. A second test lofts an open strip
 * to see where normals blend, where they break, and how faces fall into parts by slot.
 */
#include "engine/render/mesh_builder.hpp"

#include "support/checked_test.hpp"

namespace {

struct Solid {
    const char* name;
    std::function<void(MeshBuilder&)> draw;
    float volume;
};

const MeshBuilder::Outline kLetterL{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

MeshBuilder::Points SquareAt(float z) { return {{0, 0, z}, {1, 0, z}, {1, 1, z}, {0, 1, z}}; }

// A missing or reversed face changes the signed volume, the more so since the solid stands off the origin.
TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsAlsoWhenMirrored) {
    // The round solids all come to pi: the cone is pi * 3 / 3, the ellipsoid 4/3 * pi * 0.75, the
    // tube pi * 0.25 * 4.
    const Solid solids[] = {
        {"box",
         [](MeshBuilder& b) {
             b.Box({}, {1, 2, 3});
         },
         6.0f},
        {"bevel box", [](MeshBuilder& b) { b.BevelBox({}, Vec3(2), 0.2f); }, 7.563f},
        {"upright beam",
         [](MeshBuilder& b) {
             b.Beam({}, {0, 3, 0}, {1, 2});
         },
         6.0f},
        {"cone",
         [](MeshBuilder& b) {
             b.Cylinder({}, {3, 0, 0}, 1, 0, 64);
         },
         kPi},
        {"ellipsoid",
         [](MeshBuilder& b) {
             b.Ellipsoid({}, {1, 1, 0.75f}, 48, 32);
         },
         kPi},
        {"tube",
         [](MeshBuilder& b) {
             b.Tube({{0, 0, 0}, {0, 1, 0}, {0, 4, 0}}, 0.5f, 48);
         },
         kPi},
        {"concave extrusion", [](MeshBuilder& b) { b.Extrude(kLetterL, 0, 2, true, true); }, 6.0f},
        {"reversed extrusion",
         [](MeshBuilder& b) {
             b.Extrude({kLetterL.rbegin(), kLetterL.rend()}, 0, 2, true, true);
         },
         6.0f},
        {"loft",
         [](MeshBuilder& b) {
             b.Loft({SquareAt(0), SquareAt(1), SquareAt(2)});
         },
         2.0f},
        {"backward loft",
         [](MeshBuilder& b) {
             b.Loft({SquareAt(2), SquareAt(0)});
         },
         2.0f},
    };
    for (const Solid& solid : solids) {
        SCOPED_TRACE(solid.name);
        MeshBuilder builder;
        const auto placed = builder.At({3, 4, 5}, 30.0f);
        solid.draw(builder);
        // Mirroring without turning the winding round would make the second volume negative, and
        // the two would cancel to 0 instead of doubling.
        const auto mirrored = builder.MirroredX();
        solid.draw(builder);

        float volume = 0.0f;
        for (const MeshBuilder::Face& face : builder.faces) {
            const auto &a = builder.vertices[face.a], &b = builder.vertices[face.b], &c = builder.vertices[face.c];
            volume += Dot(a.position, Cross(b.position, c.position)) / 6.0f;
            ASSERT_GT(Dot(a.normal, Normalize(Cross(b.position - a.position, c.position - a.position))), 0.5f);
        }
        EXPECT_NEAR(volume, 2.0f * solid.volume, 0.05f);
    }
}

TEST(MeshBuilder, ALoftIsSmoothAcrossItsMaterialsAndHardAtCreases) {
    // A gentle roof, whose two slopes take different slots, and then a steep wall.
    const auto section = [](float z) { return MeshBuilder::Points{{-1, 0, z}, {0, 0.2f, z}, {1, 0, z}, {1, -1, z}}; };
    MeshBuilder builder;
    const auto paint = [&](int, int point) {
        // Quad 1 lies between points 1 and 2, the slope from x = 0 to x = 1. The other slope and
        // the wall stay in slot 0, hence the 4 and 2 triangles below.
        builder.slot = point == 1 ? 1 : 0;
        return true;
    };
    builder.Loft({section(0), section(1)}, {.closed = false, .beforeQuad = paint});

    for (const MeshBuilder::Face& face : builder.faces) {
        for (const uint32_t index : {face.a, face.b, face.c}) {
            const MeshBuilder::Vertex& vertex = builder.vertices[index];
            // The slopes lean about 11 degrees to either side, so their blended normal points
            // straight up. The wall stands 79 degrees off its slope and keeps a normal of its own.
            if (vertex.position.x == 0.0f) {
                EXPECT_THAT(vertex.normal, IsNear(kUp));
            } else if (vertex.position.x == 1.0f && face.slot == 0) {
                EXPECT_THAT(vertex.normal, IsNear(kRight));
            }
        }
    }
    const MeshPtr mesh = builder.Build();
    ASSERT_EQ(mesh->Parts().size(), 2U);
    EXPECT_EQ(mesh->Parts()[0].triangleCount, 4);
    EXPECT_EQ(mesh->Parts()[1].triangleCount, 2);
    EXPECT_THROW(builder.Loft({section(0), {{0, 0, 1}}}), std::invalid_argument);
}

}  // namespace
