#include "platform/render/shader_sources.h"

#include <array>
#include <string>

namespace platform::shader_src {

#define RL_MESH_INPUTS                                                                           \
  "precision highp float;\n"                                                                     \
  "layout(location = 0) in vec3 a_Position;\n"                                                   \
  "layout(location = 1) in vec3 a_Normal;\n"                                                     \
  "layout(location = 2) in vec4 a_Color;\n"                                                      \
  "layout(location = 3) in vec2 a_UV;\n"                                                         \
  "layout(location = 4) in vec4 i_Model0;\n"                                                     \
  "layout(location = 5) in vec4 i_Model1;\n"                                                     \
  "layout(location = 6) in vec4 i_Model2;\n"                                                     \
  "layout(location = 7) in vec4 i_Model3;\n"                                                     \
  "layout(location = 8) in vec3 i_Normal0;\n"                                                    \
  "layout(location = 9) in vec3 i_Normal1;\n"                                                    \
  "layout(location = 10) in vec3 i_Normal2;\n"                                                   \
  "uniform mat4 u_ViewProj;\n"                                                                   \
  "uniform vec3 u_CameraPos;\n"                                                                  \
  "uniform vec3 u_Ambient;\n"                                                                    \
  "uniform vec3 u_LightDir[2];\n"                                                                \
  "uniform vec3 u_LightColor[2];\n"                                                              \
  "uniform vec4 u_Fog;\n" /* density, mode (0 off 1 linear 2 exp 3 exp2), start, end */          \
  "float FogFactor(float d) {\n"                                                                 \
  "  if (u_Fog.y < 0.5) return 1.0;\n"                                                           \
  "  if (u_Fog.y < 1.5) return clamp((u_Fog.w - d) / max(u_Fog.w - u_Fog.z, 1e-4), 0.0, 1.0);\n" \
  "  float k = u_Fog.x * d;\n"                                                                   \
  "  return u_Fog.y < 2.5 ? exp(-k) : exp(-k * k);\n"                                            \
  "}\n"                                                                                          \
  "mat4 ModelMatrix() { return mat4(i_Model0, i_Model1, i_Model2, i_Model3); }\n"                \
  "vec3 WorldNormal() {\n"                                                                       \
  "  vec3 n = mat3(i_Normal0, i_Normal1, i_Normal2) * a_Normal;\n"                               \
  "  float l = length(n);\n"                                                                     \
  "  return l > 1e-6 ? n / l : vec3(0.0, 1.0, 0.0);\n"                                           \
  "}\n"

// Lit per vertex: the look is low-poly and flat-shaded, so per-pixel lighting
// would cost fill rate on a software renderer and show nothing more.
const char* const kStandardVS = RL_MESH_INPUTS R"(
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
out vec4 v_Color;
out vec2 v_UV;
out float v_Fog;
void main() {
  vec4 world = ModelMatrix() * vec4(a_Position, 1.0);
  vec3 n = WorldNormal();
  vec3 light = u_Ambient + u_LightColor[0] * max(dot(n, u_LightDir[0]), 0.0)
                         + u_LightColor[1] * max(dot(n, u_LightDir[1]), 0.0);
  vec4 albedo = a_Color * _Color;
  v_Color = vec4(albedo.rgb * light, albedo.a);
  v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Fog = FogFactor(distance(world.xyz, u_CameraPos));
  gl_Position = u_ViewProj * world;
}
)";

// Shared by the lit, unlit and transparent shaders: colour from the vertex stage,
// times the texture when there is one, then fog.
const char* const kLitFS = R"(
precision mediump float;
in vec4 v_Color;
in vec2 v_UV;
in float v_Fog;
uniform vec3 u_FogColor;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
  vec4 c = v_Color;
#ifdef HAS_TEXTURE
  c *= texture(_MainTex, v_UV);
#endif
  c.rgb = mix(u_FogColor, c.rgb, v_Fog);
#ifdef SCENE_TINT
  c.rgb = SceneTint(c.rgb);
#endif
  o_Color = c;
}
)";

// Terrain: grass on the flats, rock on the slopes, a little variation per few
// metres, and a detail texture tiled in world metres (0.5 grey is neutral).
const char* const kTerrainVS = RL_MESH_INPUTS R"(
uniform vec4 _Color;
uniform vec4 _RockColor;
uniform vec4 _MainTex_ST;
out vec4 v_Color;
out vec2 v_UV;
out float v_Fog;
void main() {
  vec4 world = ModelMatrix() * vec4(a_Position, 1.0);
  vec3 n = WorldNormal();
  float flatness = smoothstep(0.55, 0.85, n.y);
  vec3 base = mix(_RockColor.rgb, _Color.rgb, flatness) * a_Color.rgb;
  float h = fract(sin(dot(floor(world.xz * 0.2), vec2(12.9898, 78.233))) * 43758.5453);
  base *= 0.9 + 0.2 * h;
  vec3 light = u_Ambient + u_LightColor[0] * max(dot(n, u_LightDir[0]), 0.0)
                         + u_LightColor[1] * max(dot(n, u_LightDir[1]), 0.0);
  v_Color = vec4(base * light, 1.0);
  v_UV = world.xz * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Fog = FogFactor(distance(world.xyz, u_CameraPos));
  gl_Position = u_ViewProj * world;
}
)";

const char* const kTerrainFS = R"(
precision mediump float;
in vec4 v_Color;
in vec2 v_UV;
in float v_Fog;
uniform vec3 u_FogColor;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
  vec3 c = v_Color.rgb;
#ifdef HAS_TEXTURE
  c *= texture(_MainTex, v_UV).rgb * 2.0;
#endif
  c = mix(u_FogColor, c, v_Fog);
#ifdef SCENE_TINT
  c = SceneTint(c);
#endif
  o_Color = vec4(c, 1.0);
}
)";

// Lit by two lights that game code hands in as material properties (the scene's
// light synchroniser writes them) instead of by the scene's lights.
const char* const kSynchronizedVS = RL_MESH_INPUTS R"(
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
uniform vec4 _LightDirection0;
uniform vec4 _LightDirection1;
uniform vec4 _MyLightColor0;
uniform vec4 _MyLightColor1;
out vec4 v_Color;
out vec2 v_UV;
out float v_Fog;
vec3 Dir(vec4 d) { float l = length(d.xyz); return l > 1e-6 ? d.xyz / l : vec3(0.0, 1.0, 0.0); }
void main() {
  vec4 world = ModelMatrix() * vec4(a_Position, 1.0);
  vec3 n = WorldNormal();
  vec3 light = u_Ambient + _MyLightColor0.rgb * max(dot(n, Dir(_LightDirection0)), 0.0)
                         + _MyLightColor1.rgb * max(dot(n, Dir(_LightDirection1)), 0.0);
  vec4 albedo = a_Color * _Color;
  v_Color = vec4(albedo.rgb * light, albedo.a);
  v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Fog = FogFactor(distance(world.xyz, u_CameraPos));
  gl_Position = u_ViewProj * world;
}
)";

const char* const kUnlitVS = RL_MESH_INPUTS R"(
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
out vec4 v_Color;
out vec2 v_UV;
out float v_Fog;
void main() {
  vec4 world = ModelMatrix() * vec4(a_Position, 1.0);
  v_Color = a_Color * _Color;
  v_UV = a_UV * _MainTex_ST.xy + _MainTex_ST.zw;
  v_Fog = FogFactor(distance(world.xyz, u_CameraPos));
  gl_Position = u_ViewProj * world;
}
)";

// Additive light (tracers, flashes): fades out into fog instead of toward its colour.
const char* const kAdditiveFS = R"(
precision mediump float;
in vec4 v_Color;
in vec2 v_UV;
in float v_Fog;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
  vec4 c = v_Color;
#ifdef HAS_TEXTURE
  c *= texture(_MainTex, v_UV);
#endif
  vec3 added = c.rgb * c.a * v_Fog;
#ifdef SCENE_TINT
  // What adds nothing stays nothing, rather than taking the tint's floor and grain.
  added = any(greaterThan(added, vec3(1e-3))) ? SceneTint(added) : vec3(0.0);
#endif
  o_Color = vec4(added, 1.0);
}
)";

// The sky is drawn after the opaque geometry at the far plane, so the depth test
// skips every pixel already covered. The direction of each corner is linear in
// screen space, so interpolating it un-normalised is exact.
const char* const kSkyVS = R"(
precision highp float;
uniform mat4 u_InvViewProj;
out vec3 v_Dir;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_Dir = (u_InvViewProj * vec4(p, 1.0, 1.0)).xyz;
  gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The sky with every part it may show; the variants leave out the parts a sky
// has none of (a part left out adds exactly nothing there, so the picture is
// the same while each pixel costs less).
namespace {
const char* const kSkyBodyFS = R"(
precision highp float;
in vec3 v_Dir;
uniform vec4 _SkyColor;
uniform vec4 _HorizonColor;
uniform vec4 _GroundColor;
uniform vec4 _SunColor;
uniform float _SunSize;
uniform vec4 _MoonColor;
uniform vec4 _MoonDirection;
uniform float _MoonSize;
uniform float _Stars;
uniform vec4 _Tint;
uniform vec3 u_SunDir;
uniform float u_SunOn;
out vec4 o_Color;
float Hash(vec3 p) { return fract(sin(dot(p, vec3(127.1, 311.7, 74.7))) * 43758.5453); }
// Powers by squaring: a software renderer's pow is a log and an exp per pixel.
float Pow48(float x) { float x2 = x * x, x4 = x2 * x2, x8 = x4 * x4, x16 = x8 * x8; return x16 * x16 * x16; }
float Pow200(float x) { float x2 = x * x, x4 = x2 * x2, x8 = x4 * x4, x16 = x8 * x8, x32 = x16 * x16, x64 = x32 * x32;
                        return x64 * x64 * x64 * x8; }
void main() {
  vec3 d = normalize(v_Dir);
  float y = d.y;
  vec3 c = y >= 0.0 ? mix(_HorizonColor.rgb, _SkyColor.rgb, sqrt(y))
                    : mix(_HorizonColor.rgb, _GroundColor.rgb, min(1.0, -y * 5.0));
#ifdef SKY_SUN
  // Sizes of 0 mean no disc; smoothstep's edges must differ, so keep them apart.
  float sunSize = max(_SunSize, 1e-5);
  float s = dot(d, u_SunDir);
  c += _SunColor.rgb * u_SunOn * (smoothstep(1.0 - sunSize, 1.0 - sunSize * 0.5, s)
                                  + 0.35 * Pow48(max(s, 0.0)));
#endif
#ifdef SKY_MOON
  float moonSize = max(_MoonSize, 1e-5);
  vec3 md = length(_MoonDirection.xyz) > 1e-6 ? normalize(_MoonDirection.xyz) : vec3(0.0, 1.0, 0.0);
  float m = dot(d, md);
  c += _MoonColor.rgb * (smoothstep(1.0 - moonSize, 1.0 - moonSize * 0.7, m)
                         + 0.15 * Pow200(max(m, 0.0)));
#endif
#ifdef SKY_STARS
  if (_Stars > 0.0 && y > 0.0) {
    vec3 q = d * 180.0;
    vec3 cell = floor(q);
    float h = Hash(cell);
    float r = length(fract(q) - 0.5);
    float star = step(0.975, h) * (1.0 - smoothstep(0.08, 0.3, r)) * (0.5 + 0.5 * fract(h * 91.0));
    c += vec3(star * _Stars * smoothstep(0.0, 0.15, y));
  }
#endif
  c *= _Tint.rgb * 2.0;
#ifdef SCENE_TINT
  c = SceneTint(c);
#endif
  o_Color = vec4(c, 1.0);
}
)";

}  // namespace

const char* SkyFSParts(int parts) {
  static const std::array<std::string, 8> sources = [] {
    std::array<std::string, 8> out;
    for (int p = 0; p < 8; ++p)
      out[p] = std::string(p & 1 ? "#define SKY_SUN 1\n" : "") + (p & 2 ? "#define SKY_MOON 1\n" : "") +
               (p & 4 ? "#define SKY_STARS 1\n" : "") + kSkyBodyFS;
    return out;
  }();
  return sources[static_cast<std::size_t>(parts & 7)].c_str();
}

const char* const kFullScreenVS = R"(
precision highp float;
out vec2 v_UV;
void main() {
  vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
  v_UV = p * 0.5 + 0.5;
  gl_Position = vec4(p, 0.0, 1.0);
}
)";

const char* const kBlitFS = R"(
precision mediump float;
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() { o_Color = texture(_MainTex, v_UV); }
)";

// A picture of the screen's own size copied onto it texel for texel: no
// filtering to work out per pixel.
const char* const kCopyFS = R"(
precision mediump float;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() { o_Color = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0); }
)";

// The edge filter (see antialias.h). A pixel whose 2x2 neighbourhoods (four
// bilinear taps at its corners) hardly differ is left as it is; on an edge it
// is blended with the picture a little way along the edge, either side, so a
// stair's steps run into each other. The blend is dropped for a nearer one when
// it would leave the range of the neighbourhood (a thin line, a corner).
// Variants that looked first at four plain neighbours and threw away the
// flat pixels (a discard) cost a software renderer as much: it runs every tap.
const char* const kEdgeSmoothFS = R"(
precision highp float;
in vec2 v_UV;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_TexelSize;
out vec4 o_Color;
float Luma(vec3 c) { return dot(c, vec3(0.299, 0.587, 0.114)); }
void main() {
  vec2 px = _MainTex_TexelSize.xy;
  vec3 m = texelFetch(_MainTex, ivec2(gl_FragCoord.xy), 0).rgb;
  float nw = Luma(texture(_MainTex, v_UV + vec2(-0.5, 0.5) * px).rgb);
  float ne = Luma(texture(_MainTex, v_UV + vec2(0.5, 0.5) * px).rgb);
  float sw = Luma(texture(_MainTex, v_UV + vec2(-0.5, -0.5) * px).rgb);
  float se = Luma(texture(_MainTex, v_UV + vec2(0.5, -0.5) * px).rgb);
  float lm = Luma(m);
  float least = min(lm, min(min(nw, ne), min(sw, se)));
  float most = max(lm, max(max(nw, ne), max(sw, se)));
  if (most - least < max(0.04, most * 0.125)) {
    o_Color = vec4(m, 1.0);
    return;
  }
  // Across the gradient, that is along the edge; long for a shallow stair.
  vec2 dir = vec2(-((nw + ne) - (sw + se)), (nw + sw) - (ne + se));
  float reduce = max((nw + ne + sw + se) * 0.03125, 1.0 / 128.0);
  dir = clamp(dir / (min(abs(dir.x), abs(dir.y)) + reduce), -8.0, 8.0) * px;
  vec3 near = 0.5 * (texture(_MainTex, v_UV - dir * (1.0 / 6.0)).rgb + texture(_MainTex, v_UV + dir * (1.0 / 6.0)).rgb);
  vec3 far = near * 0.5 + 0.25 * (texture(_MainTex, v_UV - dir * 0.5).rgb + texture(_MainTex, v_UV + dir * 0.5).rgb);
  float lf = Luma(far);
  o_Color = vec4(lf < least || lf > most ? near : far, 1.0);
}
)";

// Night vision: the image's brightness, amplified by "lum" (a dark scene needs a
// strong gain), shown in green with grain that moves with "time", faint scan
// lines and a darkened rim. "px" is the pixel of the view (its centre), "uv" its
// place in the view (0..1). Both the grain and the lines are plain arithmetic:
// a sine per pixel costs the software renderer more than all the rest.
#define RL_NIGHT_VISION                                                                                                \
  "uniform highp vec4 lum;\n"                                                                                          \
  "uniform highp float noiseFactor;\n"                                                                                 \
  "uniform highp float time;\n"                                                                                        \
  "vec3 NightVision(vec3 c, highp vec2 px, highp vec2 uv) {\n"                                                         \
  "  highp uvec2 q = uvec2(max(px, vec2(0.0)));\n"                                                                     \
  "  highp uint h = q.x * 1597334677u ^ q.y * 3812015801u ^ uint(fract(time * 7.13) * 9973.0);\n"                      \
  "  h = (h ^ (h >> 16u)) * 2246822519u;\n"                                                                            \
  "  h ^= h >> 13u;\n"                                                                                                 \
  "  highp float grain = (float(h >> 8u) * (1.0 / 16777216.0) - 0.5) * noiseFactor * 40.0;\n"                          \
  "  highp float a = dot(c, vec3(0.30, 0.59, 0.11)) * (1.0 + 10.0 * lum.g);\n" /* A soft knee: dark scenes are lifted, \
                                                                                  bright ones keep some contrast       \
                                                                                  instead of clipping. */              \
  "  highp float b = clamp(a / (1.0 + a) * 1.25 + 0.03 + grain, 0.0, 1.0);\n"                                          \
  "  highp float rim = smoothstep(0.85, 0.35, length((uv - 0.5) * vec2(1.3, 1.0)));\n" /* A triangle wave of the       \
                                                                                          sine's period (1.5 radians a \
                                                                                          pixel row). */               \
  "  highp float lines = 0.92 + 0.08 * (1.0 - 4.0 * abs(fract(px.y * 0.2387324 + 0.25) - 0.5));\n"                     \
  "  return vec3(0.18, 1.0, 0.22) * b * rim * lines;\n"                                                                \
  "}\n"

const char* const kNightVisionFS =
    "precision highp float;\n"
    "in vec2 v_UV;\n"
    "uniform sampler2D _MainTex;\n"
    "uniform vec4 _MainTex_TexelSize;\n"
    "out vec4 o_Color;\n" RL_NIGHT_VISION R"(
void main() {
  vec3 c = texture(_MainTex, v_UV).rgb;
  o_Color = vec4(NightVision(c, v_UV * _MainTex_TexelSize.zw, v_UV), 1.0);
}
)";

// The same picture, pixel by pixel, for a scene drawn straight to the screen:
// u_TintRect is the camera's view in window pixels (x, y, 1/w, 1/h).
const char* const kNightVisionTint = "uniform highp vec4 u_TintRect;\n" RL_NIGHT_VISION R"(
vec3 SceneTint(vec3 c) {
  highp vec2 px = gl_FragCoord.xy - u_TintRect.xy;
  return NightVision(c, px, px * u_TintRect.zw);
}
)";

#undef RL_NIGHT_VISION

const char* const kGuiVS = R"(
precision highp float;
layout(location = 0) in vec2 a_Position;
layout(location = 2) in vec4 a_Color;
layout(location = 3) in vec2 a_UV;
uniform vec2 u_ScreenSize;
out vec4 v_Color;
out vec2 v_UV;
void main() {
  v_Color = a_Color;
  v_UV = a_UV;
  gl_Position = vec4(a_Position.x / u_ScreenSize.x * 2.0 - 1.0, 1.0 - a_Position.y / u_ScreenSize.y * 2.0, 0.0, 1.0);
}
)";

const char* const kGuiFS = R"(
precision mediump float;
in vec4 v_Color;
in vec2 v_UV;
uniform sampler2D _MainTex;
out vec4 o_Color;
void main() {
#ifdef HAS_TEXTURE
  o_Color = texture(_MainTex, v_UV) * v_Color;
#else
  o_Color = v_Color;
#endif
}
)";

#undef RL_MESH_INPUTS

}  // namespace platform::shader_src
