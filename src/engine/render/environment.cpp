#include "engine/render/environment.hpp"

#include "engine/core/per_run.hpp"
#include "engine/render/quality.hpp"

namespace {

constexpr int kReflectionSize = 256;
constexpr float kBrightestReflection = 4.0f;

PerRun<Environment> environment;
PerRun<RenderQuality> quality;

}  // namespace

TexturePtr MakeReflection(const std::function<Vec3(const Vec3&)>& radianceAlong) {
    // The whole sphere as a mirror ball seen from above: the zenith in the middle, the nadir around the rim.
    return Texture::Create(Bitmap::Generate(kReflectionSize, kReflectionSize, [&](const Vec2& uv) {
        const Vec2 onBall = uv * 2.0f - 1.0f;
        const float height = std::sqrt(std::max(1.0f - glm::dot(onBall, onBall), 0.0f));
        const Vec3 direction(2.0f * height * onBall.x, 2.0f * height * height - 1.0f, 2.0f * height * onBall.y);
        const Vec3 stored = glm::sqrt(radianceAlong(direction) / kBrightestReflection);
        return Color{stored.x, stored.y, stored.z, 1.0f};
    }));
}

Environment& render::CurrentEnvironment() { return *environment; }

RenderQuality& render::Quality() { return *quality; }
