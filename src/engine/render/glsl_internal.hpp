#pragma once

/// The GLSL that surrounds a shader's surface snippet.
namespace glsl {

/// The per-camera uniform block (see `FrameUniforms`) and the helpers that snippets may call.
extern const char* const kCommon;
extern const char* const kSurfaceVertex;
/// Goes before the snippet: the `Surface` record.
extern const char* const kSurfaceHead;
/// Goes after the snippet: lighting, tone mapping and fog.
extern const char* const kSurfaceMain;

}  // namespace glsl
