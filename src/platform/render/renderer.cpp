#include "platform/render/renderer.h"

#include <stb/stb_image_write.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "platform/core/engine.h"
#include "platform/core/file_write.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/screen.h"
#include "platform/render/camera.h"
#include "platform/render/gpu_garbage.h"
#include "platform/render/light.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer_impl.h"
#include "platform/services/activity_indicator.h"

namespace platform {
namespace {
// Starts at 1 because 0 is the number DetachContext sets when no context is current; each
// successful attach takes a fresh one.
std::uint32_t g_nextContext = 1;
}  // namespace

// ---------------------------------------------------------------- the module

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Renderer& Renderer::Instance() {
  // Never freed: the engine may still call its modules while the process ends.
  static auto* r = new Renderer();
  return *r;
}

void InstallRenderModule() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  Engine::Instance().AddModule(&Renderer::Instance());
}

void Renderer::ResetState() {
  RenderSettings::Reset();
  SetAntialias(AntialiasSetting::Auto);
}

bool Renderer::AttachContext(int w, int h, std::string* error) {
  DetachContext();
  const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) {
    if (error) *error = "no GL context is current";
    return false;
  }
  int major = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  if (major < 3) {
    if (error) *error = std::string("GL ES 3.0 or later is needed; the driver gives ") + version;
    return false;
  }
  std::uint32_t context = g_nextContext++;
  gpu_garbage::SetCurrentContext(context);
  impl_ = std::make_unique<RendererImpl>(context, w, h, programFolder_);
  impl_->finishEachFrame = finishEachFrame_;
  impl_->skipUnchanged = skipUnchanged_;
  impl_->keepStill = keepStill_;
  const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  Debug::Log("render", std::string("GL ") + version + " on " + (renderer ? renderer : "?"));
  impl_->softwareRenderer = Antialias::IsSoftwareRenderer(renderer ? renderer : "");
  if (const char* forced = std::getenv("RIDGELINE_ANTIALIAS_METHOD"); forced && *forced && !forcedAntialias_) {
    const std::string f = forced;
    if (f == "off") forcedAntialias_ = AntialiasMethod::None;
    else if (f == "filter") forcedAntialias_ = AntialiasMethod::EdgeFilter;
    else if (f == "multisample") forcedAntialias_ = AntialiasMethod::Multisample;
    else Debug::LogError("render", "RIDGELINE_ANTIALIAS_METHOD is off, filter or multisample, not '" + f + "'");
  }
  impl_->forcedMethod = forcedAntialias_;
  impl_->SetAntialias(antialias_);
  return true;
}

void Renderer::DetachContext() {
  if (!impl_) return;
  if (const ProgramCache* c = impl_->device.programCache(); c && c->enabled())
    Debug::Log("render", "shader programs: " + std::to_string(c->loaded) + " from the cache, " +
                             std::to_string(c->saved) + " compiled and kept, " + std::to_string(c->refused) +
                             " cached ones refused by the driver");
  // The order matters: the collection needs the device's context number, and the reset runs
  // destructors that delete GL objects, so the current number is cleared last.
  gpu_garbage::Collect(impl_->device.context());
  impl_.reset();
  gpu_garbage::SetCurrentContext(0);
}

bool Renderer::hasContext() const { return impl_ != nullptr; }

// Screen is updated even without a context, so code that reads it sees the new size headless too.
// A size of 0 x 0 becomes 1 x 1.
void Renderer::SetDrawableSize(int width, int height) {
  Screen::width = std::max(1, width);
  Screen::height = std::max(1, height);
  if (impl_) {
    impl_->drawableW = Screen::width;
    impl_->drawableH = Screen::height;
  }
}

void Renderer::SetFinishEachFrame(bool on) {
  finishEachFrame_ = on;
  if (impl_) impl_->finishEachFrame = on;
}

void Renderer::SetAntialias(AntialiasSetting setting) {
  antialias_ = setting;
  if (impl_) impl_->SetAntialias(setting);
}

void Renderer::ForceAntialias(std::optional<AntialiasMethod> method) {
  forcedAntialias_ = method;
  if (impl_) {
    impl_->forcedMethod = method;
    impl_->ChooseAntialias(true);
  }
}

AntialiasMethod Renderer::antialiasMethod() const { return impl_ ? impl_->antialiasMethod : AntialiasMethod::None; }

void Renderer::SetSkipUnchangedFrames(bool on) {
  skipUnchanged_ = on;
  if (impl_) impl_->skipUnchanged = on;
}

void Renderer::SetKeepStillWorld(bool on) {
  keepStill_ = on;
  if (impl_) impl_->keepStill = on;
}

bool Renderer::frameSkipped() const { return impl_ && impl_->skipped; }

void Renderer::InvalidateWindow() {
  if (impl_) impl_->windowValid = false;
}

TexturePtr Renderer::ReadPixels() {
  if (!impl_) return std::make_shared<Texture>("frame", 0, 0);
  return impl_->ReadPixels();
}

void Renderer::RequestScreenshot(std::string path) {
  if (!impl_) {
    Debug::Log("render", "no screenshot of '" + path + "': nothing is drawn without a window (headless)");
    return;
  }
  impl_->pendingShots.push_back(std::move(path));
}

const Renderer::FrameStats& Renderer::lastFrame() const {
  static const FrameStats none;
  return impl_ ? impl_->stats : none;
}

int Renderer::failedScreenshots() const { return impl_ ? impl_->failedShots : 0; }

void Renderer::Render() {
  if (impl_) impl_->RenderFrame();
}

void Renderer::Present() {
  if (impl_) impl_->PresentFrame();
}

void Renderer::SceneLoaded(Scene&) { RenderSettings::Reset(); }

bool WritePng(const std::string& path, const Texture& image, std::string* error) {
  std::string why = "there is no frame";
  bool ok = false;
  if (image.width() > 0 && image.height() > 0) {
    // Encoded in memory, then written with every failure seen (stb ignores them).
    std::string bytes;
    auto append = [](void* into, void* data, int size) {
      static_cast<std::string*>(into)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    ok = stbi_write_png_to_func(append, &bytes, image.width(), image.height(), 4, image.pixels().data(),
                                image.width() * 4) != 0 &&
         WriteWholeFile(path, bytes, why);
  }
  if (!ok && error) *error = why;
  return ok;
}

// ---------------------------------------------------------------- the frame

RendererImpl::RendererImpl(std::uint32_t context, int w, int h, const std::string& programFolder)
    : device(context, programFolder), drawableW(w), drawableH(h) {}

RendererImpl::~RendererImpl() {
  if (still_ && still_->gpu.context == device.context()) {
    // The context is current here and goes next: free its names now.
    RenderTexture::Gpu& g = still_->gpu;
    glDeleteFramebuffers(1, &g.framebuffer);
    glDeleteTextures(1, &g.color);
    glDeleteRenderbuffers(1, &g.depth);
    g = {};
  }
  FreeFrameTarget();
  overlay.Release();
  marker_.Release();
  RenderTexture::FreePoolGpu();
}

void RendererImpl::GatherEnvironment() {
  env_ = {};
  std::vector<Light*> lights;
  for (Light* l : Light::All())
    if (l->isActiveAndEnabled() && l->type == LightType::Directional && l->intensity > 0) lights.push_back(l);
  // Brightness summed over the channels: intensity 2 with colour (1, 0.5, 0.5) scores 4 and goes
  // before a white light of intensity 1, which scores 3. The stable sort leaves equal lights in
  // their listed order.
  auto strength = [](const Light* l) { return l->intensity * (l->color.r + l->color.g + l->color.b); };
  std::stable_sort(lights.begin(), lights.end(), [&](Light* a, Light* b) { return strength(a) > strength(b); });
  for (std::size_t i = 0; i < lights.size() && i < 2; ++i) {
    // Negated because the environment holds the direction toward the light. With fewer than two
    // lights the spare slots keep their black default.
    env_.lightDir[i] = -glm::normalize(lights[i]->direction());
    env_.lightColor[i] = Vector3(lights[i]->color.r, lights[i]->color.g, lights[i]->color.b) * lights[i]->intensity;
  }
  const Color& a = RenderSettings::ambientLight;
  env_.ambient = {a.r, a.g, a.b};
  if (RenderSettings::fog)
    env_.fog = {RenderSettings::fogDensity, static_cast<float>(RenderSettings::fogMode),
                RenderSettings::fogStartDistance, RenderSettings::fogEndDistance};
  const Color& f = RenderSettings::fogColor;
  env_.fogColor = {f.r, f.g, f.b};
  Light* sun = RenderSettings::sun.get();
  if (sun && !sun->isActiveAndEnabled()) sun = nullptr;
  // The strongest light stands in only when no sun is assigned; an assigned sun that is switched
  // off leaves the scene without one.
  if (!sun && !RenderSettings::sun && !lights.empty()) sun = lights[0];
  if (sun) {
    env_.sunDir = -glm::normalize(sun->direction());
    env_.sunOn = 1;
  }
}

void RendererImpl::RenderFrame() {
  frameStart_ = std::chrono::steady_clock::now();
  gpu_garbage::Collect(device.context());
  device.drawCalls = 0;
  device.triangles = 0;
  stats = {};
  device.InvalidateState();
  GatherEnvironment();
  textItems_.clear();
  GatherText3D();
  terrainItems_.clear();
  GatherTerrains();
  skipped = false;
  worldHeld_ = false;
  worldStill_ = false;
  if (skipUnchanged || keepStill) {
    const std::optional<std::uint64_t> world = WorldSignature();
    if (!world) windowValid = false;
    currentWorld_ = world.value_or(0);
    worldStill_ = world && *world == lastWorld_;
    if (skipUnchanged && world && windowValid && pendingShots.empty()) {
      const int rate = RenderSettings::backdropFrameRate;
      worldHeld_ = worldStill_ || (rate > 0 && Time::realtimeSinceStartup - worldDrawnAt_ < 1.0 / rate - kFrameSlack);
    }
    if (!worldHeld_) NoteWorldDrawn();
  }

  // A screen picture that hides most of the screen (the scope's surround) spares
  // the cameras every pixel it covers.
  cover_ = FindScreenCover(drawableW, drawableH);
  if (!worldHeld_) DrawWorld();
}

void RendererImpl::DrawWorld() {
  if (!keepStill || !worldStill_ || stillBroken_) {
    stillValid_ = false;
    RenderCameras();
    return;
  }
  // What limited the cameras' pixels goes with the picture kept of them.
  std::vector<int> cover;
  if (cover_) {
    cover.assign(std::begin(cover_->box), std::end(cover_->box));
    for (const auto& b : cover_->black) cover.insert(cover.end(), b.begin(), b.end());
  }
  if (stillValid_ && still_ && still_->width() == drawableW && still_->height() == drawableH &&
      stillWorld_ == lastWorld_ && stillCover_ == cover) {
    ShowStill();
    return;
  }
  RenderCameras();
  // The second frame alike: keep what the cameras drew for the frames to come.
  if (!still_ || still_->width() != drawableW || still_->height() != drawableH)
    still_ = std::make_unique<RenderTexture>(drawableW, drawableH);
  EnsureTarget(*still_);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, still_->gpu.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(0, 0, drawableW, drawableH, 0, 0, drawableW, drawableH, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  device.InvalidateState();
  if (glGetError() != GL_NO_ERROR) {
    // The window's pixels cannot be copied (a format the driver will not
    // convert): draw the world every frame as before.
    stillBroken_ = true;
    Debug::Log("render", "the window's picture cannot be kept: a still world is drawn every frame");
    return;
  }
  stillValid_ = true;
  stillWorld_ = lastWorld_;
  stillCover_ = std::move(cover);
  stillBlack_ = coverBlack_;
}

void RendererImpl::MarkCoverBlack(int x0, int y0, int w, int h) {
  if (!coverBlack_) return;
  glViewport(0, 0, drawableW, drawableH);
  marker_.Begin(drawableW, drawableH);
  for (const auto& b : cover_->black)
    marker_.Rect({static_cast<float>(b[0]), static_cast<float>(b[1]), static_cast<float>(b[2] - b[0]),
                  static_cast<float>(b[3] - b[1])},
                 nullptr, Color(0, 0, 0, 1), {0, 0, 1, 1}, true);
  marker_.Flush(device, true);
  glViewport(x0, y0, w, h);
}

void RendererImpl::ShowStill() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableW, drawableH);
  glDisable(GL_SCISSOR_TEST);
  const Shader* shader = Shader::Find("Hidden/Copy");
  GlProgram* p = shader ? device.Program(*shader, true) : nullptr;
  if (!p) {
    stillBroken_ = true;
    RenderCameras();
    return;
  }
  coverBlack_ = stillBlack_;
  device.Use(*p);
  device.ApplyMaterial(*p, nullptr, still_->gpu.color);
  device.SetBlend(BlendMode::Opaque);
  device.SetDepth(false, false);
  device.SetCull(false, false);
  device.DrawFullScreen();
  stats.cameras = static_cast<int>(Camera::allCameras().size());
}

void RendererImpl::NoteWorldDrawn() {
  lastWorld_ = currentWorld_;
  worldDrawnAt_ = Time::realtimeSinceStartup;
}

void RendererImpl::RenderCameras() {
  std::vector<Camera*> cameras = Camera::allCameras();
  std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });

  BeginFrameTarget();  // binds where the cameras draw
  glViewport(0, 0, drawableW, drawableH);
  glDisable(GL_SCISSOR_TEST);
  // With no camera the screen shows black rather than whatever was there. The
  // whole screen: the GUI then need not paint black where a cover hides the
  // world and nothing else is drawn (see DrawGui), and a whole clear costs a
  // software renderer next to nothing.
  glClearColor(0, 0, 0, 1);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
  device.InvalidateState();
  coverBlack_ = cover_ && !cover_->black.empty();

  overlayAhead_ = nullptr;
  for (std::size_t i = 0; i < cameras.size(); ++i) {
    // A camera after the overlay that keeps the depth buffer would see the
    // sliced depths: then the overlay is drawn the plain way.
    Camera* next = i + 1 < cameras.size() ? cameras[i + 1] : nullptr;
    const bool depthKeptAfter = i + 2 < cameras.size() && cameras[i + 2]->clearFlags == CameraClearFlags::Nothing;
    RenderCamera(*cameras[i], next && !depthKeptAfter && DrawsOverWhole(*cameras[i], *next) ? next : nullptr);
  }
  overlayAhead_ = nullptr;
  stats.cameras = static_cast<int>(cameras.size());
  ResolveFrameTarget();
}

// True when a texture of the cover has no item in the last draw record that would still cover the
// screen. Being drawn is not enough: an item faded below full alpha no longer hides what is behind
// it.
bool RendererImpl::CoverMissing() const {
  if (!cover_) return false;
  for (const Texture* t : cover_->textures) {
    bool drawn = false;
    for (const DrawItem& item : LastDrawRecord().items)
      if (item.texture.get() == t && CoverFromItem(item, drawableW, drawableH)) drawn = true;
    if (!drawn) return true;
  }
  return false;
}

void RendererImpl::PresentFrame() {
  if (skipUnchanged) {
    const std::uint64_t gui = GuiSignature();
    const bool same = gui == lastGui_;
    lastGui_ = gui;
    if (worldHeld_ && same) {
      skipped = true;
      Texture::PaintOneWaiting();
      return;
    }
    if (worldHeld_) {  // only the GUI changed: the whole frame is drawn
      DrawWorld();
      NoteWorldDrawn();
    }
    worldHeld_ = false;
  }
  if (CoverMissing()) {
    // Something took the cover away after the cameras drew: draw them again in full.
    cover_.reset();
    coverBlack_ = false;
    DrawWorld();
  }
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, drawableW, drawableH);
  overlay.Begin(drawableW, drawableH);
  DrawGui();
  if (ActivityIndicator::isStarted()) DrawSpinner();
  overlay.Flush(device);

  stats.drawCalls = device.drawCalls;
  stats.triangles = device.triangles;

  if (GLenum e = glGetError(); e != GL_NO_ERROR && !warnedGlError_) {
    warnedGlError_ = true;
    Debug::LogError("render", "GL error " + std::to_string(e) + " in this frame (reported once)");
  }
  if (!pendingShots.empty()) {
    TexturePtr frame = ReadPixels();
    for (const std::string& path : pendingShots) {
      std::string why;
      if (WritePng(path, *frame, &why)) {
        Debug::Log("render", "wrote " + path);
      } else {
        ++failedShots;
        Debug::LogError("render", "cannot write the screenshot " + path + ": " + why);
      }
    }
    pendingShots.clear();
  }
  if (finishEachFrame) glFinish();
  TimeAutoFrame();
  windowValid = skipUnchanged && lastWorld_ != 0;
  // Art made on first use: once the first frame is out, get one more picture
  // ready each frame so the screens to come do not wait for theirs.
  if (presented_++ > 0) Texture::PaintOneWaiting();
}

void RendererImpl::DrawSpinner() {
  // Twelve bars round the centre; the bright one goes round once a second.
  const float size = static_cast<float>(std::min(drawableW, drawableH)) * 0.05f;
  const Vector2 centre{drawableW * 0.5f, drawableH * 0.5f};
  const int lead = static_cast<int>(std::fmod(Time::realtimeSinceStartup, 1.0) * 12.0);
  for (int i = 0; i < 12; ++i) {
    float angle = static_cast<float>(i) / 12.0f * 2.0f * Mathf::PI;
    Vector2 dir{std::sin(angle), -std::cos(angle)};
    Vector2 side{-dir.y, dir.x};
    Vector2 inner = centre + dir * (size * 0.45f), outer = centre + dir * size;
    float half = size * 0.09f;
    const Vector2 corners[4] = {outer - side * half, outer + side * half, inner + side * half, inner - side * half};
    // Steps since this bar was the bright one; adding 12 keeps the remainder from going negative.
    // With lead 2, bar 11 gives 3 and an alpha of 1 - 3/13, about 0.77; the oldest, at 11, still
    // shows at about 0.15.
    int age = (lead - i + 12) % 12;
    overlay.Quad(corners, nullptr, {0, 0, 1, 1}, Color(1, 1, 1, 1.0f - static_cast<float>(age) / 13.0f));
  }
}

TexturePtr RendererImpl::ReadPixels() {
  auto image = std::make_shared<Texture>("frame", drawableW, drawableH);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  // Rows must come back unpadded to fit raw; an alignment of 8 would pad each row of an odd width.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  std::vector<std::uint8_t> raw(static_cast<std::size_t>(drawableW) * drawableH * 4);
  glReadPixels(0, 0, drawableW, drawableH, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
  // GL reads bottom row first; pictures keep the top row first.
  const std::size_t row = static_cast<std::size_t>(drawableW) * 4;
  auto& px = image->pixels();
  for (int y = 0; y < drawableH; ++y)
    std::memcpy(&px[static_cast<std::size_t>(y) * row], &raw[static_cast<std::size_t>(drawableH - 1 - y) * row], row);
  for (std::size_t i = 3; i < px.size(); i += 4) px[i] = 255;  // the frame is opaque
  return image;
}

}  // namespace platform
