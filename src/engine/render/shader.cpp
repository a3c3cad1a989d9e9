#include "engine/render/shader.hpp"

#include <vector>

ShaderPtr MakeShader(Shader shader) {
    // Not PerRun: shaders are compiled once for the GL context, which outlives the runs.
    static std::vector<ShaderPtr> known;
    for (const ShaderPtr& other : known) {
        const bool sameKind = other->shading == shader.shading && other->billboard == shader.billboard &&
                              other->movingShadows == shader.movingShadows;
        if (sameKind && other->surface == shader.surface && other->vertex == shader.vertex) return other;
    }
    return known.emplace_back(std::make_shared<const Shader>(std::move(shader)));
}
