#pragma once

#include "engine/render/gl_internal.hpp"
#include "engine/render/material.hpp"
#include "engine/render/quality.hpp"

#include <map>
#include <memory>

namespace render {

/// What the scene asks of a lit shader for one draw.
struct SceneFeatures {
    ShadowQuality shadows = ShadowQuality::Off;
    bool lamps = false;
    bool lights = false;
};

/// One shader, compiled for one set of features.
class SurfaceProgram {
public:
    SurfaceProgram(const Shader& shader, const std::string& defines);

    /// Puts the program in use with that material's properties and textures.
    void Use(const Material& material) const;

    const gl::Program program;
    const GLint model, normalMatrix, lights, lightCount, output;

private:
    /// A uniform that the shader's own snippet declares.
    struct Property {
        std::string name;
        GLint location;
        GLenum type;
        GLint count;
    };

    void FindProperties();

    const GLint tint, mainTextureRect;
    std::vector<Property> properties;
};

class SurfacePrograms {
public:
    /// Compiles it at the first call. A shader that does not compile logs one error and gives null from then on.
    const SurfaceProgram* For(const Material& material, SceneFeatures scene);

private:
    std::map<std::pair<ShaderPtr, unsigned>, std::unique_ptr<SurfaceProgram>> programs;
};

}  // namespace render
