#include "kits/car/impact_sparks.hpp"

#include "engine/physics/collision.hpp"
#include "engine/render/particle_system.hpp"
#include "kits/car/car_settings.hpp"

namespace {

constexpr float kLeastSparks = 12.0f;
constexpr float kMostSparks = 90.0f;
constexpr float kLift = 0.15f;  ///< Metres off the struck face, so that none is born inside it.

}  // namespace

void ImpactSparks::OnCollisionEnter(const Collision& collision) {
    const float blow = std::abs(Dot(collision.relativeVelocity, collision.normal));
    if (!sparks || blow < kLeastBlow || CarSettings::Get().noParticleEffects) return;
    // They fly back off the face, and up.
    const Vec3 away = Normalize(collision.normal + kUp * 0.5f);
    const Vec3 up = std::abs(Dot(away, kUp)) > 0.99f ? kForward : kUp;
    sparks->GetTransform().SetPose(collision.point + collision.normal * kLift, LookRotation(away, up));
    sparks->Emit(RoundToInt(Lerp(kLeastSparks, kMostSparks, InverseLerp(kLeastBlow, kFullBlow, blow))));
}
