/*
 * Runs particle systems and a trail through simulated time and checks what is alive after each
 * stretch. Counts and positions follow from rate, lifetime and speed, so the run lengths are
 * chosen to fall before or after the moment when things expire.
 */
#include "engine/render/line_renderer.hpp"
#include "engine/render/particle_system.hpp"
#include "support/engine_test.hpp"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ParticlesKeepTheirRateAndRunOutAfterAStop) {
    for (const float rate : {30.0f, 120.0f}) {
        frameRate = rate;
        auto& smoke = Spawn<ParticleSystem>([](ParticleSystem& system) {
            system.emissionRate = 50.0f;
            // Without a starting speed or radius, only the velocity over lifetime moves a
            // particle.
            system.startSpeed = 0.0f;
            system.radius = 0.0f;
            system.velocityOverLifetime = {0, 2, 0};
        });
        Run(3.0f);
        // At 50 a second, 50 alive means that each lasts about 1 s; the oldest, at the front, has
        // then risen 2 m.
        EXPECT_NEAR(smoke.particles.size(), 50, 1);
        EXPECT_THAT(smoke.particles.front().position, IsNear({0, 2, 0}, 0.05f));

        smoke.maxParticles = 20;
        Run(1.5f);
        EXPECT_LE(smoke.particles.size(), 20U);

        smoke.Stop();
        EXPECT_FALSE(smoke.IsPlaying());
        EXPECT_FALSE(smoke.particles.empty());
        Run(1.1f);
        EXPECT_TRUE(smoke.particles.empty());
    }
}

TEST_F(EffectsTest, ABurstPlaysOnceWithItsChildrenAndLeavesTheGamesRandomNumbersAlone) {
    const auto once = [](ParticleSystem& system) {
        system.playOnEnable = system.looping = false;
        system.duration = 0.1f;
        system.emissionRate = 0.0f;
        system.burst = 12;
    };
    auto& parent = Spawn<ParticleSystem>(once);
    auto& child = Spawn<ParticleSystem>(once);
    child.GetTransform().SetParent(parent.GetTransform());
    Rng untouched = Random();

    parent.Play();
    Run(0.5f);
    EXPECT_EQ(child.particles.size(), 12U);
    // The 0.1 s of emission is over, but living particles keep the system playing.
    EXPECT_TRUE(parent.IsPlaying());
    Run(0.7f);
    EXPECT_FALSE(parent.IsPlaying());
    // The copy was taken before the burst, so equal next numbers show that the burst drew none
    // from the shared generator.
    EXPECT_EQ(Random().Next(), untouched.Next());

    parent.Play();
    Step();
    parent.Owner().SetActive(false);
    EXPECT_TRUE(child.particles.empty());
}

TEST_F(EffectsTest, ATrailFollowsForItsLifetimeAndLeavesAGapWhereItDidNotEmit) {
    auto& trail = Spawn<TrailRenderer>();
    const auto drive = [&](int metres) {
        for (int i = 0; i < metres; ++i) {
            trail.GetTransform().SetPosition(trail.GetTransform().Position() + kForward);
            Step();
        }
    };
    const auto triangles = [&] { return trail.GeometryFrom({.eye = {0, 10, 0}}, 0.0f).mesh->TriangleCount(); };
    drive(100);
    EXPECT_NEAR(trail.WorldBounds().min.z, 70.0f, 2.0f);
    EXPECT_NEAR(trail.WorldBounds().max.z, 100.0f, 0.2f);

    const int unbroken = triangles();
    trail.emitting = false;
    drive(10);
    trail.emitting = true;
    drive(5);
    // The trail spans the last 30 steps: 15 old, 10 without emission and 5 new. Each missing metre
    // costs two triangles.
    EXPECT_NEAR(triangles(), unbroken - 2 * 10, 2);

    trail.emitting = false;
    Run(0.6f);
    EXPECT_TRUE(trail.WorldBounds().IsEmpty());
}

}  // namespace
