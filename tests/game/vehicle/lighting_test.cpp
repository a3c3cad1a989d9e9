/*
 * Checks lighting presets, the two controllers that switch between them, spherical-harmonics
 * probes and a lamp with a countdown display. The preset tests share one live environment: Capture
 * writes a look into it and reads it back into a preset, and applying a preset later overwrites it
 * again. So the last look captured stays on show until something is applied, and the order of
 * captures decides what a test starts from. The countdown tests step time by hand and read back
 * which lamp is active and which number material the display has.
 */
#include "engine/render/bitmap.hpp"
#include "engine/render/light.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "game/encounters/encounter_controllers_manager.hpp"
#include "game/vehicle/lighting/countdown_light.hpp"
#include "game/vehicle/lighting/light_map_data.hpp"
#include "game/vehicle/lighting/light_maps_controller.hpp"
#include "support/engine_test.hpp"

using testing::ElementsAre;

namespace {

/// A scene lit by a sun and a light map, with presets captured from it.
class LightingPresets : public EngineTest {
protected:
    // Made here so that the sun exists before a test's first Capture, which writes through this
    // pointer unchecked.
    LightingPresets() {
        Build([&] { sun = &SceneObject::Create(LightMapData::kRealtimeLightName).Add<Light>(); });
    }

    // Two calls with the same colour still give two textures, so comparing pointers tells whose
    // map is in use.
    static TexturePtr Plain(const Color& color) {
        return Texture::Create(Bitmap::Generate(2, 2, [color](Vec2) { return color; }));
    }

    /// Lights the scene so, and captures that as a preset.
    std::unique_ptr<LightMapData> Capture(const Color& ambient, float night, float lamps) {
        // A reference to the live environment, not a copy: after the call the scene is still lit
        // this way.
        Environment& air = render::CurrentEnvironment();
        air.ambientAbove = ambient;
        air.ambientBelow = ambient.Scaled(0.5f);
        air.night = night;
        air.sky.zenith = ambient;
        air.lightMap.texture = Plain(kWhite);
        air.lightMap.lampIntensity = lamps;
        air.reflection = Plain(ambient);
        sun->color = ambient;
        // Brightness and pitch both follow night, so the tests can tell presets apart by the sun:
        // night 0 gives 1 and 10 degrees, night 1 gives 2 and 30 degrees.
        sun->intensity = 1.0f + night;
        sun->GetTransform().SetRotation(FromEuler(10.0f + 20.0f * night, 0.0f, 0.0f));
        render_settings::SetLightProbes(LightProbeSet::Bake({Vec3(0.0f)}));
        auto preset = std::make_unique<LightMapData>();
        // Reads the scene's current state into the preset, so it has to follow the writes above.
        preset->GetLightData();
        return preset;
    }

    Light* sun = nullptr;
};

TEST_F(LightingPresets, APresetSwapsTheLightMapProbesSunSkyAndReflectionAtOnce) {
    const auto day = Capture(Color::Hex(0xACBFE4), 0.0f, 0.0f);
    const auto night = Capture(Color::Hex(0x4F63A2), 1.0f, 3.0f);
    const TexturePtr nightMap = night->lightmapsData.First().texture;
    const Environment& air = render::CurrentEnvironment();

    // Night was captured last and is still on show, so applying day first has to change the values
    // checked here.
    day->ApplayLightData();
    EXPECT_EQ(air.night, 0.0f);
    EXPECT_EQ(air.lightMap.lampIntensity, 0.0f);
    EXPECT_NEAR(air.ambientAbove.b, Color::Hex(0xACBFE4).b, 1e-4f);
    EXPECT_NEAR(air.ambientBelow.r, Color::Hex(0xACBFE4).r * 0.5f, 1e-4f);
    EXPECT_EQ(sun->intensity, 1.0f);
    EXPECT_EQ(air.reflection, day->customReflection);

    night->ApplayLightData();
    EXPECT_EQ(air.night, 1.0f);
    EXPECT_EQ(air.sky.zenith, Color::Hex(0x4F63A2));
    EXPECT_EQ(air.lightMap.texture, nightMap);
    EXPECT_EQ(air.lightMap.lampIntensity, 3.0f);
    EXPECT_NEAR(air.ambientAbove.g, Color::Hex(0x4F63A2).g, 1e-4f);
    EXPECT_EQ(sun->intensity, 2.0f);
    EXPECT_THAT(sun->GetTransform().EulerAngles(), IsNear({30.0f, 0.0f, 0.0f}, 1e-3f));
    EXPECT_EQ(night->lighDatas.Count(), 1);
}

TEST_F(LightingPresets, APresetNeverAddsLightMapsAndEmptiesThoseItHasNoTextureFor) {
    auto preset = Capture(kWhite, 0.0f, 1.0f);
    // With no light map in the scene, a preset that holds one must leave the list empty.
    render_settings::SetLightmaps({});
    preset->ApplayLIghtMaps();
    EXPECT_TRUE(render_settings::Lightmaps().IsEmpty());

    // Gives the scene one light map again. The preset now has none, so that map loses its texture,
    // yet lighDatas still gets one entry: its length follows the scene's maps, not the preset's.
    render::CurrentEnvironment().lightMap.texture = Plain(Color::Hex(0xFF0000));
    preset->lightmapsData.Clear();
    preset->ApplayLIghtMaps();
    EXPECT_FALSE(render::CurrentEnvironment().lightMap.texture);
    EXPECT_EQ(preset->lighDatas.Count(), 1);

    render::CurrentEnvironment().lightMap.texture = Plain(Color::Hex(0xFF0000));
    preset->RemoveLightMaps();
    EXPECT_TRUE(render_settings::Lightmaps().IsEmpty());
    EXPECT_TRUE(preset->lighDatas.IsEmpty());
}

TEST_F(LightingPresets, WithoutProbesTheSceneHasNoneAndWithoutASunTheRestStillApplies) {
    auto preset = Capture(Color::Hex(0x203040), 1.0f, 2.0f);
    // Capture has just baked probes into the scene, so finding none afterwards means that applying
    // removed them.
    preset->UseLightProbes = false;
    preset->ApplayLightData();
    EXPECT_FALSE(render_settings::LightProbes());

    Destroy(sun->Owner());
    // Runs a frame after the Destroy, so that the next apply looks for a sun that is gone.
    Step();
    // Capture left night at 1. Setting it to 0 makes the last check prove that the apply went on
    // without the sun.
    render::CurrentEnvironment().night = 0.0f;
    preset->ApplayLightData();
    EXPECT_TRUE(Logged("Did not find any real time light in the scene"));
    EXPECT_FALSE(preset->hasLightData);
    EXPECT_EQ(render::CurrentEnvironment().night, 1.0f);
}

TEST_F(LightingPresets, TheControllerTakesPresetsInTurnOrByName) {
    List<std::unique_ptr<LightMapData>> presets;
    // The list owns the presets and the controller gets raw pointers, so the list is declared
    // first and outlives the switching below.
    for (const float night : {0.0f, 0.5f, 1.0f}) presets.Add(Capture(kWhite, night, 0.0f));
    auto& controller = Spawn<LightMapsControllerV3>([&](LightMapsControllerV3& made) {
        for (const auto& preset : presets) made.lightMapData.Add(preset.get());
    });
    std::vector<float> seen;
    // Four calls on three presets, so the last one shows the wrap back to the first.
    for (int i = 0; i < 4; ++i) {
        controller.SwitchLightData();
        seen.push_back(render::CurrentEnvironment().night);
    }
    EXPECT_THAT(seen, ElementsAre(0.0f, 0.5f, 1.0f, 0.0f));

    // Ownership moves to the asset store but the object stays where it is, so the controller's raw
    // pointer still holds. The preset is then found by the last part of its path.
    assets::Adopt(std::move(presets[1]), "Lighting/Dusk");
    controller.SwitchLightData("Dusk");
    EXPECT_EQ(render::CurrentEnvironment().night, 0.5f);
    controller.SwitchLightData("nowhere");
    ExpectError("No light data has been found with theis Name: nowhere");
    // The index is not kept below the number of presets: it reaches 5 with three of them.
    EXPECT_EQ(controller.incrementalIndex, 5);
}

TEST_F(LightingPresets, AnEncounterTurnsTheCityToNightAndItsEndBackToMorning) {
    const auto morning = Capture(kWhite, 0.0f, 0.0f);
    const auto night = Capture(kWhite, 1.0f, 3.0f);
    Spawn<DayNightCycleController>([&](DayNightCycleController& made) {
        made.morning = morning.get();
        made.night = night.get();
        // With no fade the change is complete when Raise returns, so the checks below need no
        // frames in between.
        made.fadeTime = 0.0f;  // The fade itself is played in the city.
    });
    // A reference into the live environment, so each check reads the value of that moment.
    const float& shown = render::CurrentEnvironment().night;
    // Night was captured last and spawning has not changed it yet. The switch to morning comes
    // with the first frame.
    ASSERT_EQ(shown, 1.0f);
    Step();
    EXPECT_EQ(shown, 0.0f) << "morning at the end of the first frame";

    using Manager = EncounterControllersManager;
    // The events carry no encounter here, so the controller must react without looking at the
    // argument. Accept and retry bring night, fail and success bring morning.
    Manager::OnEncounterAccept.Raise(nullptr);
    EXPECT_EQ(shown, 1.0f);
    Manager::OnEncounterFail.Raise(nullptr);
    EXPECT_EQ(shown, 0.0f);
    Manager::OnEncounterRetry.Raise(nullptr);
    EXPECT_EQ(shown, 1.0f);
    Manager::OnEncounterSuccess.Raise(nullptr);
    EXPECT_EQ(shown, 0.0f);
}

using SphericalHarmonics = EngineTest;

TEST_F(SphericalHarmonics, AHemisphereEvaluatesToItsEndsAndAPointLightFadesWithItsRange) {
    const SphericalHarmonicsL2 sky = SphericalHarmonicsL2::Hemisphere({0.6f, 0.7f, 0.9f}, {0.2f, 0.2f, 0.1f});
    EXPECT_THAT(sky.Evaluate(kUp), IsNear({0.6f, 0.7f, 0.9f}));
    EXPECT_THAT(sky.Evaluate(-kUp), IsNear({0.2f, 0.2f, 0.1f}));
    // Sideways lies halfway between the two ends: (0.6 + 0.2) / 2 = 0.4, (0.7 + 0.2) / 2 = 0.45
    // and (0.9 + 0.1) / 2 = 0.5.
    EXPECT_THAT(sky.Evaluate(kRight), IsNear({0.4f, 0.45f, 0.5f}));

    // Starts from a fresh probe at the origin, so the result holds the light of this one lamp,
    // whatever lamps earlier calls left in the scene.
    const auto lit = [](float distance) {
        Light* light = nullptr;
        Build([&] { light = &SceneObject::Create("Lamp").Add<Light>(); });
        light->range = 10.0f;
        light->GetTransform().SetPosition(kRight * distance);
        SphericalHarmonicsL2 probe;
        LightMapData::AddPointLight({}, *light, probe);
        return probe;
    };
    const SphericalHarmonicsL2 near = lit(5.0f), far = lit(10.0f);
    EXPECT_GT(near.Evaluate(kRight).x, 3.0f * near.Evaluate(-kRight).x) << "lit from the lamp's side";
    // The ratio fits a falloff of 1 / (1 + 25 (d / range)^2): at 5 of 10 the divisor is 1 + 6.25 =
    // 7.25, at 10 of 10 it is 26.
    EXPECT_NEAR(near.Evaluate(kRight).x / far.Evaluate(kRight).x, 26.0f / 7.25f, 1e-3f);
    // A lamp at the probe lights it from no side in particular.
    const SphericalHarmonicsL2 inside = lit(0.0f);
    EXPECT_NEAR(inside.Evaluate(kRight).x, inside.Evaluate(-kRight).x, 1e-6f);
}

/// Three lamps, the middle one with a display that counts 3, 2, 1, 0.
class Countdown : public EngineTest {
protected:
    // The numbers and the display are kept in the fixture: a second call appends four more
    // materials and points display at the newer light, so Shown() then speaks of that one. A
    // countdownPhase of -1 means no lamp counts down.
    countdownLight& Make(int lamps, int countdownPhase) {
        return Spawn<countdownLight>([&](countdownLight& made) {
            for (int i = 0; i < lamps; ++i) {
                made.lights.Add(made.Owner().AddChild("Lamp"));
                made.lightDuration.Add(i == 1 ? 2.0f : 1.0f);
            }
            for (int i = 0; i < 4; ++i) numbers.Add(Material::Matte());
            made.countdownTimerMaterials = numbers;
            // Its first material is not among the numbers, so a number is seen only once the light
            // has set one.
            display = &made.Owner().AddChild("Display").Add<MeshRenderer>(nullptr, Material::Matte());
            made.countdownTimer = *display;
            made.Element_LightToCountdownOn = countdownPhase;
            made.countdownTimerStartingIndex = 3;
        });
    }
    // Gives the first active lamp, so a second one lit at the same time would not show here.
    int Lit(const countdownLight& lamps) const {
        return lamps.lights.FindIndex([](const Ref<SceneObject>& lamp) { return lamp->IsActiveSelf(); });
    }
    int Shown() const { return display->Owner().IsActiveSelf() ? numbers.IndexOf(display->materials.front()) : -1; }

    List<MaterialPtr> numbers;
    MeshRenderer* display = nullptr;
};

TEST_F(Countdown, ItsPhasesTakeTurnsAndOneCountsDownEvenlyAndHoldsItsLastNumber) {
    frameRate = 10.0f;
    auto& lamps = Make(3, 1);
    std::vector<std::pair<int, int>> seen;
    // At 10 frames a second this is 5.5 s. One round takes 1 + 2 + 1 = 4 s, so the run ends in the
    // second round with the middle lamp back at 3. That lamp's 2 s are shared by four numbers, 0.5
    // s each.
    for (int i = 0; i < 55; ++i) {
        Step();
        // Notes a state only when it differs from the one before, so the list holds the order of
        // changes and not their exact frames.
        if (seen.empty() || seen.back() != std::pair(Lit(lamps), Shown())) seen.emplace_back(Lit(lamps), Shown());
    }
    EXPECT_THAT(seen, ElementsAre(std::pair(0, -1), std::pair(1, 3), std::pair(1, 2), std::pair(1, 1), std::pair(1, 0),
                                  std::pair(2, -1), std::pair(0, -1), std::pair(1, 3)));
}

TEST_F(Countdown, WithoutACountdownPhaseItOnlyCyclesAndOneLampNeverChanges) {
    frameRate = 10.0f;
    auto& cycling = Make(3, -1);
    // The first lamp lasts 1 s and the second until 3 s, so 1.25 s falls within the second.
    Run(1.25f);
    EXPECT_EQ(Lit(cycling), 1);
    EXPECT_EQ(Shown(), -1);
    auto& single = Make(1, -1);
    // Five times the lone lamp's duration, so its phase runs out repeatedly and must lead back to
    // itself.
    Run(5.0f);
    EXPECT_EQ(Lit(single), 0);
}

}  // namespace
