/*
 * Wraps OpenGL ES objects so that handles can create them lazily, count program switches and
 * survive a change of context. Program building, render targets and state resets all work on the
 * current context's bindings, so calls here change what is bound and callers must bind again
 * afterwards. File-level counters hold the program in use and the context generation; handles to
 * framebuffers and vertex arrays compare that generation to learn that their object is gone. A
 * target allocates its picture in Resize and attaches it again when a new context has replaced the
 * old one.
 */
#include "engine/render/gl_internal.hpp"

#include <GLES2/gl2ext.h>
#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <array>
#include <stdexcept>

namespace gl {
namespace {

// GLSL ES wants the version line first and gives fragment shaders no default precision for float
// or sampler2DShadow, so this text precedes every source.
constexpr std::string_view kPreamble =
    "#version 300 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp sampler2DShadow;\n";

using InfoLog = std::array<char, 4096>;

// The shader is attached and marked for deletion before the status is checked. When this throws,
// the handle of the half-built Program is destroyed, and deleting the program frees the shader
// too.
void Attach(GLuint program, GLenum stage, std::string_view name, std::string_view source) {
    const std::string text = std::string(kPreamble).append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    InfoLog words{};
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, words.size(), nullptr, words.data());
    glAttachShader(program, shader);
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(fmt::format("Shader \"{}\" does not compile: {}", name, words.data()));
}

}  // namespace

namespace {

// Not PerRun: counts that are only ever read as differences within a run, and the program is put in use at every
// call; what a run leaves here costs the next at most one change counted too many. Use() is called for every draw.
GLuint programInUse = 0;
int64_t programChanges = 0;
int64_t programsLinked = 0;
// Not PerRun: the window's context outlives the runs, and is counted when another takes its place.
int contextGeneration = 0;

}  // namespace

int ContextGeneration() { return contextGeneration; }

void BeginContextGeneration() {
    ++contextGeneration;
    // A new context starts with no program in use, so the next Use must count as a change.
    programInUse = 0;
}

GLuint Create(Kind kind) {
    GLuint name = 0;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    return name;
}

void Delete(Kind kind, GLuint name) {
    if (name == 0 || !HasContext()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

Program::Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource) {
    // Counted before compiling, so a build that throws is included.
    ++programsLinked;
    Attach(Name(), GL_VERTEX_SHADER, name, vertexSource);
    Attach(Name(), GL_FRAGMENT_SHADER, name, fragmentSource);
    glLinkProgram(Name());
    // The compiled stages are deleted already, and go once they are detached: the linked program keeps its own.
    std::array<GLuint, 2> stages{};
    GLsizei stageCount = 0;
    glGetAttachedShaders(Name(), stages.size(), &stageCount, stages.data());
    for (GLsizei i = 0; i < stageCount; ++i) glDetachShader(Name(), stages[i]);

    GLint linked = GL_FALSE;
    glGetProgramiv(Name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    InfoLog words{};
    glGetProgramInfoLog(Name(), words.size(), nullptr, words.data());
    throw std::runtime_error(fmt::format("Shader \"{}\" does not link: {}", name, words.data()));
}

bool RastersInSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString gives null without a context, which then reads as hardware.
    const std::string_view name = renderer ? renderer : "";
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](std::string_view software) { return name.find(software) != name.npos; });
}

void Program::Use() const {
    // The comparison affects the count alone; glUseProgram runs either way. Starting from 0, using
    // programs 3, 3, 5 counts two changes.
    if (handle.Name() != programInUse) ++programChanges;
    programInUse = handle.Name();
    glUseProgram(programInUse);
}

int64_t ProgramChanges() { return programChanges; }

int64_t ProgramsLinked() { return programsLinked; }

void ReleaseCompiler() {
    glReleaseShaderCompiler();
#ifdef __GLIBC__
    // Freed among what stays, so handed back only when asked; with it goes what the compiles left behind.
    malloc_trim(0);
#endif
}

void UnbindAll() {
    programInUse = 0;
    if (!HasContext()) return;
    glUseProgram(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // Comes before the buffers because the element array binding belongs to the bound vertex
    // array; the other way round, zero would be written into that array's state.
    glBindVertexArray(0);
    for (const GLenum target : {GL_ARRAY_BUFFER, GL_ELEMENT_ARRAY_BUFFER, GL_UNIFORM_BUFFER}) glBindBuffer(target, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, 0);
    GLint units = 0;
    glGetIntegerv(GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS, &units);
    // Counts down so that unit 0 is left active.
    for (int unit = units - 1; unit >= 0; --unit) BindTexture(unit, 0);
    // The driver lets go of its own hold on the pictures drawn into only when it next draws into another.
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
}

void ResetState() {
    for (const GLenum capability :
         {GL_BLEND, GL_CULL_FACE, GL_POLYGON_OFFSET_FILL, GL_DEPTH_TEST, GL_STENCIL_TEST, GL_SCISSOR_TEST, GL_DITHER}) {
        glDisable(capability);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LEQUAL);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void SetSampling(GLenum filter, GLenum wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(filter));
    // Magnification accepts just nearest or linear, so a mipmap filter such as
    // GL_LINEAR_MIPMAP_LINEAR becomes GL_LINEAR here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter == GL_NEAREST ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(wrap));
}

void BindTexture(int unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
}

namespace {

bool HasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        const auto* extension = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
        if (extension && name == extension) return true;
    }
    return false;
}

}  // namespace

void Target::Resize(int newWidth, int newHeight) {
    if (newWidth == width && newHeight == height) return;
    width = newWidth;
    height = newHeight;

    const bool isShadow = layout == Layout::ShadowDepth;
    // glTexStorage2D makes a texture's size immutable, so a new size needs a new name. The
    // assignment swaps handles, and the temporary deletes the old texture as it dies.
    texture = TextureName();
    glBindTexture(GL_TEXTURE_2D, texture.Name());
    // A graphics processor gains nothing by the window's order, and keeps the usual one.
    if (layout == Layout::WindowColor && RastersInSoftware() && HasExtension("GL_EXT_texture_format_BGRA8888")) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, width, height, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, nullptr);
        SetSampling(GL_LINEAR);
        Attach();
        // The extension lets a driver refuse to draw into such a picture.
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) return;
        // Starts again on a fresh texture, with the RGBA8 storage used for the other colour
        // layouts.
        texture = TextureName();
        glBindTexture(GL_TEXTURE_2D, texture.Name());
    }
    glTexStorage2D(GL_TEXTURE_2D, 1, isShadow ? GL_DEPTH_COMPONENT16 : GL_RGBA8, width, height);
    SetSampling(GL_LINEAR);
    // Lets a sampler2DShadow return the result of a depth comparison instead of the depth; with
    // GL_LINEAR the driver may blend neighbouring results into softer edges.
    if (isShadow) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);

    if (layout == Layout::ColorAndDepth) {
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Name());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    }
    Attach();
}

void Target::Attach() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    const GLenum attachment = layout == Layout::ShadowDepth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, texture.Name(), 0);
    if (layout == Layout::ColorAndDepth) {
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Name());
    }
}

GLuint Target::Framebuffer() const {
    // After a context change the framebuffer is gone but the texture and depth buffer are shared,
    // so attaching them again is enough. Before the first Resize the width is 0 and there is
    // nothing to attach. Attach also leaves this framebuffer bound.
    if (!framebuffer.Exists() && width > 0) Attach();
    return framebuffer.Name();
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer());
    glViewport(0, 0, width, height);
}

// Vertex ids 0 to 3 give vUv (0,0), (1,0), (0,1) and (1,1), which map to the corners from -1 to 1.
// With z equal to w the depth is 1, which still passes GL_LEQUAL against a buffer cleared to 1.
const char* const kFullScreenVertexSource = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
}
)";

void DrawFullScreen() {
    // The positions come from gl_VertexID, so no attributes are needed, and a mesh's vertex array
    // left bound would only bring in its own.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace gl
