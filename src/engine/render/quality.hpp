#pragma once

enum class ShadowQuality { Off, Hard, Soft };

/// What the picture may cost. The renderer reads it at every frame.
struct RenderQuality {
    static constexpr int kMostLights = 4;

    float renderScale = 1.0f;  ///< The scene's size as a share of the screen's; the overlay is always at full size.
    ShadowQuality shadows = ShadowQuality::Soft;
    bool smoothEdges = true;
    bool bloom = true;
    float detailScale = 1.0f;         ///< Multiplies every level-of-detail and visibility distance.
    int lightsPerDraw = kMostLights;  ///< Point and spot lights, up to `kMostLights`.

    static RenderQuality Low() { return {0.5f, ShadowQuality::Off, true, false, 0.65f, 2}; }
    static RenderQuality High() { return {0.9f, ShadowQuality::Hard, true, true, 0.85f, 3}; }
    static RenderQuality Ultra() { return {}; }

    bool operator==(const RenderQuality&) const = default;
};

namespace render {

RenderQuality& Quality();

}  // namespace render
