#pragma once

#include "engine/render/bitmap.hpp"

#include <memory>

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

struct TextureOptions {
    bool repeat = false;
    bool smooth = true;    ///< False shows square pixels, and is three times cheaper in software.
    bool mipmaps = false;  ///< For pictures seen from afar.
};

/// A picture that materials and the canvas can show. Making one needs no GL context: the pixels wait in memory until
/// it is first drawn, and are then let go.
class Texture {
public:
    Texture(Bitmap bitmap, const TextureOptions& options);
    Texture(int width, int height);
    ~Texture();

    static TexturePtr Create(Bitmap bitmap, const TextureOptions& options = {});
    /// An empty picture for a camera's `targetTexture`.
    static TexturePtr CreateTarget(int width, int height);

    void SetPixels(Bitmap bitmap);
    int Width() const { return width; }
    int Height() const { return height; }
    const TextureOptions& Options() const { return options; }
    bool IsTarget() const { return isTarget; }

    /// While drawing only. May change the texture bound to the active unit.
    unsigned GlName();
    /// While drawing only: directs drawing into a texture made by `CreateTarget`.
    void BindAsTarget();

private:
    struct Gpu;

    int width;
    int height;
    TextureOptions options;
    Bitmap waiting;
    bool isTarget = false;
    std::unique_ptr<Gpu> gpu;
};
