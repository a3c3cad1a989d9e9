#pragma once

#include "engine/render/bitmap.hpp"

#include <filesystem>

namespace render {

struct FrameStats {
    int triangles = 0;        ///< All that were sent, shadow casters included.
    int shadowTriangles = 0;  ///< The shadow casters among them.
    int draws = 0;
    int lights = 0;          ///< The point and spot lights that the scene's draws took, added up over them.
    int programChanges = 0;  ///< Draws after which another program had to be put in use, in every pass.
    int programs = 0;        ///< The lit and unlit surface programs compiled and kept.
    int compiled = 0;        ///< Programs compiled for this frame, each a stall of a frame or more in software.
};

/// Draws every camera and then the overlay, for `Window::Present` to show. Opens a hidden window if none is open, and
/// throws `GraphicsError` if that fails.
void DrawFrame();

/// Draws a frame and reads it back.
Bitmap CaptureFrame();

/// Draws a frame into a PNG file. Throws `std::runtime_error` when it cannot.
void SaveScreenshot(const std::filesystem::path& path);

const FrameStats& LastFrameStats();

}  // namespace render
