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

/// Real frames of a camera that looks at a halo 20 m ahead, over black: one of the city's, or the engine's own that the
/// lamps' models carry.
class HaloTest : public EngineTest {
protected:
    HaloTest() {
        screen::SetSize(160, 120);
        render::CurrentEnvironment().vignette = 0.0f;
        render::CurrentEnvironment().bloom = 0.0f;
        camera.background = Camera::Background::Color;
        camera.backgroundColor = kBlack;
    }

    /// How bright the halo's middle is, with that in the vertex's data and that much of the night, and facing that way.
    float SeenAtItsMiddle(const MaterialPtr& material, Vec4 data, float night, Vec3 normal = -kForward) {
        MeshBuilder builder;
        builder.data = data;
        builder.Billboard(kMiddle, 2.0f);
        for (MeshBuilder::Vertex& vertex : builder.vertices) vertex.normal = normal;
        SceneObject& halo = SceneObject::Create("Halo");
        halo.Add<MeshRenderer>(builder.Build(), material);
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
TEST_F(HaloTest, ShowsByNightAloneUnlessItIsForEveryHour) {
    const struct {
        float byNight;
        float night;
        bool shows;
    } cases[] = {{1.0f, 1.0f, true}, {1.0f, 0.0f, false}, {1.0f, 0.5f, true}, {0.0f, 0.0f, true}};
    const std::vector<MaterialPtr> surfaces = city::MakeSurfaces(Texture::Create(Bitmap(1, 1, kWhite)));
    for (const MaterialPtr& material : {surfaces[static_cast<size_t>(city::Surface::Halo)], Material::Halo()}) {
        for (const auto& [byNight, night, shows] : cases) {
            EXPECT_EQ(SeenAtItsMiddle(material, {0.0f, byNight, 0.0f, 0.0f}, night) > 0.05f, shows)
                << material->shader->name << ", by night alone " << byNight << ", night " << night;
        }
    }
}

// The glows that differ by their material's floats alone: one that is shown from the front only, as a signal's, and one
// that fades in with distance, as a street lamp's, which is clear nearer than half its fading distance.
TEST_F(HaloTest, ShowsAsItsFloatsSay) {
    const struct {
        const char* what;
        float oneSided, fadeDistance;
        Vec4 data;
        Vec3 normal;
        bool shows;
    } cases[] = {
        {"one-sided, from the front", 1.0f, 0.0f, {}, -kForward, true},
        {"one-sided, from behind", 1.0f, 0.0f, {}, kForward, false},
        {"two-sided, from behind", 0.0f, 0.0f, {}, kForward, true},
        {"fading, well within its distance", 0.0f, 100.0f, {0.0f, 0.0f, 1.0f, 0.0f}, -kForward, false},
        {"fading, at its distance", 0.0f, 20.0f, {0.0f, 0.0f, 1.0f, 0.0f}, -kForward, true},
        {"not fading, well within that distance", 0.0f, 100.0f, {}, -kForward, true},
    };
    for (const auto& [what, oneSided, fadeDistance, data, normal, shows] : cases) {
        const MaterialPtr glow = Material::Halo();
        glow->SetFloat("_OneSided", oneSided);
        glow->SetFloat("_FadeDistance", fadeDistance);
        EXPECT_EQ(SeenAtItsMiddle(glow, data, 1.0f, normal) > 0.05f, shows) << what;
    }
}

}  // namespace
