/*
 * Steps a 64-bit counter and scrambles it for each draw; the float, range and shape methods all
 * build on those draws.
 */
#include "engine/core/random.hpp"

#include "engine/core/per_run.hpp"

uint64_t Rng::Next() {
    // SplitMix64: neighbouring seeds give unrelated streams.
    state += 0x9E3779B97F4A7C15ULL;
    uint64_t mixed = (state ^ (state >> 30)) * 0xBF58476D1CE4E5B9ULL;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBULL;
    return mixed ^ (mixed >> 31);
}

float Rng::Value() {
    constexpr int kBits = std::numeric_limits<float>::digits;
    // Keeps the top 24 bits, which a float holds exactly, so the largest result is 1 - 2^-24 and
    // never rounds up to 1.
    return static_cast<float>(Next() >> (64 - kBits)) / static_cast<float>(1 << kBits);
}

int Rng::Range(int low, int high) {
    if (high <= low) return low;
    // Subtracts in 64 bits, since the full int range would overflow an int.
    const auto span = static_cast<uint64_t>(int64_t{high} - low);
    return static_cast<int>(low + static_cast<int64_t>(Next() % span));
}

Vec2 Rng::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * kPi);
    // Area grows with the square of the radius; without the root, points would crowd the centre.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 Rng::InsideUnitSphere() {
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 Rng::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * kPi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Rng& Random() {
    static PerRun<Rng> stream;
    return *stream;
}
