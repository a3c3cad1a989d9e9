/*
 * Holds a picture either as pixels on their way to GL or as a target that a camera draws into.
 * GlName is where both meet: it uploads whatever waits, or hands out the target's texture.
 */
#include "engine/render/texture.hpp"

#include "engine/render/gl_internal.hpp"

#include <stdexcept>

struct Texture::Gpu {
    gl::TextureName picture;
    gl::Target target{gl::Target::Layout::ColorAndDepth};
};

Texture::Texture(Bitmap bitmap, const TextureOptions& options)
    : width(bitmap.width),
      height(bitmap.height),
      options(options),
      waiting(std::move(bitmap)),
      gpu(std::make_unique<Gpu>()) {}

Texture::Texture(int width, int height) : width(width), height(height), isTarget(true), gpu(std::make_unique<Gpu>()) {}

// Defined here because `Gpu` is incomplete in the header, where `unique_ptr` could not delete it.
Texture::~Texture() = default;

TexturePtr Texture::Create(Bitmap bitmap, const TextureOptions& options) {
    return std::make_shared<Texture>(std::move(bitmap), options);
}

TexturePtr Texture::CreateTarget(int width, int height) { return std::make_shared<Texture>(width, height); }

// Needs no GL call: the next GlName uploads the new pixels under the same name and with the same
// options. A target becomes an ordinary picture.
void Texture::SetPixels(Bitmap bitmap) {
    width = bitmap.width;
    height = bitmap.height;
    waiting = std::move(bitmap);
    isTarget = false;
}

unsigned Texture::GlName() {
    if (isTarget) return gpu->target.Texture();
    // Nothing waiting means that the pixels are already uploaded.
    if (waiting.pixels.empty()) return gpu->picture.Name();

    glBindTexture(GL_TEXTURE_2D, gpu->picture.Name());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, waiting.pixels.data());
    const GLenum plainFilter = options.smooth ? GL_LINEAR : GL_NEAREST;
    // Blending between two levels would double the price of a read in software.
    gl::SetSampling(options.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : plainFilter,
                    options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // The smaller levels are made from the full picture, so this must follow its upload.
    if (options.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Frees the pixels and marks the upload as done; otherwise each call would repeat it.
    waiting = {};
    return gpu->picture.Name();
}

void Texture::BindAsTarget() {
    if (!isTarget) throw std::logic_error("A camera can only draw into a texture made by Texture::CreateTarget");
    gpu->target.Resize(width, height);
    gpu->target.Bind();
}
