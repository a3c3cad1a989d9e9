#include "engine/render/surface_programs_internal.hpp"

#include "engine/core/log.hpp"
#include "engine/render/environment.hpp"
#include "engine/render/frame_uniforms_internal.hpp"
#include "engine/render/glsl_internal.hpp"

#include <glm/gtc/type_ptr.hpp>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <regex>

namespace render {
namespace {

std::string VertexSource(const Shader& shader, const std::string& defines) {
    const char* const placed = shader.vertex.empty() ? "" : "#define PLACED\n";
    return defines + placed + glsl::kCommon + glsl::kSurfaceVertexHead + shader.vertex + glsl::kSurfaceVertex;
}

std::string FragmentSource(const Shader& shader, const std::string& defines) {
    // The compiler's line numbers then count from the start of the snippet.
    return defines + glsl::kCommon + glsl::kSurfaceHead + "#line 1\n" + shader.surface + "\n#line 1000\n" +
           glsl::kSurfaceMain;
}

/// Whether the snippet assigns to `s.normal` or to some of its components.
bool SetsNormal(const Shader& shader) {
    static const std::regex assigned(R"(s\.normal(\.[xyzrgbstpq]+)?\s*[-+*/]?=[^=])");
    return std::regex_search(shader.surface, assigned);
}

/// Any value as the four floats of a uniform; zero when the material does not set it.
Vec4 AsVector(const Material::Value* value) {
    if (const auto* number = std::get_if<float>(value)) return Vec4(*number);
    if (const auto* vector = std::get_if<Vec4>(value)) return *vector;
    if (const auto* color = std::get_if<Color>(value)) return {ToLinear(*color), color->a};
    return {};
}

/// The shadows and the lamps: the features that belong to the whole picture rather than to one draw.
unsigned LookOf(SceneFeatures scene) { return static_cast<unsigned>(scene.shadows) * 2 + (scene.lamps ? 1 : 0); }

void BindOrClear(int unit, const TexturePtr& texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->GlName() : 0);
}

}  // namespace

SurfaceProgram::SurfaceProgram(const Shader& shader, const std::string& defines)
    : program(shader.name, VertexSource(shader, defines), FragmentSource(shader, defines)),
      model(program.Uniform("uModel")),
      normalMatrix(program.Uniform("uNormalMatrix")),
      lights(program.Uniform("uLights")),
      lightCount(program.Uniform("uLightCount")),
      output(program.Uniform("uOutput")),
      tint(program.Uniform("uTint")),
      mainTextureRect(program.Uniform("uMainTextureRect")) {
    program.Use();
    glUniform1i(program.Uniform("uMainTexture"), kMainTextureUnit);
    glUniform1i(program.Uniform("uStillShadow"), kStillShadowUnit);
    glUniform1i(program.Uniform("uMovingShadow"), kMovingShadowUnit);
    glUniform1i(program.Uniform("uLightMap"), kLightMapUnit);
    glUniform1i(program.Uniform("uReflection"), kReflectionUnit);
    FindProperties();
    std::erase_if(properties, [&](const Property& found) {
        return shader.surface.find(found.name) == std::string::npos &&
               shader.vertex.find(found.name) == std::string::npos;
    });
}

void SurfaceProgram::FindProperties() {
    GLint total = 0;
    glGetProgramiv(program.Name(), GL_ACTIVE_UNIFORMS, &total);
    for (GLint index = 0; index < total; ++index) {
        std::array<char, 128> text{};
        Property property;
        glGetActiveUniform(program.Name(), index, text.size(), nullptr, &property.count, &property.type, text.data());
        property.name = text.data();
        property.name = property.name.substr(0, property.name.find('['));
        property.location = program.Uniform(text.data());
        if (property.location >= 0) properties.push_back(std::move(property));
    }
}

void SurfaceProgram::Use(const Material& material) const {
    program.Use();
    glUniform4fv(tint, 1, glm::value_ptr(Vec4(ToLinear(material.color), material.color.a)));
    if (material.mainTexture) {
        BindOrClear(kMainTextureUnit, material.mainTexture);
        glUniform4fv(mainTextureRect, 1, glm::value_ptr(Vec4(material.mainTextureScale, material.mainTextureOffset)));
    }

    int unit = kFirstFreeUnit;
    for (const Property& property : properties) {
        const auto found = material.AllProperties().find(property.name);
        const Material::Value* value = found == material.AllProperties().end() ? nullptr : &found->second;
        const Vec4 vector = AsVector(value);
        if (property.count > 1) {
            std::vector<float> values = material.GetFloats(property.name);
            values.resize(property.count);
            glUniform1fv(property.location, property.count, values.data());
            continue;
        }
        switch (property.type) {
            case GL_FLOAT: glUniform1f(property.location, vector.x); break;
            case GL_FLOAT_VEC2: glUniform2fv(property.location, 1, &vector.x); break;
            case GL_FLOAT_VEC3: glUniform3fv(property.location, 1, &vector.x); break;
            case GL_FLOAT_VEC4: glUniform4fv(property.location, 1, &vector.x); break;
            case GL_SAMPLER_2D: {
                const auto* texture = std::get_if<TexturePtr>(value);
                BindOrClear(unit, texture ? *texture : nullptr);
                glUniform1i(property.location, unit++);
                break;
            }
            default: glUniform1i(property.location, RoundToInt(vector.x));
        }
    }
}

const SurfaceProgram* SurfacePrograms::For(const Material& material, SceneFeatures scene) {
    const Shader& shader = *material.shader;
    if (shader.shading == Shading::Unlit) scene = {};
    // By night the cars' lamps soon reach nearly everything, and the program with lights serves every draw: so it is
    // the one compiled, at the first draw, rather than one without them first and then the other.
    if (scene.lamps) scene.lights = true;
    const std::pair<bool, const char*> switches[] = {
        {shader.shading == Shading::Unlit, "UNLIT"},
        {shader.shading == Shading::Glossy, "GLOSSY"},
        {shader.billboard, "BILLBOARD"},
        {material.mainTexture != nullptr, "TEXTURED"},
        {material.blend != BlendMode::Opaque, "BLENDED"},
        {material.twoSided, "TWO_SIDED"},
        {scene.shadows != ShadowQuality::Off, "SHADOWS"},
        {scene.shadows == ShadowQuality::Soft, "SOFT_SHADOWS"},
        {scene.lamps, "LAMPS"},
        {scene.lights, "LIGHTS"},
    };
    unsigned variant = 0;
    for (const auto& [on, name] : switches) variant = variant * 2 + (on ? 1 : 0);
    // The lights come last. The program that loops over lights serves a draw that none reaches just as well, so once a
    // shader has met a light it keeps that program alone: a program costs a megabyte or two in software, and a loop
    // over no lights next to nothing.
    constexpr unsigned kLights = 1;
    if (!scene.lights) {
        const auto lit = programs.find({material.shader, variant | kLights});
        if (lit != programs.end() && lit->second.program) return lit->second.program.get();
    }

    const auto [entry, isNew] = programs.try_emplace({material.shader, variant});
    if (!isNew) return entry->second.program.get();
    if (shader.shading != Shading::Unlit) entry->second.look = LookOf(scene);

    std::string defines = fmt::format("#define MAX_LIGHTS {}\n", RenderQuality::kMostLights);
    for (const auto& [on, name] : switches) {
        if (on) defines += fmt::format("#define {}\n", name);
    }
    if (SetsNormal(shader)) defines += "#define OWN_NORMAL\n";
    if (!shader.movingShadows) defines += "#define STILL_SHADOWS_ONLY\n";
    try {
        entry->second.program = std::make_unique<SurfaceProgram>(shader, defines);
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    if (scene.lights && entry->second.program) programs.erase({material.shader, variant & ~kLights});
    return entry->second.program.get();
}

void SurfacePrograms::BeginCamera(SceneFeatures scene, bool toTexture) {
    const unsigned look = LookOf(scene);
    if (toTexture) {
        textureLooks |= 1u << look;
        return;
    }
    if (screenLook && *screenLook != look) LetGo(*screenLook);
    screenLook = look;
}

void SurfacePrograms::EndFrame() {
    textureLooksBefore = textureLooks;
    textureLooks = 0;
}

int SurfacePrograms::Count() const {
    return static_cast<int>(
        std::ranges::count_if(programs, [](const auto& entry) { return entry.second.program != nullptr; }));
}

void SurfacePrograms::KeepOnly(const std::set<const Shader*>& shaders) {
    Erase([&](const Entry& entry, const Shader& shader) { return entry.program && !shaders.contains(&shader); });
}

void SurfacePrograms::LetGo(unsigned look) {
    if (((textureLooks | textureLooksBefore) & (1u << look)) != 0) return;
    Erase([&](const Entry& entry, const Shader&) { return entry.program && entry.look == look; });
}

void SurfacePrograms::Erase(FunctionRef<bool(const Entry&, const Shader&)> unwanted) {
    // A shader that failed stays known as failed, so that its error is logged once.
    const auto erased =
        std::erase_if(programs, [&](const auto& entry) { return unwanted(entry.second, *entry.first.first); });
#ifdef __GLIBC__
    // The driver's memory for them lies among what stays, so it goes back to the system only when asked.
    if (erased > 0) malloc_trim(0);
#endif
}

}  // namespace render
