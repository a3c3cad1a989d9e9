#pragma once

#include <GLES3/gl3.h>

#include <string>
#include <string_view>
#include <utility>

/// Thin owners of OpenGL ES 3.0 objects, for the `.cpp` files of the renderer and the canvas.
namespace gl {

/// False before the window opens and after it has closed, when the driver has already freed every object.
bool HasContext();

/// Whether the pixels are drawn by the processor, whose threads start on what they were sent only at a flush.
bool RastersInSoftware();

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Vertex arrays and framebuffers hold other objects, and belong to the context that made them alone; the rest are
/// shared with the context that takes its place.
constexpr bool IsContainer(Kind kind) { return kind == Kind::VertexArray || kind == Kind::Framebuffer; }

/// Counts the contexts that the window has had; what a context made alone goes with it.
int ContextGeneration();
/// For the window, once a new context is current: nothing made alone by the old one is used again.
void BeginContextGeneration();

GLuint Create(Kind kind);
void Delete(Kind kind, GLuint name);

/// Owns one GL object. It is created at first use, so a handle may be declared before there is a context. A vertex
/// array or framebuffer made in an earlier context is made again, empty, at its next use.
template <Kind kKind>
class Handle {
public:
    Handle() = default;
    Handle(Handle&& other) noexcept
        : name(std::exchange(other.name, 0)), generation(std::exchange(other.generation, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        std::swap(name, other.name);
        std::swap(generation, other.generation);
        return *this;
    }
    ~Handle() {
        if (Exists() || !IsContainer(kKind)) Delete(kKind, name);
    }

    GLuint Name() const {
        if (!Exists()) {
            name = Create(kKind);
            generation = ContextGeneration();
        }
        return name;
    }

    /// Whether it was made, and in this context if only its context can use it.
    bool Exists() const { return name != 0 && (!IsContainer(kKind) || generation == ContextGeneration()); }

private:
    mutable GLuint name = 0;
    mutable int generation = 0;
};

using Buffer = Handle<Kind::Buffer>;
using VertexArray = Handle<Kind::VertexArray>;
using TextureName = Handle<Kind::Texture>;

/// A linked shader program. The sources omit the `#version` and precision lines.
class Program {
public:
    /// Throws `std::runtime_error` with the program's name and the compiler's words when it does not build.
    Program(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource);

    /// Counted in `ProgramChanges` when it is not the one in use already.
    void Use() const;
    GLuint Name() const { return handle.Name(); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(handle.Name(), name); }

private:
    Handle<Kind::Program> handle;
};

/// How many times `Program::Use` has changed the program in use.
int64_t ProgramChanges();
/// How many programs have been compiled and linked.
int64_t ProgramsLinked();
/// The compiler keeps its built-in functions, some 7 MB in software, until told that it may let them go; the next
/// compile builds them again in a few milliseconds. What it held goes back to the system at once.
void ReleaseCompiler();

inline void SetEnabled(GLenum capability, bool enabled) { (enabled ? glEnable : glDisable)(capability); }

/// Binds nothing to any unit, target or binding point and waits for the driver, which holds on to every object that is
/// bound, deleted or not, until something takes its place.
void UnbindAll();

/// Switches off blending, culling, offsets and the depth, stencil and scissor tests, and allows all writes.
void ResetState();

/// Sets the filter and the wrap mode of the texture bound to the active unit.
void SetSampling(GLenum filter, GLenum wrap = GL_CLAMP_TO_EDGE);

/// Binds a texture to a unit, which becomes the active one.
void BindTexture(int unit, GLuint texture);

/// Something to draw into, whose picture can then be sampled.
class Target {
public:
    /// `WindowColor` keeps the texels in the window's order of channels (blue first) where the driver has it: a
    /// software rasteriser copies such a picture to the window, or scales it up into one, by a path of its own at
    /// half the cost.
    enum class Layout { Color, ColorAndDepth, ShadowDepth, WindowColor };

    explicit Target(Layout layout = Layout::Color) : layout(layout) {}

    /// Does nothing when the size is already right; otherwise the picture is lost.
    void Resize(int newWidth, int newHeight);
    /// Directs drawing here, with a viewport over the whole target.
    void Bind() const;

    /// Made again, with the picture attached, in a context that followed the one that made it.
    GLuint Framebuffer() const;
    GLuint Texture() const { return texture.Name(); }
    int Width() const { return width; }
    int Height() const { return height; }

private:
    void Attach() const;

    Layout layout;
    int width = 0;
    int height = 0;
    Handle<Kind::Framebuffer> framebuffer;
    Handle<Kind::Renderbuffer> depth;
    TextureName texture;
};

/// A vertex shader for `DrawFullScreen`: it hands on `vUv`, 0..1 over the viewport, and lies on the far plane.
extern const char* const kFullScreenVertexSource;

/// Covers the viewport with the program in use.
void DrawFullScreen();

}  // namespace gl
