#include "engine/render/frame.hpp"

#include "engine/render/camera.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/light.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/static_batch.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/scene_manager.hpp"
#include "support/engine_test.hpp"

#include <dlfcn.h>
#include <malloc.h>

#include <atomic>
#include <random>

// The software driver compiles its code for a new state of drawing at the first draw in it, through LLVM, asking for
// each function that it compiled as it finishes. Counting those asks shows a draw that the warm-up missed; the test
// program exports this so that the driver calls it rather than the library's own.
namespace {
std::atomic<int> driverCompiles{0};
}  // namespace

extern "C" void* LLVMGetPointerToGlobal(void* engine, void* global) {
    using Real = void* (*)(void*, void*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "LLVMGetPointerToGlobal"));
    ++driverCompiles;
    return real(engine, global);
}

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

/// Real frames, of a camera that looks straight down from 20 m.
class FrameTest : public EngineTest {
protected:
    FrameTest() {
        screen::SetSize(160, 120);
        render::CurrentEnvironment().vignette = 0.0f;
        render::CurrentEnvironment().bloom = 0.0f;
        camera.background = Camera::Background::Color;
        camera.GetTransform().SetPose({0, 20, 0}, FromEuler(90, 0, 0));
    }

    static MeshRenderer& AddTile(const Vec3& center, float size, MaterialPtr material) {
        MeshBuilder builder;
        builder.Plane({}, Vec2(size));
        SceneObject& tile = SceneObject::Create("Tile");
        tile.GetTransform().SetPosition(center);
        return tile.Add<MeshRenderer>(builder.Build(), std::move(material));
    }

    /// A new run, drawn as the first: the same screen and an eye of its own where the first one was.
    Camera& RestartWithAnEye() {
        Restart();
        screen::SetSize(160, 120);
        render::CurrentEnvironment().vignette = 0.0f;
        render::CurrentEnvironment().bloom = 0.0f;
        Camera& eye = Spawn<Camera>();
        eye.background = Camera::Background::Color;
        eye.GetTransform().SetPose({0, 20, 0}, FromEuler(90, 0, 0));
        return eye;
    }

    Vec3 Seen(const Vec3& world) const {
        const Vec3 pixel = camera.WorldToScreen(world);
        return Rgb(render::CaptureFrame().Get(FloorToInt(pixel.x), FloorToInt(pixel.y)));
    }

    Camera& camera = Spawn<Camera>();
};

TEST_F(FrameTest, ThingsAppearWhereTheCameraSaysInTheirOwnMaterials) {
    const MaterialPtr shared = Material::Unlit(kRed);
    AddTile({5, 0, 5}, 4, shared);
    MeshRenderer& repainted = AddTile({-5, 0, 5}, 4, shared);
    repainted.OwnMaterial()->color = kGreen;
    EXPECT_EQ(repainted.OwnMaterial()->name, "Unlit (Instance)");
    AddTile({5, 0, -5}, 4, shared).GetTransform().SetLocalScale({-1, 1, 1});
    AddTile({-5, 0, -5}, 4, shared).opacity = 0.5f;

    for (const RenderQuality& quality : {RenderQuality::Ultra(), RenderQuality::Low()}) {
        render::Quality() = quality;
        EXPECT_THAT(Seen({5, 0, 5}), IsNear(Rgb(kRed), 0.02f));
        EXPECT_THAT(Seen({-5, 0, 5}), IsNear(Rgb(kGreen), 0.02f));
        EXPECT_THAT(Seen({5, 0, -5}), IsNear(Rgb(kRed), 0.02f));
        EXPECT_THAT(Seen({-5, 0, -5}), IsNear({0.5f, 0, 0}, 0.02f));
        EXPECT_THAT(Seen({}), IsNear({}, 0.02f));
    }
}

TEST_F(FrameTest, AStaticShadowIsDrawnOnceYetFollowsItsCaster) {
    Light& sun = Spawn<Light>([](Light& light) { light.type = Light::Type::Directional; });
    sun.GetTransform().SetEulerAngles({45, 90, 0});
    AddTile({}, 60, Material::Matte()).castShadows = false;
    MeshRenderer& roof = AddTile({0, 6, 0}, 3, Material::Matte());
    const auto isShaded = [&](const Vec3& ground) { return Seen(ground).x < Seen({-8, 0, 0}).x - 0.15f; };

    for (const bool isStatic : {false, true}) {
        roof.isStatic = isStatic;
        roof.GetTransform().SetPosition({0, 6, 0});
        EXPECT_TRUE(isShaded({6, 0, 0}));
        roof.GetTransform().SetPosition({0, 6, 5});
        EXPECT_FALSE(isShaded({6, 0, 0}));
        EXPECT_TRUE(isShaded({6, 0, 5}));
        EXPECT_EQ(render::LastFrameStats().shadowTriangles, isStatic ? 0 : 2);
    }
}

TEST_F(FrameTest, ASurfaceThatTakesNoMovingShadowsStillTakesThoseOfWhatStandsStill) {
    Light& sun = Spawn<Light>([](Light& light) { light.type = Light::Type::Directional; });
    sun.GetTransform().SetEulerAngles({45, 90, 0});
    const ShaderPtr setBack = MakeShader({.name = "SetBack", .shading = Shading::Matte, .movingShadows = false});
    AddTile({}, 60, Material::Create("SetBack", setBack)).castShadows = false;
    MeshRenderer& roof = AddTile({0, 6, 0}, 3, Material::Matte());
    const auto isShaded = [&](const Vec3& ground) { return Seen(ground).x < Seen({-8, 0, 0}).x - 0.15f; };

    for (const bool isStatic : {true, false}) {
        roof.isStatic = isStatic;
        EXPECT_EQ(isShaded({6, 0, 0}), isStatic);
    }
}

TEST_F(FrameTest, AChangeOfShadowsLetsGoOfTheMapsAndProgramsOfTheOldOnesButNotThoseOfACameraWithATarget) {
    Light& sun = Spawn<Light>([](Light& light) { light.type = Light::Type::Directional; });
    sun.GetTransform().SetEulerAngles({45, 90, 0});
    AddTile({}, 60, Material::Matte()).castShadows = false;
    // Drawn into the wide map only when it changes, so it must be drawn again into one made anew.
    AddTile({0, 6, 0}, 3, Material::Matte()).isStatic = true;
    const auto isShaded = [&] { return Seen({6, 0, 0}).x < Seen({-8, 0, 0}).x - 0.15f; };
    // It draws the same lit tiles, always without shadows.
    Camera& mirror = Spawn<Camera>();
    mirror.GetTransform().SetPose({0, 20, 0}, FromEuler(90, 0, 0));
    mirror.targetTexture = Texture::CreateTarget(32, 32);

    render::Quality() = RenderQuality::Ultra();
    EXPECT_TRUE(isShaded());
    const int ultra = render::LastFrameStats().programs;
    // Low shares its unshadowed program with the mirror, and the others have one of their own in its place.
    const std::pair<RenderQuality, int> cases[] = {{RenderQuality::Low(), ultra - 1},
                                                   {RenderQuality::High(), ultra},
                                                   {RenderQuality::Ultra(), ultra},
                                                   {RenderQuality::Low(), ultra - 1},
                                                   {RenderQuality::Ultra(), ultra}};
    for (const auto& [quality, programs] : cases) {
        render::Quality() = quality;
        render::CaptureFrame();
        EXPECT_EQ(render::LastFrameStats().programs, programs);
        EXPECT_EQ(isShaded(), quality.shadows != ShadowQuality::Off);
    }
}

// The sky's light is worked out at a face's corners, but a snippet that bends the normal, or a face seen from behind,
// must be lit as its own pixels face.
TEST_F(FrameTest, TheSkyLightsAFaceAsItsPixelsFaceWhereASnippetOrTheBackTurnsThem) {
    Environment& environment = render::CurrentEnvironment();
    environment.ambientAbove = kGreen;
    environment.ambientBelow = kRed;
    AddTile({-5, 0, 0}, 4, Material::Matte(kWhite));
    AddTile({5, 0, 0}, 4, Material::Create("Turned", MakeShader({"Turned", Shading::Matte, R"(
void surface(inout Surface s) { s.normal.y = -s.normal.y; }
)"})));
    Material twoSided = *Material::Matte(kWhite);
    twoSided.twoSided = true;
    AddTile({0, 0, 5}, 4, std::make_shared<Material>(twoSided)).GetTransform().SetEulerAngles({180, 0, 0});

    // Seen from behind, the face that looks down shows its upper side.
    for (const Vec3& upward : {Seen({-5, 0, 0}), Seen({0, 0, 5})}) EXPECT_GT(upward.y, upward.x + 0.2f);
    const Vec3 downward = Seen({5, 0, 0});
    EXPECT_GT(downward.x, downward.y + 0.2f);
}

TEST_F(FrameTest, LampPoolsAndSpotLightsFallWhereTheyArePut) {
    Environment& environment = render::CurrentEnvironment();
    environment.ambientAbove = environment.ambientBelow = kBlack;
    LightMapPainter painter({-20, -10}, {40, 20}, 2.0f);
    painter.AddPool({6, -4}, 4.0f, kRed);
    environment.lightMap = painter.Build(3.0f);
    Light& spot = Spawn<Light>([](Light& light) { light.type = Light::Type::Spot; });
    spot.color = kBlue;
    spot.GetTransform().SetPose({-6, 3, 4}, FromEuler(90, 0, 0));
    AddTile({}, 60, Material::Matte());

    EXPECT_THAT(Seen({6, 0, -4}), IsNear(Rgb(kRed), 0.1f));
    EXPECT_THAT(Seen({-6, 0, 4}), IsNear({0, 0, 0.8f}, 0.1f));
    EXPECT_THAT(Seen({-3, 0, 4}), IsNear({}, 0.02f));
}

TEST_F(FrameTest, ASceneThatLoadsLetsGoOfTheProgramsThatOnlyTheScenesBeforeItUsed) {
    SceneManager::Register("Yard", 0, [] {
        AddTile({-5, 0, 0}, 4, Material::Matte());
        AddTile({5, 0, 0}, 4, Material::Unlit(kRed));
    });
    SceneManager::Register("Dock", 1, [] { AddTile({5, 0, 0}, 4, Material::Unlit(kRed)); });

    // Each scene's programs are compiled behind its first frame, the yard's again when it comes back.
    const std::pair<const char*, int> cases[] = {{"Yard", 2}, {"Dock", 1}, {"Yard", 2}};
    for (const auto& [scene, programs] : cases) {
        SceneManager::Load(scene, LoadMode::Single);
        Step();
        render::CaptureFrame();
        EXPECT_EQ(render::LastFrameStats().programs, programs) << scene;
        EXPECT_THAT(Seen({5, 0, 0}), IsNear(Rgb(kRed), 0.02f)) << scene;
        EXPECT_EQ(render::LastFrameStats().compiled, 0) << scene;
    }
}

TEST_F(FrameTest, ADrawThatNoLightReachesSharesTheProgramOfOneThatALightDoes) {
    Environment& environment = render::CurrentEnvironment();
    environment.ambientAbove = environment.ambientBelow = kGreen;
    const MaterialPtr matte = Material::Matte();
    AddTile({-8, 0, 0}, 4, matte);
    AddTile({8, 0, 0}, 4, matte);
    const Vec3 unreached = Seen({8, 0, 0});
    const int programs = render::LastFrameStats().programs;

    Light& spot = Spawn<Light>([](Light& light) { light.type = Light::Type::Spot; });
    spot.color = kBlue;
    spot.range = 4.0f;
    spot.GetTransform().SetPose({-8, 3, 0}, FromEuler(90, 0, 0));
    EXPECT_GT(Seen({-8, 0, 0}).z, unreached.z + 0.3f);
    EXPECT_THAT(Seen({8, 0, 0}), IsNear(unreached, 0.02f));
    EXPECT_EQ(render::LastFrameStats().programs, programs) << "the program with lights takes the other's place";
}

// By night the program with lights is the one compiled, also where it is first met outside a warm-up (after a change
// of quality), so that the first light to reach the surface compiles nothing more.
TEST_F(FrameTest, ByNightASurfaceIsCompiledOnceWithLightsThoughNoneReachesItYet) {
    Environment& environment = render::CurrentEnvironment();
    environment.ambientAbove = environment.ambientBelow = kBlack;
    environment.lightMap = LightMapPainter({-20, -10}, {40, 20}, 2.0f).Build(1.0f);  // The lamps are lit.
    render::Quality() = RenderQuality::Ultra();
    AddTile({-8, 0, 0}, 4, Material::Matte());
    Seen({});
    render::Quality() = RenderQuality::Low();
    const Vec3 unreached = Seen({-8, 0, 0});
    ASSERT_EQ(render::LastFrameStats().programs, 1);

    Light& spot = Spawn<Light>([](Light& light) { light.type = Light::Type::Spot; });
    spot.color = kBlue;
    spot.range = 4.0f;
    spot.GetTransform().SetPose({-8, 3, 0}, FromEuler(90, 0, 0));
    EXPECT_GT(Seen({-8, 0, 0}).z, unreached.z + 0.3f);
    EXPECT_EQ(render::LastFrameStats().compiled, 0);
    EXPECT_EQ(render::LastFrameStats().programs, 1);
}

// Every pixel of a draw pays for each light that it takes, so a light goes only to the draws that it can reach: not to
// those in a spot light's box but beside its cone, nor to those in a point light's box but out of its range.
TEST_F(FrameTest, OnlyTheDrawsThatALightCanReachTakeIt) {
    Environment& environment = render::CurrentEnvironment();
    environment.ambientAbove = environment.ambientBelow = kBlack;
    const MaterialPtr matte = Material::Matte();
    AddTile({}, 1, matte);
    AddTile({4, 0, 0}, 1, matte);
    AddTile({4.2f, 0, 4.2f}, 0.4f, matte);
    Light& light = Spawn<Light>([](Light& light) { light.type = Light::Type::Spot; });
    light.color = kBlue;
    light.range = 10.0f;
    light.GetTransform().SetPose({0, 3, 0}, FromEuler(90, 0, 0));
    EXPECT_GT(Seen({}).z, Seen({4, 0, 0}).z + 0.3f);
    EXPECT_EQ(render::LastFrameStats().lights, 1) << "a spot light reaches only the tile under it";

    light.type = Light::Type::Point;
    light.range = 5.0f;
    light.GetTransform().SetPosition({0, 1, 0});
    EXPECT_GT(Seen({}).z, Seen({4.2f, 0, 4.2f}).z + 0.3f);
    EXPECT_EQ(render::LastFrameStats().lights, 2) << "a point light does not reach the far corner of its box";
}

TEST_F(FrameTest, ASnippetGetsItsMaterialsPropertiesAndABrokenOneIsReportedOnce) {
    const ShaderPtr shader = MakeShader({"Mix", Shading::Unlit, R"(
        uniform vec4 _Base;
        uniform float _Shares[3];
        void surface(inout Surface s) { s.albedo = _Base.rgb + vec3(0.0, 0.0, _Shares[2]); })"});
    const MaterialPtr set = Material::Create("Set", shader);
    set->SetColor("_Base", {0.5f, 0, 0});
    set->SetFloats("_Shares", {0, 0, 1});
    AddTile({-5, 1, 0}, 4, set);
    AddTile({5, 0, 0}, 4, Material::Create("Unset", shader));
    AddTile({}, 4, Material::Create("Broken", MakeShader({"Broken", Shading::Matte, "void surface("})));
    camera.backgroundColor = kGreen;
    const int errorsBefore = Log::ErrorCount();

    EXPECT_THAT(Seen({-5, 1, 0}), IsNear({0.5f, 0, 1}, 0.02f));
    EXPECT_THAT(Seen({5, 0, 0}), IsNear({}, 0.02f));
    ExpectError("Shader \"Broken\" does not compile");
    EXPECT_EQ(Log::ErrorCount(), errorsBefore + 1);
}

TEST_F(FrameTest, ACameraDrawsItsOwnLayersIntoATextureThatAnotherShows) {
    Camera& inner = Spawn<Camera>();
    inner.GetTransform().SetPose({0, 5, 0}, FromEuler(90, 0, 0));
    inner.targetTexture = Texture::CreateTarget(32, 32);
    inner.background = Camera::Background::Color;
    inner.backgroundColor = kBlue;
    inner.cullingMask = {3};
    camera.cullingMask = ~inner.cullingMask;
    AddTile({1.5f, 1, 1.5f}, 3, Material::Unlit(kRed)).Owner().SetLayer(3);
    AddTile({}, 16, Material::Unlit()).materials[0]->mainTexture = inner.targetTexture;

    EXPECT_THAT(Seen({5, 0, 5}), IsNear(Rgb(kRed), 0.02f));
    EXPECT_THAT(Seen({5, 0, -5}), IsNear(Rgb(kBlue), 0.02f));
}

TEST_F(FrameTest, DistanceChoosesTheLevelOfDetailAndThenFadesItOut) {
    render::CurrentEnvironment().fogStart = 500.0f;
    LodGroup& group = Spawn<LodGroup>();
    group.AddLevel(30.0f, AddTile({}, 20, Material::Unlit(kRed)).Owner());
    group.AddLevel(100.0f, AddTile({}, 20, Material::Unlit(kGreen)).Owner());

    const std::pair<float, Vec3> cases[] = {{29, {1, 0, 0}}, {31, {0, 1, 0}}, {94, {0, 0.5f, 0}}, {101, {}}};
    for (const auto& [height, color] : cases) {
        camera.GetTransform().SetPosition({0, height, 0});
        EXPECT_THAT(Seen({}), IsNear(color, 0.02f)) << height;
    }
}

TEST_F(FrameTest, ABatchMergesBySquareAndOnlyTheSquaresInViewAreDrawn) {
    MeshBuilder tile;
    tile.Plane({}, Vec2(1));
    StaticBatch batch({Material::Unlit(kRed)}, 50.0f);
    for (const float x : {2.0f, 4.0f, 6.0f, 200.0f}) batch.Place(tile, {x, 0, 2});
    batch.Finish(SceneObject::Create("Town"), "Tiles");

    EXPECT_THAT(Seen({4, 0, 2}), IsNear(Rgb(kRed), 0.3f));
    EXPECT_EQ(render::LastFrameStats().draws, 1);
    EXPECT_EQ(render::LastFrameStats().triangles, 6);
    EXPECT_THROW(render::SaveScreenshot("/dev/full"), std::runtime_error);
}

TEST_F(FrameTest, ABatchShowsTheFarVersionOfASquareFromItsFarDistanceOn) {
    // All in one slot, so that each version draws one run of the buffer that holds all three.
    StaticBatch batch({Material::Unlit()}, 50.0f);
    batch.farDistance = 30.0f;
    const std::tuple<MeshBuilder&, Vec3, Color> tiles[] = {
        {batch.At({}), {-4, 0, 0}, kRed}, {batch.Near({}), {4, 0, 0}, kGreen}, {batch.Far({}), {0, 0, 4}, kBlue}};
    for (const auto& [builder, center, color] : tiles) {
        builder.color = color;
        builder.Plane(center, Vec2(2));
    }
    batch.Finish(SceneObject::Create("Town"), "Tiles");

    const std::tuple<float, Vec3, Vec3> cases[] = {{29, Rgb(kGreen), {}}, {31, {}, Rgb(kBlue)}};
    for (const auto& [height, near, far] : cases) {
        camera.GetTransform().SetPosition({0, height, 0});
        EXPECT_THAT(Seen({-4, 0, 0}), IsNear(Rgb(kRed), 0.02f)) << height;
        EXPECT_THAT(Seen({4, 0, 0}), IsNear(near, 0.02f)) << height;
        EXPECT_THAT(Seen({0, 0, 4}), IsNear(far, 0.02f)) << height;
        EXPECT_EQ(render::LastFrameStats().triangles, 4) << height;
    }
}

TEST_F(FrameTest, ABatchsSquareDrawsEachFaceInItsOwnMaterialAndHoldsOnlyTheMaterialsItDrawsWith) {
    StaticBatch batch({Material::Unlit(kRed), Material::Unlit(kGreen), Material::Unlit(kBlue)}, 50.0f);
    // The first two in one square, the third in the next.
    const std::tuple<Vec3, int> tiles[] = {{{2, 0, 2}, 2}, {{6, 0, 2}, 1}, {{80, 0, 2}, 0}};
    for (const auto& [center, slot] : tiles) {
        MeshBuilder& builder = batch.At(center);
        builder.slot = slot;
        builder.Plane(center, Vec2(2));
    }
    const SceneObject& town = batch.Finish(SceneObject::Create("Town"), "Tiles");

    EXPECT_THAT(Seen({2, 0, 2}), IsNear(Rgb(kBlue), 0.02f));
    EXPECT_THAT(Seen({6, 0, 2}), IsNear(Rgb(kGreen), 0.02f));
    std::vector<std::size_t> held;
    for (const Ref<MeshRenderer>& square : town.GetAllInChildren<MeshRenderer>())
        held.push_back(square->materials.size());
    EXPECT_THAT(held, testing::ElementsAre(2, 1));
}

}  // namespace

TEST_F(FrameTest, DrawsOfOneProgramGoTogetherWhateverTheirDistance) {
    const MaterialPtr matte = Material::Matte(kRed);
    const MaterialPtr glossy = Material::Glossy(kBlue);
    // Near and far in turn, as nearest-first drawing would take them.
    for (int i = 0; i < 6; ++i) AddTile({-10.0f + 4.0f * i, 0, -2.0f + 0.5f * i}, 2, i % 2 == 0 ? matte : glossy);
    render::DrawFrame();  // The first frame of a run also warms up.
    render::DrawFrame();
    const int mixed = render::LastFrameStats().programChanges;
    EXPECT_GT(mixed, 0);

    for (int i = 0; i < 6; ++i) AddTile({-10.0f + 4.0f * i, 0, 6.0f}, 2, i % 2 == 0 ? matte : glossy);
    render::DrawFrame();
    EXPECT_EQ(render::LastFrameStats().programChanges, mixed) << "twice the draws, and no more changes";
}

TEST_F(FrameTest, TheFirstFrameCompilesForWhatIsHiddenSoThatNothingStallsWhenItShows) {
    // A shader of its own, which no earlier frame can have compiled.
    const ShaderPtr shader = MakeShader({"Parked", Shading::Glossy, "void surface(inout Surface s) {}"});
    AddTile({-5, 0, 0}, 4, Material::Matte(kRed));
    MeshRenderer& parked = AddTile({5, 0, 0}, 4, Material::Create("Parked", shader));
    parked.OwnMaterial()->color = kBlue;
    parked.Owner().SetActive(false);
    EXPECT_THAT(Seen({5, 0, 0}), IsNear({}, 0.02f)) << "nothing of the warming up shows";
    EXPECT_GT(render::LastFrameStats().compiled, 0);

    parked.Owner().SetActive(true);
    EXPECT_GT(Seen({5, 0, 0}).z, 0.1f);
    EXPECT_EQ(render::LastFrameStats().compiled, 0);
}

TEST_F(FrameTest, WhatFadesOrIsSampledOtherwiseIsWarmedUpSoThatTheDriverCompilesNothingWhenItShows) {
    // Shaders that no run before can have met, so that the driver's store of what it compiled hides nothing.
    const auto newShader = [](int number) {
        const unsigned unseen = std::random_device()() % (1u << 24) + 2;
        return MakeShader(
            {fmt::format("Warmed {}", number), Shading::Unlit,
             fmt::format("void surface(inout Surface s) {{ s.albedo = min(s.albedo, vec3({}.0)); }}", unseen)});
    };
    const auto textured = [](const TextureOptions& options) { return Texture::Create(Bitmap(4, 4, kWhite), options); };

    render::CurrentEnvironment().fogStart = 500.0f;
    // They lie 20 m below the eye, opaque, and then 28 m, fading out.
    MeshRenderer& distant = AddTile({-5, 0, 0}, 4, Material::Create("Distant", newShader(1)));
    distant.visibleDistance = 30.0f;
    LodGroup& group = Spawn<LodGroup>();
    group.AddLevel(30.0f, AddTile({5, 0, 0}, 4, Material::Create("Detailed", newShader(2))).Owner());
    // One of a shader's textures is sampled otherwise, and it is hidden at first.
    const ShaderPtr shared = newShader(3);
    AddTile({0, 0, 5}, 4, Material::Create("Tiled", shared)).OwnMaterial()->mainTexture =
        textured({.repeat = true, .mipmaps = true});
    MeshRenderer& parked = AddTile({0, 0, -5}, 4, Material::Create("Parked", shared));
    parked.OwnMaterial()->mainTexture = textured({.smooth = false});
    parked.Owner().SetActive(false);

    render::DrawFrame();
    if (driverCompiles == 0) GTEST_SKIP() << "the driver compiles no code of its own through LLVM";
    driverCompiles = 0;
    parked.Owner().SetActive(true);
    for (const float height : {20.0f, 28.0f}) {
        camera.GetTransform().SetPosition({0, height, 0});
        render::DrawFrame();
        EXPECT_EQ(driverCompiles, 0) << height << " m";
    }
    EXPECT_THAT(Seen({5, 0, 0}), IsNear(Vec3(0.55f), 0.1f)) << "it fades out";
    EXPECT_THAT(Seen({-5, 0, 0}), IsNear(Vec3(0.55f), 0.1f));
}

TEST_F(FrameTest, TheFirstFrameOfASceneDrawnSmallerThanTheScreenBloomsAsTheNextDo) {
    render::Quality() = RenderQuality::High();
    render::CurrentEnvironment().bloom = 1.0f;
    AddTile({}, 2, Material::Unlit({4, 4, 4}));
    const Vec3 nearby = Seen({1.3f, 0, 0});
    EXPECT_GT(nearby.x, 0.1f) << "the glow spills beside it";
    EXPECT_THAT(Seen({1.3f, 0, 0}), IsNear(nearby, 0.01f));
}

TEST_F(FrameTest, AMeshNumberedPastWhatAShortHoldsIsDrawnWholeAndStillWhenRebuiltSmall) {
    // Thousands of specks out of sight come first, so that the tile's corners are numbered past 65,535.
    MeshBuilder builder;
    for (int i = 0; i < 17'000; ++i) builder.Plane({500, 0, 0}, Vec2(0.01f));
    builder.Plane({5, 0, 5}, Vec2(4));
    MeshRenderer& renderer = SceneObject::Create("Specks").Add<MeshRenderer>(builder.Build(), Material::Unlit(kRed));
    EXPECT_THAT(Seen({5, 0, 5}), IsNear(Rgb(kRed), 0.02f));
    EXPECT_THAT(Seen({-5, 0, 5}), IsNear({}, 0.02f));

    MeshBuilder small;
    small.Plane({-5, 0, 5}, Vec2(4));
    renderer.mesh->Rebuild(small);
    EXPECT_THAT(Seen({-5, 0, 5}), IsNear(Rgb(kRed), 0.02f));
    EXPECT_THAT(Seen({5, 0, 5}), IsNear({}, 0.02f));
}

TEST_F(FrameTest, EachCornerOfAMeshKeepsItsOwnColourWhileItWaitsToBeDrawnHoweverManyColoursItHas) {
    // A mesh waits in memory with the corners that share a colour, a normal and data numbered alike, but for one with
    // more of those than a short can number. Out of sight, each speck has data of its own.
    struct Case {
        int specks;
        Color left, right;
    };
    for (const auto& [specks, left, right] : {Case{0, kRed, kGreen}, Case{70'000, kGreen, kBlue}}) {
        MeshBuilder builder;
        for (int i = 0; i < specks; ++i) {
            // Half floats hold whole numbers up to 2048 exactly.
            const int row = i / 2048;
            builder.data = {static_cast<float>(i % 2048), 0.0f, static_cast<float>(row), 0.0f};
            builder.Plane({500, 0, 0}, Vec2(0.01f));
        }
        builder.data = {};
        for (const auto& [x, color] : {std::pair(-5.0f, left), std::pair(5.0f, right)}) {
            builder.color = color;
            builder.Plane({x, 0, 5}, Vec2(4));
        }
        SceneObject& tiles = SceneObject::Create("Tiles");
        tiles.Add<MeshRenderer>(builder.Build(), Material::Unlit());
        EXPECT_THAT(Seen({-5, 0, 5}), IsNear(Rgb(left), 0.02f)) << specks;
        EXPECT_THAT(Seen({5, 0, 5}), IsNear(Rgb(right), 0.02f)) << specks;
        tiles.SetActive(false);
    }
}

TEST_F(FrameTest, WhatARunCompiledGoesWithItAndTheNextRunDrawsAsTheFirstDid) {
    const auto drawOnce = [] {
        Camera& eye = Spawn<Camera>();
        eye.background = Camera::Background::Color;
        eye.GetTransform().SetPose({0, 20, 0}, FromEuler(90, 0, 0));
        AddTile({5, 0, 5}, 4, Material::Glossy(kRed));
        render::CurrentEnvironment().vignette = 0.0f;
        render::CurrentEnvironment().bloom = 0.0f;
        const Vec3 pixel = eye.WorldToScreen({5, 0, 5});
        return std::pair(Rgb(render::CaptureFrame().Get(FloorToInt(pixel.x), FloorToInt(pixel.y))),
                         render::LastFrameStats().compiled);
    };
    for (const RenderQuality& quality : {RenderQuality::Ultra(), RenderQuality::Low()}) {
        render::Quality() = quality;
        const auto [first, compiledFirst] = drawOnce();
        Restart();
        screen::SetSize(160, 120);
        render::Quality() = quality;
        const auto [second, compiledSecond] = drawOnce();
        EXPECT_GT(first.x, 0.3f);
        EXPECT_THAT(second, IsNear(first, 0.01f));
        EXPECT_GT(compiledFirst, 0);
        EXPECT_EQ(compiledSecond, compiledFirst) << "nothing was kept from the run before";
        Restart();
        screen::SetSize(160, 120);
    }
}

TEST_F(FrameTest, WhatARunDrewWithLeavesTheDriverWhenItEnds) {
    const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); };
    Window::Current();
    const double before = heapInUse();
    render::Quality() = RenderQuality::Ultra();
    Spawn<Light>([](Light& light) { light.type = Light::Type::Directional; })
        .GetTransform()
        .SetEulerAngles({45, 90, 0});
    // Enough draws to be sent to the driver in several parts, each of which holds what it was drawn with.
    for (int x = -6; x <= 6; ++x) {
        for (int z = -6; z <= 6; ++z) AddTile({x * 2.0f, 0.1f * (x + z), z * 2.0f}, 1.5f, Material::Glossy(kRed));
    }
    for (int frame = 0; frame < 4; ++frame) render::DrawFrame();
    ASSERT_GT(render::LastFrameStats().shadowTriangles, 0);
    const double drawing = heapInUse();
    Restart();
    ASSERT_GT(drawing - before, 11.0) << "the shadow maps alone";
    // Of them, the programs, the pictures drawn into and what was sent to the driver, nothing stays.
    EXPECT_LT(heapInUse() - before, 1.0);
}

TEST_F(FrameTest, WhatTheOldQualityDrewWithLeavesTheDriverWhenTheQualityChanges) {
    const auto heapInUse = [] { return static_cast<double>(mallinfo2().uordblks) / (1 << 20); };
    // Gives the middle of the last frame.
    const auto drawAt = [](const RenderQuality& quality) {
        render::Quality() = quality;
        for (int frame = 0; frame < 3; ++frame) render::DrawFrame();
        return Rgb(render::CaptureFrame().Get(80, 60));
    };
    // Enough draws to be sent to the driver in many parts, each of which holds what it was drawn with; of them, the
    // few near the middle are all that a quiet frame draws.
    std::vector<SceneObject*> far;
    const auto build = [&] {
        Spawn<Light>([](Light& light) { light.type = Light::Type::Directional; })
            .GetTransform()
            .SetEulerAngles({45, 90, 0});
        far.clear();
        for (int x = -12; x <= 12; ++x) {
            for (int z = -12; z <= 12; ++z) {
                MeshRenderer& tile = AddTile({x * 1.0f, 0.05f * (x + z), z * 1.0f}, 0.8f, Material::Glossy(kRed));
                if (std::max(std::abs(x), std::abs(z)) > 1) far.push_back(&tile.Owner());
            }
        }
    };
    const auto quieten = [&] {
        for (SceneObject* object : far) object->SetActive(false);
    };
    build();
    quieten();
    const Vec3 lowAlone = drawAt(RenderQuality::Low());
    const double lowAloneHeap = heapInUse();
    RestartWithAnEye();
    build();
    drawAt(RenderQuality::Ultra());
    ASSERT_GT(render::LastFrameStats().shadowTriangles, 0);
    ASSERT_GT(heapInUse() - lowAloneHeap, 11.0) << "the shadow maps alone";
    quieten();
    const Vec3 low = drawAt(RenderQuality::Low());
    // Ultra's shadow maps, its pictures at full size and its shadowed programs are not kept by the driver. What is
    // left is the far tiles', drawn once where they were not before.
    EXPECT_LT(heapInUse() - lowAloneHeap, 2.0);
    EXPECT_GT(low.x, 0.3f);
    EXPECT_THAT(low, IsNear(lowAlone, 0.01f));
}

TEST_F(FrameTest, AMeshAndATargetKeptFromARunBeforeDrawInTheNextAsTheyDidInIt) {
    MeshBuilder builder;
    builder.Plane({}, Vec2(8));
    const MeshPtr kept = builder.Build();
    const TexturePtr picture = Texture::CreateTarget(32, 32);
    // Each run has its own context, in which the mesh's vertex array and the target's framebuffer are made again.
    for (int run = 0; run < 2; ++run) {
        Camera& eye = RestartWithAnEye();
        Camera& inner = Spawn<Camera>();
        inner.GetTransform().SetPose({0, 5, 0}, FromEuler(90, 0, 0));
        inner.targetTexture = picture;
        inner.background = Camera::Background::Color;
        const Color around = run == 0 ? kBlue : kGreen;
        inner.backgroundColor = around;
        inner.cullingMask = {3};
        eye.cullingMask = ~inner.cullingMask;
        AddTile({1.5f, 1, 1.5f}, 3, Material::Unlit(kRed)).Owner().SetLayer(3);
        SceneObject& shown = SceneObject::Create("Picture");
        shown.GetTransform().SetPosition({-4, 0, 0});
        shown.Add<MeshRenderer>(kept, Material::Unlit()).materials[0]->mainTexture = picture;

        const Bitmap frame = render::CaptureFrame();
        const auto seen = [&](const Vec3& world) {
            const Vec3 pixel = eye.WorldToScreen(world);
            return Rgb(frame.Get(FloorToInt(pixel.x), FloorToInt(pixel.y)));
        };
        EXPECT_THAT(seen({-1, 0, 1}), IsNear(Rgb(kRed), 0.02f)) << "run " << run;
        EXPECT_THAT(seen({-1, 0, -1}), IsNear(Rgb(around), 0.02f)) << "run " << run;
    }
}
