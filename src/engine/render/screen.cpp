/*
 * Keeps one picture size per run, from which the vector and the aspect ratio are worked out.
 */
#include "engine/render/screen.hpp"

#include "engine/core/per_run.hpp"

#include <algorithm>

namespace screen {
namespace {

struct Pixels {
    int width = 1280;
    int height = 720;
};

PerRun<Pixels> pixels;

}  // namespace

int Width() { return pixels->width; }
int Height() { return pixels->height; }
Vec2 Size() { return {Width(), Height()}; }
float Aspect() { return Size().x / Size().y; }

// At least 1 each way, so that Aspect never divides by zero.
void SetSize(int width, int height) { *pixels = {std::max(width, 1), std::max(height, 1)}; }

}  // namespace screen
