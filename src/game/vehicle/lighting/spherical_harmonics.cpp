#include "game/vehicle/lighting/spherical_harmonics.hpp"

namespace {

constexpr float kBand0 = 0.282095f;
constexpr float kBand1 = 0.488603f;
constexpr float kBand2Cross = 1.092548f;
constexpr float kBand2Zonal = 0.315392f;
constexpr float kBand2Sides = 0.546274f;
/// The clamped cosine of a diffuse surface, band by band, which turns arriving light into received light.
constexpr float kCosineLobe[] = {kPi, 2.0f * kPi / 3.0f, kPi / 4.0f};

std::array<float, SphericalHarmonicsL2::kCoefficients> Basis(const Vec3& d) {
    return {kBand0,
            kBand1 * d.y,
            kBand1 * d.z,
            kBand1 * d.x,
            kBand2Cross * d.x * d.y,
            kBand2Cross * d.y * d.z,
            kBand2Zonal * (3.0f * d.z * d.z - 1.0f),
            kBand2Cross * d.x * d.z,
            kBand2Sides * (d.x * d.x - d.y * d.y)};
}

constexpr int BandOf(int coefficient) { return coefficient == 0 ? 0 : coefficient < 4 ? 1 : 2; }

}  // namespace

void SphericalHarmonicsL2::AddDirectionalLight(const Vec3& towardsLight, const Vec3& linearColor, float intensity) {
    // A zero direction, from a light that stands at the probe, lights it evenly but for the zonal term.
    const auto basis = Basis(Normalize(towardsLight));
    for (int i = 0; i < kCoefficients; ++i) {
        coefficients[i] += linearColor * (intensity * basis[i] * kCosineLobe[BandOf(i)]);
    }
}

SphericalHarmonicsL2 SphericalHarmonicsL2::Hemisphere(const Vec3& above, const Vec3& below) {
    SphericalHarmonicsL2 light;
    light.coefficients[0] = (above + below) / (2.0f * kBand0);
    light.coefficients[1] = (above - below) / (2.0f * kBand1);
    return light;
}

Vec3 SphericalHarmonicsL2::Evaluate(const Vec3& normal) const {
    const auto basis = Basis(Normalize(normal));
    Vec3 sum(0.0f);
    for (int i = 0; i < kCoefficients; ++i) sum += coefficients[i] * basis[i];
    return glm::max(sum, Vec3(0.0f));
}
