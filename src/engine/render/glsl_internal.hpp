#pragma once

/// The GLSL that surrounds a shader's surface snippet.
namespace glsl {

/// The per-camera uniform block (see `FrameUniforms`) and the helpers that snippets may call.
extern const char* const kCommon;
/// Goes before a vertex snippet: the attributes, uniforms and outputs, which `place` may read.
extern const char* const kSurfaceVertexHead;
extern const char* const kSurfaceVertex;
/// Goes before the snippet: the `Surface` record.
extern const char* const kSurfaceHead;
/// Goes after the snippet: lighting, tone mapping and fog.
extern const char* const kSurfaceMain;

}  // namespace glsl
