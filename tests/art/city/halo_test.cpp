#include "art/city/surfaces.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/frame.hpp"
#include "engine/render/mesh_builder.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/texture.hpp"
#include "support/engine_test.hpp"

namespace {

/// Real frames of a camera that looks at one of the city's halos 20 m ahead, over black.
class CityHaloTest : public EngineTest {
protected:
    CityHaloTest() {
        screen::SetSize(160, 120);
        render::CurrentEnvironment().vignette = 0.0f;
        render::CurrentEnvironment().bloom = 0.0f;
        camera.background = Camera::Background::Color;
        camera.backgroundColor = kBlack;
    }

    /// How bright the halo's middle is, with that in the vertex's data and that much of the night.
    float SeenAtItsMiddle(Vec4 data, float night) {
        const std::vector<MaterialPtr> surfaces = city::MakeSurfaces(Texture::Create(Bitmap(1, 1, kWhite)));
        MeshBuilder builder;
        builder.data = data;
        builder.Billboard(kMiddle, 2.0f);
        SceneObject& halo = SceneObject::Create("Halo");
        halo.Add<MeshRenderer>(builder.Build(), surfaces[static_cast<size_t>(city::Surface::Halo)]);
        render::CurrentEnvironment().night = night;
        const Vec3 pixel = camera.WorldToScreen(kMiddle);
        const Color seen = render::CaptureFrame().Get(FloorToInt(pixel.x), FloorToInt(pixel.y));
        halo.SetActive(false);
        return seen.r + seen.g + seen.b;
    }

    static constexpr Vec3 kMiddle{0.0f, 0.0f, 20.0f};
    Camera& camera = Spawn<Camera>();
};

// One that shows by night alone is clear by day, and is folded away then; it shows by night and at dusk, and one for
// every hour shows by day.
TEST_F(CityHaloTest, ShowsByNightAloneUnlessItIsForEveryHour) {
    const struct {
        float byNight;
        float night;
        bool shows;
    } cases[] = {{1.0f, 1.0f, true}, {1.0f, 0.0f, false}, {1.0f, 0.5f, true}, {0.0f, 0.0f, true}};
    for (const auto& [byNight, night, shows] : cases) {
        EXPECT_EQ(SeenAtItsMiddle({0.0f, byNight, 0.0f, 0.0f}, night) > 0.05f, shows)
            << "by night alone " << byNight << ", night " << night;
    }
}

}  // namespace
