#pragma once

#include "engine/core/function_ref.hpp"
#include "engine/render/gl_internal.hpp"
#include "engine/render/material.hpp"
#include "engine/render/quality.hpp"

#include <map>
#include <memory>
#include <optional>
#include <set>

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

/// The programs of every shader for each set of features that it has met.
///
/// A program costs a megabyte or two in software, so those of a look that the screen has left are let go: when the
/// quality or the time of day changes the shadows or the lamps, the lit programs made for the screen's old ones go at
/// once, before the new ones are compiled, unless a camera with a target texture still uses them; and those of the
/// shaders that the loaded scenes no longer use go when new scenes are warmed up.
class SurfacePrograms {
public:
    /// Before each camera, with what the scene asks of every lit draw it will make.
    void BeginCamera(SceneFeatures scene, bool toTexture);
    /// Compiles it at the first call. A shader that does not compile logs one error and gives null from then on.
    const SurfaceProgram* For(const Material& material, SceneFeatures scene);
    /// After every camera of a frame.
    void EndFrame();
    /// Lets go of the programs of every other shader, when the scenes that used them have gone.
    void KeepOnly(const std::set<const Shader*>& shaders);

    /// The programs compiled and not let go.
    int Count() const;

private:
    struct Entry {
        std::unique_ptr<SurfaceProgram> program;
        std::optional<unsigned> look;  ///< Of a lit program, the shadows and lamps that it was made for.
    };

    void LetGo(unsigned look);
    void Erase(FunctionRef<bool(const Entry&, const Shader&)> unwanted);

    std::map<std::pair<ShaderPtr, unsigned>, Entry> programs;
    std::optional<unsigned> screenLook;
    unsigned textureLooks = 0, textureLooksBefore = 0;  ///< One bit for each look, of this frame and the last.
};

}  // namespace render
