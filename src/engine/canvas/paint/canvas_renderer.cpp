/*
 * Turns placed graphics into OpenGL draws. Fill clears the shared draw list and lets the graphics
 * paint into it; Submit then uploads new glyphs, vertices and indices, and draws each batch with
 * its texture, clip and shader variant. Screen canvases are painted in PrepareOverlay and drawn
 * later in DrawOverlay, while DrawWorld fills and submits twice, first for canvases that the scene
 * can hide and then for those drawn over it. As all passes share one list, each filling must be
 * submitted before the next begins.
 */
#include "engine/canvas/paint/canvas_renderer.hpp"

#include "engine/canvas/text/glyph_atlas.hpp"
#include "engine/canvas/tree.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gl_internal.hpp"
#include "engine/render/painters.hpp"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <span>
#include <utility>

namespace canvas {
namespace {

using Source = DrawList::Source;

constexpr float kWorldPixelSize = 0.02f;  ///< Metres; about a pixel at the distance from which signs are read.

// Colours are premultiplied before they are interpolated, so a gradient toward a clear colour does
// not pick up that colour's hue. Flat outputs come from a single vertex of each triangle, so the
// vertices of one box must agree on them. The fragment stage measures the distance to the box's
// edge, negative inside: for a half size of (50, 20) and a radius of 10 it is -20 in the middle
// and 0 at (50, 0). At the edge itself the cover is one half, which smooths it over about a pixel.
constexpr const char* kVertexSource = R"(
uniform mat4 uToClip;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aLocalAndUv;
layout(location = 2) in vec2 aCuts;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 aBorderColor;
layout(location = 5) in vec4 aShape;
layout(location = 6) in vec3 aStyle;
out vec4 vLocalAndUv;
out vec2 vCuts;
out vec4 vColor;
flat out vec4 vBorderColor;
flat out vec4 vShape;  // Half size, radius, border width.
flat out vec3 vStyle;  // Softness, field range, keeps either cut.

void main() {
    gl_Position = uToClip * vec4(aPosition, 1.0);
    vLocalAndUv = aLocalAndUv;
    vCuts = aCuts;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vBorderColor = vec4(aBorderColor.rgb * aBorderColor.a, aBorderColor.a);
    vShape = aShape;
    vStyle = aStyle;
}
)";

// Colours are premultiplied, and blended as they are stored (sRGB), as a designer's tools do.
constexpr const char* kFragmentSource = R"(
uniform sampler2D uTexture;
uniform vec2 uBlur;
uniform vec4 uClip;  // Middle and half size, in pixels.
uniform float uClipRadius;
in vec4 vLocalAndUv;
in vec2 vCuts;
in vec4 vColor;
flat in vec4 vBorderColor;
flat in vec4 vShape;
flat in vec3 vStyle;
out vec4 oColor;

float BoxDistance(vec2 point, vec2 halfSize, float radius) {
    vec2 past = abs(point) - halfSize + radius;
    return length(max(past, 0.0)) + min(max(past.x, past.y), 0.0) - radius;
}

float Cover(float depthInPixels) { return clamp(0.5 + depthInPixels, 0.0, 1.0); }

void main() {
    vec2 uv = vLocalAndUv.zw;
#if SOURCE == FILL
    oColor = vColor;
#elif SOURCE == BLURRED_SCENE
    // The copy is soft already, so two taps widen it without showing a double image.
    vec4 sum = textureLod(uTexture, uv + uBlur, 0.0) + textureLod(uTexture, uv - uBlur, 0.0);
    oColor = vColor * vec4(sum.rgb * 0.5, 1.0);
#else
    float outside = BoxDistance(vLocalAndUv.xy, vShape.xy, vShape.z);
    float pixel = max(length(vec2(dFdx(vLocalAndUv.y), dFdy(vLocalAndUv.y))), 1e-5);
    vec4 fill = vColor;
#if SOURCE == GLYPHS
    if (vStyle.y > 0.0) {
        outside = (0.5 - textureLod(uTexture, uv, 0.0).r) * vStyle.y;
        pixel = min(pixel, vStyle.y);
    }
#elif SOURCE == PICTURE
    vec4 texel = texture(uTexture, uv);
    fill *= vec4(texel.rgb * texel.a, texel.a);
#endif
    float perPixel = 1.0 / max(pixel, vStyle.x);
    float cover = Cover(-outside * perPixel);
    cover = vStyle.x > 0.0 ? cover * cover * (3.0 - 2.0 * cover) : cover;
    cover *= Cover((vStyle.z > 0.0 ? max(vCuts.x, vCuts.y) : min(vCuts.x, vCuts.y)) * perPixel);
    vec4 border = vBorderColor * Cover((outside + vShape.w) * perPixel);
    oColor = (border + fill * (1.0 - border.a)) * cover;
#endif
#if ROUND_CLIP
    oColor *= Cover(-BoxDistance(gl_FragCoord.xy - uClip.xy, uClip.zw, uClipRadius));
#endif
}
)";

void PaintPlaced(std::span<const Placed> graphics, DrawList& list, LayerMask layers) {
    for (const Placed& placed : graphics) {
        // The layer is that of the graphic's own object, so parts of one canvas can be left out by
        // the mask.
        if (placed.tint.a <= 0.0f || !layers.Contains(placed.graphic->Owner().GetLayer())) continue;
        const Painter painter(list, placed.placement.matrix, placed.tint, placed.clip);
        Guard(placed.graphic, [&] { placed.graphic->Paint(painter, placed.placement.rect); });
    }
}

/// The graphics of canvases that the scene hides, as they were placed.
void PaintInScene(std::span<const Placed> graphics, DrawList& list, LayerMask layers) {
    list.pixelSize = kWorldPixelSize;
    PaintPlaced(graphics, list, layers);
}

/// The graphics of canvases drawn over the scene, in their order of drawing, which this changes.
void PaintOverScene(std::span<Placed> graphics, DrawList& list, Vec3 eye, LayerMask layers) {
    list.pixelSize = kWorldPixelSize;
    // With nothing to hide them, the nearer signs are painted last; a sign's own graphics keep their order.
    const auto distance = [eye](const Placed& placed) {
        return Distance(placed.canvas->GetTransform().Position(), eye);
    };
    // Graphics of one canvas share a distance, and the stable sort therefore leaves them in their
    // order.
    std::ranges::stable_sort(graphics, std::greater<>(), distance);
    PaintPlaced(graphics, list, layers);
}

/// The shader, with only what one kind of batch needs.
struct Variant {
    // Must stay the first member: the initialisers below read the uniform locations from it, and
    // members are initialised in order of declaration.
    gl::Program program;
    GLint toClip = program.Uniform("uToClip");
    GLint blur = program.Uniform("uBlur");
    GLint clip = program.Uniform("uClip");
    GLint clipRadius = program.Uniform("uClipRadius");

    // Each source's enum value is defined as a number ahead of the shader text, so that its `#if
    // SOURCE == ...` lines compare numbers. The flag is written with `:d` as 0 or 1, since the
    // preprocessor would take the word `true` for an undefined name.
    Variant(Source source, bool roundClip)
        : program("canvas", kVertexSource,
                  fmt::format("#define GLYPHS {}\n#define PICTURE {}\n#define BLURRED_SCENE {}\n#define FILL {}\n"
                              "#define SOURCE {}\n#define ROUND_CLIP {:d}\n{}",
                              static_cast<int>(Source::Glyphs), static_cast<int>(Source::Picture),
                              static_cast<int>(Source::BlurredScene), static_cast<int>(Source::Fill),
                              static_cast<int>(source), roundClip, kFragmentSource)) {}
};

// Owns the GL objects and the list that all passes reuse. The first call to Shared creates it and
// already makes GL calls, so a context must be current by then. DrawWorld must not run between
// PrepareOverlay and DrawOverlay, because it would replace the overlay's list.
class CanvasRenderer {
public:
    static CanvasRenderer& Shared() {
        // Not PerRun: it lives in the GL context, as the window does, and keeps nothing of a run between frames.
        static CanvasRenderer renderer;
        return renderer;
    }

    render::EdgeTint PrepareOverlay() {
        overlayReady = Paint(Canvas::Space::Screen, LayerMask::All());
        // Read after painting, since that is what refills the list.
        return list.edgeTint;
    }

    void DrawOverlay(const render::OverlayFrame& frame) {
        // Each painting is drawn at most once, and an empty one not at all.
        if (!std::exchange(overlayReady, false)) return;
        const auto isBackdrop = [](const DrawList::Batch& batch) {
            return batch.material.source == Source::BlurredScene;
        };
        // The blurred scene is requested only if some batch samples it. With 0 here, no batch in
        // the list binds it.
        blurredScene = std::ranges::any_of(list.batches, isBackdrop) ? frame.blurredScene() : 0;
        glEnable(GL_SCISSOR_TEST);
        // Maps pixels from the bottom left to clip space and flattens depth: across a width of
        // 1920, x = 0 becomes -1, 960 becomes 0 and 1920 becomes 1.
        Submit(Compose({-1.0f, -1.0f, 0.0f}, {}, {2.0f / frame.width, 2.0f / frame.height, 0.0f}), true);
        glDisable(GL_SCISSOR_TEST);
    }

    void DrawWorld(const render::WorldFrame& frame) {
        // Placed once for both passes.
        std::vector<Placed> graphics = PlaceGraphics(Canvas::Space::World);
        // Stable, so that both groups keep the order in which their graphics were placed, which is
        // their order of drawing.
        const auto over = std::stable_partition(graphics.begin(), graphics.end(),
                                                [](const Placed& placed) { return !placed.canvas->overScene; });
        const std::span<Placed> inScene(graphics.begin(), over);
        const std::span<Placed> overScene(over, graphics.end());
        // Submitted before the second filling, which clears the same list.
        if (Fill([&] { PaintInScene(inScene, list, frame.camera.cullingMask); })) Submit(frame.viewProjection, false);
        const Vec3 eye = frame.camera.GetTransform().Position();
        if (!Fill([&] { PaintOverScene(overScene, list, eye, frame.camera.cullingMask); })) return;
        // Nothing in the scene may hide these canvases. The test is switched on again for whatever
        // is drawn next.
        glDisable(GL_DEPTH_TEST);
        Submit(frame.viewProjection, false);
        glEnable(GL_DEPTH_TEST);
    }

private:
    CanvasRenderer() {
        gl::BindTexture(0, atlas.Name());
        // Allocates one level of one byte per texel and leaves it unfilled; UploadNewGlyphs brings
        // the contents.
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, GlyphAtlas::kSize, GlyphAtlas::kSize);
        gl::SetSampling(GL_LINEAR);
    }

    /// Once for each context, whose vertex array it is.
    void DescribeLayout() {
        glBindVertexArray(layout.Name());
        glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
        // The vertex array remembers this binding, so Submit can fill the index buffer without
        // binding it again. The array buffer's binding is not part of it, which is why Submit
        // binds the vertices itself.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Name());
        GLuint location = 0;
        // Locations count up with each call, so the calls must keep the order of the
        // `layout(location = ...)` lines in the vertex shader. Bytes are normalised, so that 255
        // arrives as 1.0.
        const auto describe = [&location](GLint count, GLenum type, size_t offset) {
            glEnableVertexAttribArray(location);
            glVertexAttribPointer(location++, count, type, type == GL_UNSIGNED_BYTE, sizeof(UiVertex),
                                  reinterpret_cast<const void*>(offset));
        };
        describe(3, GL_FLOAT, offsetof(UiVertex, position));
        // Reads four floats starting at `local`, so the fields that follow it in UiVertex are part
        // of this attribute. The attributes that start at `halfSize` and `softness` likewise span
        // several values, and reordering those fields would feed the shader wrong ones.
        describe(4, GL_FLOAT, offsetof(UiVertex, local));
        describe(2, GL_FLOAT, offsetof(UiVertex, cuts));
        describe(4, GL_UNSIGNED_BYTE, offsetof(UiVertex, color));
        describe(4, GL_UNSIGNED_BYTE, offsetof(UiVertex, borderColor));
        describe(4, GL_FLOAT, offsetof(UiVertex, halfSize));
        describe(3, GL_FLOAT, offsetof(UiVertex, softness));
        glBindVertexArray(0);
    }

    /// Says whether there is anything to draw.
    bool Paint(Canvas::Space space, LayerMask layers) {
        return Fill([&] { PaintAll(space, list, layers); });
    }

    /// Paints the list afresh, and says whether there is anything to draw.
    template <class Painting>
    bool Fill(const Painting& paint) {
        // Must come before painting: the vertices refer to places in the atlas, and clearing it
        // halfway would leave earlier letters pointing at other glyphs.
        GlyphAtlas::Shared().ClearIfFull();
        list.Clear();
        paint();
        return !list.IsEmpty();
    }

    void UploadNewGlyphs() {
        GlyphAtlas& glyphs = GlyphAtlas::Shared();
        const GlyphAtlas::Rows rows = glyphs.TakeChangedRows();
        // An empty range means that no glyph was added since the last upload.
        if (rows.first >= rows.end) return;
        gl::BindTexture(0, atlas.Name());
        // Whole rows are sent, so they lie in one piece in memory: rows 10 up to but excluding 14
        // are 4 rows, starting at texel 10 * kSize.
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.first, GlyphAtlas::kSize, rows.end - rows.first, GL_RED,
                        GL_UNSIGNED_BYTE, &glyphs.Texels()[static_cast<size_t>(rows.first) * GlyphAtlas::kSize]);
    }

    void Submit(const Mat4& toClip, bool clipped) {
        // Painting may have added glyphs, and they must be in the texture before the first draw
        // that samples them.
        UploadNewGlyphs();
        if (!layout.Exists()) DescribeLayout();
        glBindVertexArray(layout.Name());
        glBindBuffer(GL_ARRAY_BUFFER, vertices.Name());
        glBufferData(GL_ARRAY_BUFFER, std::ssize(list.vertices) * sizeof(UiVertex), list.vertices.data(),
                     GL_STREAM_DRAW);
        // Also fills `ordered`, so it must run before the indices are uploaded. Each draw is a
        // range of those indices with one material and one clip.
        const std::vector<DrawList::Draw> draws = list.Draws(ordered);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(ordered) * sizeof(uint32_t), ordered.data(), GL_STREAM_DRAW);
        glEnable(GL_BLEND);
        // The shader's colours already contain their alpha, so the source is added unscaled. The
        // usual GL_SRC_ALPHA would apply it twice and darken soft edges.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

        for (const DrawList::Draw& draw : draws) {
            if (clipped) Scissor(draw.clip->bounds);
            // Round clips compare against gl_FragCoord in screen pixels, so they apply to the
            // overlay only, and only where there is a radius; for square clips the scissor is
            // enough.
            Use(draw.material, *draw.clip, toClip, clipped && draw.clip->radius > 0.0f);
            glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(draw.count), GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(draw.firstIndex * sizeof(uint32_t)));
        }
        glBindVertexArray(0);
    }

    static void Scissor(const Rect& bounds) {
        const int left = RoundToInt(bounds.min.x);
        const int bottom = RoundToInt(bounds.min.y);
        // Measured from the rounded left edge, so that the right edge is rounded too: 10.4 to 20.6
        // starts at 10 and is 11 wide, ending at 21, while rounding the width of 10.2 would end at
        // 20. Sizes stop at 0, as glScissor rejects negative ones.
        glScissor(left, bottom, RoundToInt(std::max(bounds.max.x - left, 0.0f)),
                  RoundToInt(std::max(bounds.max.y - bottom, 0.0f)));
    }

    void Use(const DrawList::Material& material, const ClipArea& area, const Mat4& toClip, bool roundClip) {
        const Source source = material.source;
        if (source == Source::Glyphs) gl::BindTexture(0, atlas.Name());
        if (source == Source::Picture) gl::BindTexture(0, material.picture->GlName());
        if (source == Source::BlurredScene) gl::BindTexture(0, blurredScene);

        // Builds a variant at the first batch that needs it and reuses it afterwards; the
        // arguments after the key go to its constructor only when the key is new.
        const Variant& variant = variants.try_emplace({source, roundClip}, source, roundClip).first->second;
        // In the layout that the shader expects: (100, 100) to (300, 200) becomes a middle of
        // (200, 150) and a half size of (100, 50).
        const Vec4 clip(area.rounded.Center(), area.rounded.Size() * 0.5f);
        variant.program.Use();
        glUniformMatrix4fv(variant.toClip, 1, GL_FALSE, &toClip[0].x);
        glUniform2fv(variant.blur, 1, &material.blur.x);
        glUniform4fv(variant.clip, 1, &clip.x);
        glUniform1f(variant.clipRadius, area.radius);
    }

    DrawList list;
    std::vector<uint32_t> ordered;  ///< The list's indices in drawing order.
    std::map<std::pair<Source, bool>, Variant> variants;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices;
    gl::TextureName atlas;
    // Refreshed by every DrawOverlay that has something to draw, and bound only for batches that
    // show the blurred scene.
    GLuint blurredScene = 0;
    bool overlayReady = false;  ///< The list holds the screen's overlay, painted since the last one was drawn.
};

}  // namespace

// Paints into a list of the caller's, without any GL calls here. Canvases drawn over the scene are
// left out, since PaintOverScene paints them in an order that depends on the eye.
void PaintAll(Canvas::Space space, DrawList& list, LayerMask layers) {
    list.pixelSize = space == Canvas::Space::World ? kWorldPixelSize : 1.0f;
    std::vector<Placed> graphics = PlaceGraphics(space);
    std::erase_if(graphics, [](const Placed& placed) { return placed.canvas->overScene; });
    PaintPlaced(graphics, list, layers);
}

void PaintOverScene(DrawList& list, Vec3 eye, LayerMask layers) {
    std::vector<Placed> graphics = PlaceGraphics(Canvas::Space::World);
    // Keeps just what PaintAll leaves out, then passes it to the overload that sorts by distance.
    std::erase_if(graphics, [](const Placed& placed) { return !placed.canvas->overScene; });
    PaintOverScene(graphics, list, eye, layers);
}

void InstallRenderer() {
    // Only registers the callbacks. The renderer itself is created when one of them first runs.
    render::SetOverlayPainter({[] { return CanvasRenderer::Shared().PrepareOverlay(); },
                               [](const render::OverlayFrame& frame) { CanvasRenderer::Shared().DrawOverlay(frame); }});
    render::SetWorldPainter([](const render::WorldFrame& frame) { CanvasRenderer::Shared().DrawWorld(frame); });
}

}  // namespace canvas
