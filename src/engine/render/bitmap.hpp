#pragma once

#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

using Rgba8 = std::array<std::uint8_t, 4>;

/// Clamps each channel to 0..1 and rounds it to a byte.
Rgba8 ToRgba8(const Color& color);

/// A picture in memory. Row 0 is the bottom one.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, const Color& fill = kClear);

    /// Asks `colorAt` for the middle of every pixel, with uv from 0 to 1.
    static Bitmap Generate(int width, int height, const std::function<Color(const Vec2& uv)>& colorAt);

    Color Get(int x, int y) const;
    /// Does nothing outside the picture.
    void Set(int x, int y, const Color& color);
    /// Writes the colours without their alpha. Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& path) const;

    int width = 0;
    int height = 0;
    std::vector<Rgba8> pixels;
};
