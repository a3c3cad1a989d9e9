#include "game/vehicle/sound/scrape_sound.hpp"

#include "engine/physics/collision.hpp"

namespace {

constexpr float kBridgedGap = 0.1f;    // Seconds; a sliding body loses touch for a step now and then.
constexpr float kFlattestWall = 0.7f;  // The upward part of a normal beyond which it is the ground's.

}  // namespace

void ScrapeSound::OnCreate() {
    grind = sound::Instance(event);
    grind.AttachTo(GetTransform());
}

void ScrapeSound::OnCollisionStay(const Collision& collision) {
    const float speed = Length(ProjectOnPlane(collision.relativeVelocity, collision.normal));
    if (!IsEnabled() || speed < quietestSpeed || std::abs(collision.normal.y) > kFlattestWall) return;
    grind.SetVolume(std::sqrt(InverseLerp(quietestSpeed, loudestSpeed, speed)));
    grind.StartUnlessPlaying();
    lastTouchTime = Time::RealNow();
}

void ScrapeSound::Update() {
    if (Time::RealNow() - lastTouchTime > kBridgedGap) grind.Stop();
}
