#pragma once
// The renderer's insides, shared by its source files (frame, camera passes,
// image effects, overlay). Private to the render folder.
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/gl_device.h"
#include "platform/render/overlay_painter.h"
#include "platform/render/render_texture.h"
#include "platform/render/renderer.h"
#include "platform/render/screen_cover.h"

namespace platform {

class Camera;
class MeshRenderer;
class Text3D;

// What every lit shader hears about the scene this frame.
struct FrameEnvironment {
  Vector3 lightDir[2]{{0, 1, 0}, {0, 1, 0}};  // toward the light
  Vector3 lightColor[2]{{0, 0, 0}, {0, 0, 0}};
  Vector3 ambient{0.2f, 0.2f, 0.2f};
  Vector4 fog{0, 0, 0, 0};  // density, mode (0 off), start, end
  Vector3 fogColor{0.5f, 0.5f, 0.5f};
  Vector3 sunDir{0, 1, 0};
  float sunOn = 0;
};

struct SceneItem {
  const Mesh* mesh;
  const Material* material;
  GlProgram* program;
  int queue;
  bool flipped;
  bool cullBack;
  BlendMode blend;
  bool zWrite;
  float distance;
  float groupDistance = 0;  // the nearest distance of the items drawn in its call
  bool huge = false;
  Matrix4x4 model;
};

// The planes of a camera's view (camera_pass.cpp).
struct Frustum;

struct CameraView {
  Matrix4x4 view, projection, viewProj;
  Vector3 position;
  std::uint64_t stamp;
  // The image effect folded into this pass's shaders, and the view in window
  // pixels (x, y, 1/w, 1/h) it is placed by.
  const Material* tint = nullptr;
  Vector4 tintRect{0, 0, 1, 1};
};

class RendererImpl {
 public:
  RendererImpl(std::uint32_t context, int w, int h, const std::string& programFolder);
  ~RendererImpl();

  void RenderFrame();
  void PresentFrame();
  TexturePtr ReadPixels();
  void Blit(RenderTexture* source, RenderTexture* destination, Material* material);

  GlDevice device;
  int drawableW, drawableH;
  Renderer::FrameStats stats;
  std::vector<std::string> pendingShots;
  int failedShots = 0;
  OverlayPainter overlay;
  bool finishEachFrame = false;
  // Frames that would show what the window shows are left undrawn (see
  // Renderer::SetSkipUnchangedFrames); `windowValid`: the window shows the
  // frame of `lastWorld_` and `lastGui_`.
  bool skipUnchanged = false, skipped = false, windowValid = false;
  // See Renderer::SetKeepStillWorld.
  bool keepStill = false;
  long long presented_ = 0;

  // Antialiasing (frame_target.cpp): the wish, whether the driver draws on the
  // CPU, and what is done. SetAntialias chooses again (Auto starts timing).
  AntialiasSetting antialiasSetting = AntialiasSetting::Auto;
  bool softwareRenderer = false;
  AntialiasMethod antialiasMethod = AntialiasMethod::None;
  std::optional<AntialiasMethod> forcedMethod;
  void SetAntialias(AntialiasSetting setting);
  // antialiasMethod from the wish, the driver and Auto's timing; `say`: log it
  // even when it stays.
  void ChooseAntialias(bool say);

 private:
  void GatherEnvironment();
  // What the cameras would show this frame, as one number, none when that
  // cannot be told; and what the GUI pass drew (frame_signature.cpp).
  std::optional<std::uint64_t> WorldSignature() const;
  std::uint64_t GuiSignature() const;
  std::uint64_t lastWorld_ = 0, lastGui_ = 0;
  // This frame's world, and when the world the window shows was drawn (for
  // RenderSettings::backdropFrameRate); a frame's length in hand so that 20 a
  // second from frames of 1/60 s is every third frame, not every fourth.
  std::uint64_t currentWorld_ = 0;
  double worldDrawnAt_ = -1e9;
  static constexpr double kFrameSlack = 0.25 / 60;
  void NoteWorldDrawn();
  // The cameras were not drawn yet: the world is as the window shows it, and
  // the GUI pass after them decides whether the frame is drawn at all.
  bool worldHeld_ = false;
  // The cameras would show what they showed last frame.
  bool worldStill_ = false;
  // The cameras, or the picture kept of them while the world stands still.
  void DrawWorld();
  void ShowStill();
  std::unique_ptr<RenderTexture> still_;
  bool stillValid_ = false, stillBroken_ = false;
  std::uint64_t stillWorld_ = 0;
  std::vector<int> stillCover_;  // the cover that limited the cameras then: its box and black
  bool stillBlack_ = false;
  // Overlay, in this order: the GUI's draw record (screen elements first), the spinner.
  void DrawGui();
  void DrawSpinner();
  // 3D texts of this frame as quads (texture, material and world matrix).
  void GatherText3D();
  // Every enabled camera by depth, drawing only where `cover_` lets the view through.
  void RenderCameras();
  // `overlay`: the next camera, when it clears only depth and draws over the whole of this one.
  void RenderCamera(Camera& camera, Camera* overlay = nullptr);
  CameraView ViewOf(const Camera& camera, int x0, int y0, int w, int h, const Material* tint);
  static bool DrawsOverWhole(const Camera& under, const Camera& over);
  // Draws the overlay camera's solid geometry into the near slice of the depth
  // range (left set so); false, drawing nothing, when it has none or has geometry
  // that cannot go ahead of the world.
  bool DrawOverlayAhead(Camera& overlay, int x0, int y0, int w, int h);
  // The cover was used but this frame's GUI pass does not draw it.
  bool CoverMissing() const;
  // `solidDrawn`: its opaque items are on screen already; draw only the rest.
  void DrawScene(Camera& camera, const CameraView& view, bool solidDrawn = false);
  // What this camera sees into items_: mesh renderers, terrains, 3D text.
  void CollectMeshItems(const Camera& camera, const CameraView& view, const Frustum& frustum);
  void CollectTerrainItems(const Camera& camera, const CameraView& view, const Frustum& frustum);
  void CollectTextItems(const Camera& camera, const CameraView& view);
  // Opaque items near to far in groups of one instanced call, then transparent far to near.
  void SortSceneItems();
  // The sorted items, one call per group, the sky behind the opaque ones.
  void DrawSceneItems(const Camera& camera, const CameraView& view);
  void DrawSky(const CameraView& view);
  // The shader the sky material is drawn with: its own, or a variant of the
  // built-in sky without the parts this sky lacks.
  const Shader& SkyShaderFor(const Material& sky) const;
  void SetBuiltins(GlProgram& program, const CameraView& view);
  void BindTarget(RenderTexture* target);
  void EnsureTarget(const RenderTexture& target);
  RenderTexture* Temporary(int w, int h) { return RenderTexture::GetTemporary(w, h); }
  void ReleaseTemporary(RenderTexture* rt) { RenderTexture::ReleaseTemporary(rt); }

  struct TextCache {
    std::string key;
    TexturePtr texture;
    MaterialPtr material;
    long long seen = 0;
  };
  struct TextItem {
    const Text3D* text;
    const Material* material;
    Matrix4x4 model;
  };
  struct TerrainCache {
    const void* data = nullptr;
    std::uint64_t version = 0;
    MeshPtr mesh;
    long long seen = 0;
  };
  struct TerrainItem {
    const class Terrain* terrain;
    const Mesh* mesh;
    const Material* material;
    Matrix4x4 model;
  };
  // Every active terrain as a mesh, rebuilt when its heights change.
  void GatherTerrains();
  std::unordered_map<std::uint64_t, TerrainCache> terrainCache_;
  std::vector<TerrainItem> terrainItems_;

  std::unordered_map<std::uint64_t, TextCache> textCache_;
  std::vector<TextItem> textItems_;
  MeshPtr textQuad_;
  long long gatherFrame_ = 0;

  FrameEnvironment env_;
  std::vector<SceneItem> items_;
  std::unordered_map<std::uint64_t, float> groupNear_;
  std::uint64_t stamp_ = 0;
  // Image effects: the screen rect of the camera being drawn.
  bool inCamera_ = false;
  int viewport_[4] = {0, 0, 0, 0};
  // The camera's pixels that can be seen (GL's bottom-left origin), when fewer than its rect.
  bool scissorOn_ = false;
  int scissor_[4] = {0, 0, 0, 0};
  std::optional<ScreenCover> cover_;
  // The cover's black boxes are black on screen and nearest in depth: each
  // camera marks them after it clears (unless it draws through image effects,
  // whose picture is laid over them).
  bool coverBlack_ = false;
  void MarkCoverBlack(int x0, int y0, int w, int h);
  OverlayPainter marker_;
  // The camera whose solid geometry was drawn ahead of the one before it, and its view.
  const Camera* overlayAhead_ = nullptr;
  CameraView overlayView_;
  // Where the cameras draw: the window (0), or the frame target while
  // antialiasing, which ResolveFrameTarget then writes to the window.
  GLuint screenFbo_ = 0;
  struct FrameTarget {
    GLuint framebuffer = 0, color = 0, depth = 0;  // colour: a texture (filter) or a renderbuffer (samples)
    // Multisampled, the samples are resolved into this texture first: GL
    // resolves only between framebuffers of one format, and the window's may differ.
    GLuint resolveFramebuffer = 0, resolveColor = 0;
    int width = 0, height = 0, samples = 0;
    AntialiasMethod method = AntialiasMethod::None;
  };
  FrameTarget frame_;
  void BeginFrameTarget();
  void ResolveFrameTarget();
  void DrawEdgeFilter();  // the frame target's texture onto the window, through the filter
  void FreeFrameTarget();
  // Auto on a graphics card: the frames it times, from the start of the
  // cameras to the finished frame, and the median once it has them.
  void TimeAutoFrame();
  int autoFrames_ = 0;
  std::vector<double> autoTimes_;
  std::optional<double> autoTimed_;
  std::chrono::steady_clock::time_point frameStart_;
  bool warnedSky_ = false;
  bool warnedGlError_ = false;
  friend class RenderTexture;
};

}  // namespace platform
