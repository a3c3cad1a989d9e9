/*
 * Keeps a picture as rows of four-byte pixels, converts to and from float colours at its edges,
 * and writes it out as a PNG. Get, Set and SavePng share one layout, y * width + x with the bottom
 * row first, so a change to it must reach all three.
 */
#include "engine/render/bitmap.hpp"

#include <stb_image_write.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

namespace {

constexpr float kByteMax = 255.0f;

// NaN fails the comparison and so becomes 0, never reaching the cast. 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t ToByte(float channel) {
    return channel > 0.0f ? static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * kByteMax)) : 0;
}

}  // namespace

Rgba8 ToRgba8(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Bitmap::Bitmap(int width, int height, const Color& fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, ToRgba8(fill)) {}

Bitmap Bitmap::Generate(int width, int height, const std::function<Color(const Vec2&)>& colorAt) {
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y) {
        // The half moves each sample to the pixel's middle: across a width of 4, u is 0.125,
        // 0.375, 0.625 and 0.875.
        for (int x = 0; x < width; ++x) bitmap.Set(x, y, colorAt((Vec2(x, y) + 0.5f) / Vec2(width, height)));
    }
    return bitmap;
}

Color Bitmap::Get(int x, int y) const {
    const Rgba8& pixel = pixels.at(static_cast<std::size_t>(y) * width + x);
    return {pixel[0] / kByteMax, pixel[1] / kByteMax, pixel[2] / kByteMax, pixel[3] / kByteMax};
}

void Bitmap::Set(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    pixels[static_cast<std::size_t>(y) * width + x] = ToRgba8(color);
}

void Bitmap::SavePng(const std::filesystem::path& path) const {
    constexpr int kChannels = 3;
    std::vector<std::uint8_t> topDown;
    topDown.reserve(pixels.size() * kChannels);
    // PNG stores its top row first, so the rows are taken in reverse.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgba8& pixel = pixels[static_cast<std::size_t>(y) * width + x];
            topDown.insert(topDown.end(), pixel.begin(), pixel.begin() + kChannels);
        }
    }

    // Through our own stream, since the library's file writer does not notice a full disk.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int size) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), size);
    };
    const int encoded = stbi_write_png_to_func(write, &file, width, height, kChannels, topDown.data(), 0);
    // Closing flushes what is still buffered, so a write that fails this late is also seen by the
    // check below.
    file.close();
    if (!encoded || !file) throw std::runtime_error("Cannot write " + path.string());
}
