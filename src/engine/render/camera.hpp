#pragma once

#include "engine/core/color.hpp"
#include "engine/render/frustum.hpp"
#include "engine/render/listed.hpp"
#include "engine/render/texture.hpp"

/// Looks along its object's z axis. Nothing here needs a GL context.
///
/// Viewport points run from 0 to 1 over the camera's picture and screen points are pixels, both from the lower left.
/// Their z is the distance in front of the camera: negative behind it.
class Camera final : public Listed<Camera> {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    enum class Background {
        Sky,
        Color,
        Keep,  ///< Draws over the cameras of lower depth.
    };

    float fieldOfView = 60.0f;  ///< Degrees, from bottom to top.
    float nearClip = 0.3f;      ///< Metres.
    float farClip = 2000.0f;    ///< Metres.
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< Metres, from the middle to the top.

    float depth = 0.0f;  ///< Higher is drawn later. A camera wholly covered by a later one is not drawn at all.
    LayerMask cullingMask = LayerMask::All();
    Rect viewport{{0.0f, 0.0f}, {1.0f, 1.0f}};  ///< Shares of the screen or of the target texture.
    Background background = Background::Sky;
    Color backgroundColor = kBlack;  ///< Its alpha reaches a target texture.
    TexturePtr targetTexture;        ///< From `Texture::CreateTarget`. Such a camera has no shadows and no post pass.

    /// The deepest enabled camera tagged `kMainTag`; failing that, the deepest that draws to the screen. May be empty.
    static Ref<Camera> Main();

    float Aspect() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    Frustum GetFrustum() const { return Frustum(ProjectionMatrix() * ViewMatrix()); }

    Vec3 WorldToViewport(const Vec3& world) const;
    Vec3 WorldToScreen(const Vec3& world) const;
    Vec3 ViewportToWorld(const Vec3& point) const;
    Vec3 ScreenToWorld(const Vec3& point) const;
    /// From the near plane.
    Ray ScreenRay(Vec2 pixel) const;

private:
    Rect PixelRect() const;
    /// Half the width and height of what it sees at that distance.
    Vec2 HalfViewAt(float distance) const;
};
