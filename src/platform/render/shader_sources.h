#pragma once
// The GLSL ES 3.00 text of the built-in shaders. The renderer puts the version
// line and the variant defines (HAS_TEXTURE, SCENE_TINT) in front of each; with
// SCENE_TINT it also puts an image effect's SceneTint function in front of the
// fragment shader's main(), which every scene fragment shader then applies last.
namespace platform::shader_src {

// Mesh shaders share the vertex layout the renderer uploads: locations 0..3 are
// the mesh (position, normal, colour, uv), 4..7 the per-instance model matrix and
// 8..10 its normal matrix, so one draw call can draw many copies of a mesh.
extern const char* const kStandardVS;
extern const char* const kLitFS;
extern const char* const kTerrainVS;
extern const char* const kTerrainFS;
extern const char* const kSynchronizedVS;
extern const char* const kUnlitVS;
extern const char* const kAdditiveFS;
// Full-screen passes: one triangle from gl_VertexID, no vertex buffers.
extern const char* const kSkyVS;
// The sky's fragment shader with only some of its parts (1 sun, 2 moon, 4 stars).
const char* SkyFSParts(int parts);
extern const char* const kFullScreenVS;
extern const char* const kBlitFS;
extern const char* const kCopyFS;
extern const char* const kEdgeSmoothFS;
extern const char* const kNightVisionFS;
// Night vision folded into the scene's fragment shaders (see Shader::tintSource).
extern const char* const kNightVisionTint;
// Screen-space quads in pixels (GUI, screen pictures, spinner).
extern const char* const kGuiVS;
extern const char* const kGuiFS;

}  // namespace platform::shader_src
