#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/particle_system.hpp"
#include "kits/car/driving_camera.hpp"
#include "kits/car/impact_sparks.hpp"
#include "kits/car/vehicle_registry.hpp"
#include "kits/sound/sound.hpp"
#include "play_support/driving_test.hpp"
#include "scenes/sound/sound_bank.hpp"

// What the player sees, hears and feels of the car meeting something hard. QUAYSTRIDE_LOG=1 prints the figures.

namespace {

/// How a car that met a wall came off it.
struct Blow {
    float speed = 0.0f;     ///< km/h, the frame before.
    float rebound = 0.0f;   ///< Metres a second away from the wall, at most, in the half second after.
    float kept = 0.0f;      ///< Of its speed, the share that it has along the wall half a second after.
    float shake = 0.0f;     ///< Metres, at most, that the camera was shaken off its place.
    int sparks = 0;         ///< At most, alive and within 2 m of the contact.
    float loudness = 0.0f;  ///< Of the loudest crash or bump that played.
};

class Contacts : public DrivingTest {
protected:
    void SetUp() override {
        DrivingTest::SetUp();
        StartDriving();
        GoToProvingGround();
        // Crashes are heard from two seconds after the car came.
        game->Run(2.0f);
    }

    /// Runs up to that speed on the throttle, lets go, and meets a wall 12 m on, which its path crosses at that angle.
    /// The wall stays until the next.
    Blow Meet(float speed, float angle) {
        if (wall) Destroy(wall);
        GoToProvingGround();
        AccelerateTo(speed);
        Hold({});
        const Vec3 along = FromYaw(angle) * kForward;
        Vec3 normal = Cross(kUp, along);  // Towards the car.
        if (Dot(normal, kForward) > 0.0f) normal = -normal;
        const Vec3 face = Position() + kForward * 12.0f;
        wall = Block(face - kProvingGround - normal * 0.5f + kUp, {400.0f, 3.0f, 1.0f}, FromYaw(angle - 90.0f)).Owner();

        const Transform& lens = VehicleRegistry::Get().activePlayerCamera->camera->GetTransform();
        const ParticleSystem& sparks = *Car().Get<ImpactSparks>()->sparks;
        Blow blow;
        float sinceHit = -1.0f;
        float lastInto = 0.0f;
        Vec3 contact;
        const auto watch = [&] {
            const Vec3 velocity = Car().rigid->Velocity();
            const float into = -Dot(velocity, normal);
            // The frame of the blow is the first that takes speed into the wall away.
            if (sinceHit < 0.0f && into > std::exchange(lastInto, into) - 1.5f) {
                blow.speed = Car().speed;
                contact = Position();
                return;
            }
            if (sinceHit < 0.0f) sinceHit = 0.0f;
            sinceHit += 1.0f / settings.frameRate;
            if (sinceHit > 0.5f) return;
            blow.rebound = std::max(blow.rebound, -into);
            blow.kept = std::abs(Dot(velocity, along)) * kKmhPerMetreASecond / blow.speed;
            blow.shake = std::max(blow.shake, Length(lens.LocalPosition()));
            const auto near = std::ranges::count_if(sparks.particles, [&](const Particle& particle) {
                return Distance(particle.position, contact) < 4.0f;
            });
            blow.sparks = std::max(blow.sparks, static_cast<int>(near));
            for (const sound::EventReference knock : {bank::kBump, bank::kCrash}) {
                blow.loudness = std::max(blow.loudness, sound::LoudestPlaying(knock));
            }
        };
        Watch(2.0f, watch);
        return blow;
    }

    Ref<SceneObject> wall;
};

TEST_F(Contacts, AHeadOnSparksSoundsByTheBlowShakesAndReboundsAndTheCarBacksAway) {
    List<Blow> blows;
    for (const float speed : {20.0f, 50.0f, 90.0f}) {
        blows.Add(Meet(speed, 90.0f));
        const Blow& blow = blows.Last();
        Log::Info("square on at {:.0f} km/h: {} sparks, sound at {:.2f}, camera shaken {:.2f} m, rebound {:.1f} m/s",
                  blow.speed, blow.sparks, blow.loudness, blow.shake, blow.rebound);
        EXPECT_GT(blow.sparks, 0) << speed;
        EXPECT_GT(blow.shake, 0.05f) << speed;
        if (blows.Count() == 1) continue;
        const Blow& softer = blows[blows.Count() - 2];
        EXPECT_GT(blow.loudness, softer.loudness + 0.1f) << "as loud as the blow, at " << speed;
        EXPECT_GT(blow.sparks, softer.sparks) << speed;
    }
    const Blow& hard = blows.Last();
    EXPECT_GT(hard.speed, 85.0f);
    EXPECT_GT(hard.rebound, 1.5f);
    EXPECT_GT(hard.loudness, 0.9f);

    // Never held by the wall.
    const float wall = Position().z;
    Hold({"S"}, 2.0f);
    EXPECT_LT(Position().z, wall - 2.0f);
}

TEST_F(Contacts, AGlancingBlowSlidesAlongTheWall) {
    for (const float angle : {20.0f, -20.0f}) {
        const Blow blow = Meet(90.0f, angle);
        Log::Info("met at {:.0f} degrees and {:.0f} km/h: keeps {:.0f} % along the wall", angle, blow.speed,
                  blow.kept * 100.0f);
        EXPECT_GT(blow.kept, 0.6f) << angle;
        EXPECT_GT(Car().GetTransform().Up().y, 0.95f);
    }
}

}  // namespace
