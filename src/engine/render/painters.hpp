#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <functional>

class Camera;

/// How the canvas joins in a frame. A painter may leave any GL state behind, and should rely only on what is said here.
namespace render {

/// The finished scene is bound at the screen's full size, with no depth buffer; blending, culling and scissor are off.
struct OverlayFrame {
    int width = 0;
    int height = 0;
    /// The GL name of a small blurred copy of the scene, with uv 0..1 over the screen. It is made at the first call of
    /// a frame, which restores the target and viewport but changes the program, vertex array, texture unit 0, and
    /// switches blending and the scissor test off.
    std::function<unsigned()> blurredScene;
};

/// One camera's scene is bound. The depth test is on and depth writes, blending and culling are off.
struct WorldFrame {
    const Camera& camera;
    Mat4 viewProjection;  ///< From world space.
};

/// A flash along the edges of the picture, fading out towards its middle: cheaper there than in the overlay, where
/// it would be a screen of blended shapes.
struct EdgeTint {
    Color color = kClear;  ///< As the overlay's colours are stored; its alpha is the strength at the very edge.
    Vec2 depth{0.0f};      ///< How far in it fades out, as a share of the screen's width and height, up to a half.
};

/// Draws over the finished scene in two steps.
struct OverlayPainter {
    /// Work that needs nothing drawn yet, such as laying out and filling vertex lists. It runs once the scene has been
    /// sent, while a rasteriser that works on the processor is still filling its pixels, and gives the tint that the
    /// post pass lays along the edges under the overlay at this frame. May be empty.
    std::function<EdgeTint()> prepare;
    /// Then, at the same frame, the drawing.
    std::function<void(const OverlayFrame&)> paint;
};

/// Painters are set once for the process, and stay when the game restarts.
void SetOverlayPainter(OverlayPainter painter);
void SetWorldPainter(std::function<void(const WorldFrame&)> painter);

}  // namespace render
