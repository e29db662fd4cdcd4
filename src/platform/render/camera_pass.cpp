// Drawing one camera: clear, opaque geometry sorted by shader, material and mesh
// (copies of one mesh drawn in one instanced call), the sky behind it, then
// transparent geometry back to front, then the camera's image effects.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/gui/text_3d.h"
#include "platform/physics/terrain.h"
#include "platform/render/renderer_impl.h"

namespace platform {

// The six planes of a view-projection matrix (GL clip space), pointing inward.
struct Frustum {
  Vector4 planes[6];
  explicit Frustum(const Matrix4x4& m) {
    auto row = [&](int i) { return Vector4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    planes[0] = r3 + r0;
    planes[1] = r3 - r0;
    planes[2] = r3 + r1;
    planes[3] = r3 - r1;
    planes[4] = r3 + r2;
    planes[5] = r3 - r2;
  }
  bool Sees(const BoundingBox& b) const {
    for (const Vector4& p : planes) {
      Vector3 n(p);
      float r = glm::dot(b.extents, glm::abs(n));
      if (glm::dot(n, b.center) + p.w + r < 0) return false;
    }
    return true;
  }
};

namespace {

constexpr int kTransparentFrom = 2501;
// Items wider than this (ground, the whole landscape's vegetation) sort behind
// every other opaque item.
constexpr float kHugeRadius = 250.0f;
constexpr float kHugeDistance = 1e6f;
// The near share of the depth range that a depth-clearing camera's geometry
// takes when it is drawn ahead of the camera it draws over (see RenderCamera).
constexpr float kOverlaySlice = 1.0f / 16.0f;

bool InCullingMask(const Camera& camera, const GameObject& object) {
  return camera.cullingMask & (1u << (static_cast<unsigned>(object.layer) & 31u));
}

// An item drawn the way its shader says: faces culled or not, blending, depth writes.
SceneItem ItemAsShaderSays(const Mesh* mesh, const Material* material, GlProgram* program, const Matrix4x4& model,
                           const Shader& shader) {
  SceneItem it;
  it.mesh = mesh;
  it.material = material;
  it.program = program;
  it.queue = material->queue();
  it.model = model;
  it.flipped = false;
  it.cullBack = shader.cullBack();
  it.blend = shader.blend();
  it.zWrite = shader.zWrite();
  return it;
}

std::uint64_t GroupKey(const SceneItem& it) {
  // The items one instanced call may draw share all four.
  std::uint64_t h = reinterpret_cast<std::uintptr_t>(it.mesh);
  h = h * 1000003u ^ reinterpret_cast<std::uintptr_t>(it.material);
  h = h * 1000003u ^ reinterpret_cast<std::uintptr_t>(it.program);
  return h * 2u + (it.flipped ? 1u : 0u);
}

void FillInstance(InstanceData& out, const Matrix4x4& model) {
  std::memcpy(out.model, glm::value_ptr(model), sizeof(out.model));
  glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(model)));
  std::memcpy(out.normal, glm::value_ptr(n), sizeof(out.normal));
}

std::vector<Behaviour*> ImageEffects(const GameObject& go) {
  std::vector<Behaviour*> chain;
  for (auto& c : go.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->HasRenderImage() && b->isActiveAndEnabled())
      chain.push_back(b);
  return chain;
}

// The effect to fold into the camera's shaders instead of a pass over its
// picture, or null. Only a lone effect over a picture the camera draws whole
// (its sky behind everything) can be: one over a plain clear colour or over
// what earlier cameras drew would miss the pixels no shader of the scene writes.
Material* FoldableTint(Camera& camera, const std::vector<Behaviour*>& chain) {
  if (chain.size() != 1 || camera.clearFlags != CameraClearFlags::Skybox) return nullptr;
  const Material* sky = RenderSettings::skybox.get();
  if (!sky || !sky->shader() || !sky->shader()->fullScreen()) return nullptr;
  Material* tint = chain[0]->SceneTint();
  if (!tint || !tint->shader() || !tint->shader()->tintSource()) return nullptr;
  return tint;
}

}  // namespace

void RendererImpl::SetBuiltins(GlProgram& p, const CameraView& view) {
  if (p.stamp == view.stamp) return;
  p.stamp = view.stamp;
  if (p.viewProj >= 0) glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(view.viewProj));
  if (p.cameraPos >= 0) glUniform3fv(p.cameraPos, 1, glm::value_ptr(view.position));
  if (p.ambient >= 0) glUniform3fv(p.ambient, 1, glm::value_ptr(env_.ambient));
  if (p.lightDir >= 0) glUniform3fv(p.lightDir, 2, glm::value_ptr(env_.lightDir[0]));
  if (p.lightColor >= 0) glUniform3fv(p.lightColor, 2, glm::value_ptr(env_.lightColor[0]));
  if (p.fog >= 0) glUniform4fv(p.fog, 1, glm::value_ptr(env_.fog));
  if (p.fogColor >= 0) glUniform3fv(p.fogColor, 1, glm::value_ptr(env_.fogColor));
  if (p.sunDir >= 0) glUniform3fv(p.sunDir, 1, glm::value_ptr(env_.sunDir));
  if (p.sunOn >= 0) glUniform1f(p.sunOn, env_.sunOn);
  if (p.tintRect >= 0) glUniform4fv(p.tintRect, 1, glm::value_ptr(view.tintRect));
  if (p.invViewProj >= 0) {
    // The sky turns with the camera but never moves with it.
    Matrix4x4 rotOnly = view.view;
    rotOnly[3] = Vector4(0, 0, 0, 1);
    Matrix4x4 inv = glm::inverse(view.projection * rotOnly);
    glUniformMatrix4fv(p.invViewProj, 1, GL_FALSE, glm::value_ptr(inv));
  }
}

CameraView RendererImpl::ViewOf(const Camera& camera, int x0, int y0, int w, int h, const Material* tint) {
  CameraView view;
  view.view = camera.worldToCameraMatrix();
  view.projection = camera.projectionMatrix();
  // The camera's own aspect comes from Screen; the drawable is the truth here.
  if (!camera.orthographic) {
    float n = std::max(1e-4f, camera.nearClipPlane), f = std::max(n * 1.001f, camera.farClipPlane);
    view.projection = glm::perspectiveLH_NO(glm::radians(std::clamp(camera.fieldOfView, 0.01f, 179.0f)),
                                            static_cast<float>(w) / static_cast<float>(h), n, f);
  }
  view.viewProj = view.projection * view.view;
  view.position = camera.transform()->position();
  view.stamp = ++stamp_;
  view.tint = tint;
  view.tintRect = {static_cast<float>(x0), static_cast<float>(y0), 1.0f / static_cast<float>(w),
                   1.0f / static_cast<float>(h)};
  return view;
}

bool RendererImpl::DrawsOverWhole(const Camera& under, const Camera& over) {
  const Rect &a = under.rect, &b = over.rect;
  return over.clearFlags == CameraClearFlags::Depth &&
         (under.clearFlags == CameraClearFlags::Skybox || under.clearFlags == CameraClearFlags::SolidColor) &&
         a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height &&
         ImageEffects(*over.gameObject()).empty();
}

bool RendererImpl::DrawOverlayAhead(Camera& overlay, int x0, int y0, int w, int h) {
  const CameraView view = ViewOf(overlay, x0, y0, w, h, nullptr);
  items_.clear();
  CollectMeshItems(overlay, view, Frustum(view.viewProj));
  CollectTerrainItems(overlay, view, Frustum(view.viewProj));
  CollectTextItems(overlay, view);
  SortSceneItems();
  // Only what hides what lies behind it whatever that is: opaque, unblended,
  // writing depth. Anything else would blend with, or be hidden by, the world.
  std::size_t solid = 0;
  while (solid < items_.size() && items_[solid].queue < kTransparentFrom) {
    const SceneItem& it = items_[solid];
    if (it.blend != BlendMode::Opaque || !it.zWrite) return false;
    ++solid;
  }
  if (solid == 0) return false;
  items_.resize(solid);
  stats.objects += static_cast<int>(solid);
  glDepthRangef(0.0f, kOverlaySlice);
  DrawSceneItems(overlay, view);
  overlayAhead_ = &overlay;
  overlayView_ = view;
  return true;
}

void RendererImpl::RenderCamera(Camera& camera, Camera* overlay) {
  // The camera's rect in drawable pixels (GL counts from the bottom-left, as the rect does).
  const Rect& r = camera.rect;
  auto px = [](float v, int size) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * size)); };
  int x0 = px(r.x, drawableW), y0 = px(r.y, drawableH);
  int x1 = px(r.x + r.width, drawableW), y1 = px(r.y + r.height, drawableH);
  int w = std::max(1, x1 - x0), h = std::max(1, y1 - y0);
  viewport_[0] = x0, viewport_[1] = y0, viewport_[2] = w, viewport_[3] = h;
  const bool fullScreen = x0 == 0 && y0 == 0 && w == drawableW && h == drawableH;

  // The pixels that can be seen: the camera's rect, less what a screen cover hides.
  int sx0 = x0, sy0 = y0, sx1 = x0 + w, sy1 = y0 + h;
  if (cover_) {
    sx0 = std::max(sx0, cover_->box[0]);
    sx1 = std::min(sx1, cover_->box[2]);
    sy0 = std::max(sy0, drawableH - cover_->box[3]);
    sy1 = std::min(sy1, drawableH - cover_->box[1]);
    if (sx0 >= sx1 || sy0 >= sy1) return;  // nothing of it shows
  }
  scissorOn_ = !fullScreen || sx0 != x0 || sy0 != y0 || sx1 != x0 + w || sy1 != y0 + h;
  scissor_[0] = sx0, scissor_[1] = sy0, scissor_[2] = sx1 - sx0, scissor_[3] = sy1 - sy0;

  // A camera with image effects draws into a texture that its effects pass on.
  std::vector<Behaviour*> chain = ImageEffects(*camera.gameObject());
  // An effect that recolours each pixel by itself is drawn with the scene: on a
  // software renderer a second full-screen pass costs near half a frame.
  Material* tint = FoldableTint(camera, chain);
  if (tint) chain.clear();
  RenderTexture* target = chain.empty() ? nullptr : Temporary(w, h);
  if (target) coverBlack_ = false;
  if (target) {
    BindTarget(target);
    if (camera.clearFlags == CameraClearFlags::Depth || camera.clearFlags == CameraClearFlags::Nothing) {
      // It draws over what the cameras before it left: start from a copy of that.
      glBindFramebuffer(GL_READ_FRAMEBUFFER, screenFbo_);
      glDisable(GL_SCISSOR_TEST);
      glBlitFramebuffer(x0, y0, x0 + w, y0 + h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
      glBindFramebuffer(GL_FRAMEBUFFER, target->gpu.framebuffer);
      BindTarget(target);
    }
  } else {
    BindTarget(nullptr);
  }
  GLbitfield clear = 0;
  switch (camera.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor: clear = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT; break;
    case CameraClearFlags::Depth: clear = GL_DEPTH_BUFFER_BIT; break;
    case CameraClearFlags::Nothing: break;
  }
  // Drawn ahead into the near slice: the world's depths all lie behind it, as
  // after a clear, and clearing now would lose its own.
  if (overlayAhead_ == &camera) clear = 0;
  if (clear) {
    const Color& bg = camera.backgroundColor;
    glClearColor(bg.r, bg.g, bg.b, 1.0f);
    device.SetDepth(true, true);
    glClear(clear);
    if ((clear & GL_DEPTH_BUFFER_BIT) && !target) MarkCoverBlack(x0, y0, w, h);
  }

  if (overlayAhead_ == &camera) {
    // Its solid geometry is already on screen, in the near slice of the depth
    // range with the world behind it: draw the rest of it in that slice.
    overlayAhead_ = nullptr;
    glDepthRangef(0.0f, kOverlaySlice);
    DrawScene(camera, overlayView_, true);
    glDepthRangef(0.0f, 1.0f);
    glDisable(GL_SCISSOR_TEST);
    scissorOn_ = false;
    return;
  }
  // A camera that only clears depth and then draws over the whole of this one
  // (the rifle over the world) hides the world's pixels under its geometry, yet
  // they would be shaded first. Its solid geometry goes first instead, in the
  // near slice of the depth range, and the world in the rest: the depth test
  // then throws those pixels away unshaded. The picture is the same.
  const bool ahead = overlay && !target && DrawOverlayAhead(*overlay, x0, y0, w, h);
  if (ahead) glDepthRangef(kOverlaySlice, 1.0f);
  DrawScene(camera, ViewOf(camera, x0, y0, w, h, tint));
  if (ahead) glDepthRangef(0.0f, 1.0f);

  if (target) {
    // Each effect gets the image so far; the last one writes to the screen.
    RenderTexture* source = target;
    inCamera_ = true;
    for (std::size_t i = 0; i < chain.size(); ++i) {
      RenderTexture* destination = i + 1 == chain.size() ? nullptr : Temporary(w, h);
      chain[i]->OnRenderImage(source, destination);
      ReleaseTemporary(source);
      source = destination;
    }
    inCamera_ = false;
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    device.InvalidateState();
  }
  glDisable(GL_SCISSOR_TEST);
  scissorOn_ = false;
}

void RendererImpl::DrawScene(Camera& camera, const CameraView& view, bool solidDrawn) {
  const Frustum frustum(view.viewProj);
  items_.clear();
  CollectMeshItems(camera, view, frustum);
  CollectTerrainItems(camera, view, frustum);
  CollectTextItems(camera, view);
  SortSceneItems();
  if (solidDrawn)
    items_.erase(items_.begin(), std::find_if(items_.begin(), items_.end(),
                                              [](const SceneItem& it) { return it.queue >= kTransparentFrom; }));
  stats.objects += static_cast<int>(items_.size());
  DrawSceneItems(camera, view);
}

void RendererImpl::CollectMeshItems(const Camera& camera, const CameraView& view, const Frustum& frustum) {
  static const int mainTex = Shader::PropertyToID("_MainTex");
  for (MeshRenderer* r : MeshRenderer::All()) {
    if (!r->isActiveAndEnabled() || !r->mesh || !r->sharedMaterial) continue;
    const Material* m = r->sharedMaterial.get();
    const Shader* s = m->shader();
    if (!s || s->fullScreen()) continue;
    if (!InCullingMask(camera, *r->gameObject())) continue;
    if (r->mesh->data().indices.size() < 3) continue;
    const Matrix4x4 model = r->transform()->localToWorldMatrix();
    const BoundingBox wb = MeshRenderer::TransformBounds(r->mesh->bounds(), model);
    if (!frustum.Sees(wb)) continue;
    const Material::Property* tex = m->FindById(mainTex);
    GlProgram* program = device.Program(*s, tex && tex->texture, view.tint ? view.tint->shader() : nullptr);
    if (!program) continue;
    SceneItem it = ItemAsShaderSays(r->mesh.get(), m, program, model, *s);
    it.flipped = glm::determinant(glm::mat3(it.model)) < 0;
    it.distance = glm::distance(wb.center, view.position);
    it.huge = glm::length(wb.extents) > kHugeRadius;
    items_.push_back(it);
  }
}

void RendererImpl::CollectTerrainItems(const Camera& camera, const CameraView& view, const Frustum& frustum) {
  for (const TerrainItem& t : terrainItems_) {
    if (!InCullingMask(camera, *t.terrain->gameObject())) continue;
    const Shader* s = t.material->shader();
    if (!s || s->fullScreen()) continue;
    GlProgram* program =
        device.Program(*s, t.material->GetTexture("_MainTex") != nullptr, view.tint ? view.tint->shader() : nullptr);
    if (!program) continue;
    SceneItem it = ItemAsShaderSays(t.mesh, t.material, program, t.model, *s);
    BoundingBox b = t.mesh->bounds();
    b.center += Vector3(t.model[3]);
    it.distance = glm::distance(b.center, view.position);
    it.huge = true;
    if (frustum.Sees(b)) items_.push_back(it);
  }
}

void RendererImpl::CollectTextItems(const Camera& camera, const CameraView& view) {
  for (const TextItem& t : textItems_) {
    if (!InCullingMask(camera, *t.text->gameObject())) continue;
    const Shader& s = *t.material->shader();
    GlProgram* program = device.Program(s, true, view.tint ? view.tint->shader() : nullptr);
    if (!program) continue;
    // Text faces both ways and blends over what lies behind it, whatever its shader says.
    SceneItem it = ItemAsShaderSays(textQuad_.get(), t.material, program, t.model, s);
    it.cullBack = false;
    it.blend = BlendMode::Alpha;
    it.zWrite = false;
    it.distance = glm::distance(Vector3(t.model[3]), view.position);
    items_.push_back(it);
  }
}

void RendererImpl::SortSceneItems() {
  // Opaque geometry near to far, so the depth test spares the pixels of whatever
  // lies behind (on a software renderer the pixels are the frame's cost). Copies
  // of one mesh stay together for one instanced call, placed by their nearest
  // copy; the ground and other huge items go last, as they lie behind the rest.
  // Transparent geometry after, far to near, so blending sees what lies behind.
  groupNear_.clear();
  for (SceneItem& it : items_) {
    if (it.huge) it.distance += kHugeDistance;
    if (it.queue >= kTransparentFrom) continue;
    auto [slot, fresh] = groupNear_.try_emplace(GroupKey(it), it.distance);
    if (!fresh) slot->second = std::min(slot->second, it.distance);
  }
  for (SceneItem& it : items_) it.groupDistance = it.queue >= kTransparentFrom ? it.distance : groupNear_[GroupKey(it)];
  std::sort(items_.begin(), items_.end(), [](const SceneItem& a, const SceneItem& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.queue >= kTransparentFrom) {
      if (a.distance != b.distance) return a.distance > b.distance;
    } else if (a.groupDistance != b.groupDistance) {
      return a.groupDistance < b.groupDistance;
    }
    if (a.program != b.program) return a.program < b.program;
    if (a.material != b.material) return a.material < b.material;
    if (a.mesh != b.mesh) return a.mesh < b.mesh;
    if (a.flipped != b.flipped) return a.flipped < b.flipped;
    return a.distance < b.distance;
  });
}

void RendererImpl::DrawSceneItems(const Camera& camera, const CameraView& view) {
  device.instances.resize(items_.size());
  for (std::size_t i = 0; i < items_.size(); ++i) FillInstance(device.instances[i], items_[i].model);
  device.UploadInstances();

  bool skyDrawn = camera.clearFlags != CameraClearFlags::Skybox;
  const Material* lastMaterial = nullptr;
  GlProgram* lastProgram = nullptr;
  std::size_t i = 0;
  while (i < items_.size()) {
    const SceneItem& first = items_[i];
    if (!skyDrawn && first.queue >= kTransparentFrom) {
      DrawSky(view);
      skyDrawn = true;
      lastProgram = nullptr;
    }
    std::size_t j = i + 1;
    while (j < items_.size() && items_[j].program == first.program && items_[j].material == first.material &&
           items_[j].mesh == first.mesh && items_[j].flipped == first.flipped)
      ++j;
    if (!device.PrepareMesh(*first.mesh)) {
      i = j;
      continue;
    }
    if (first.program != lastProgram) {
      device.Use(*first.program);
      SetBuiltins(*first.program, view);
      lastProgram = first.program;
      lastMaterial = nullptr;
    }
    if (first.material != lastMaterial) {
      device.ApplyMaterial(*first.program, first.material, 0, view.tint);
      lastMaterial = first.material;
    }
    device.SetBlend(first.blend);
    device.SetDepth(true, first.zWrite);
    device.SetCull(first.cullBack && first.material->queue() < kTransparentFrom, first.flipped);
    device.DrawMesh(*first.mesh, i, j - i);
    i = j;
  }
  if (!skyDrawn) DrawSky(view);
}

const Shader& RendererImpl::SkyShaderFor(const Material& sky) const {
  // Each pixel of the sky pays for every part its shader has, shown or not: a
  // day sky has no moon or stars, a night sky no sun. A part whose colour or
  // amount is nothing adds exactly nothing, so its variant leaves it out.
  static const Shader* const skybox = Shader::Find("Skybox");
  if (sky.shader() != skybox) return *sky.shader();
  static const std::array<const Shader*, 8> variants = [] {
    std::array<const Shader*, 8> v{};
    for (int parts = 0; parts < 8; ++parts) v[parts] = Shader::Find("Hidden/Sky " + std::to_string(parts));
    return v;
  }();
  auto lit = [](const Color& c) { return c.r != 0 || c.g != 0 || c.b != 0; };
  const int parts = (lit(sky.GetColor("_SunColor")) && env_.sunOn != 0 ? 1 : 0) |
                    (lit(sky.GetColor("_MoonColor")) ? 2 : 0) | (sky.GetFloat("_Stars") > 0 ? 4 : 0);
  const Shader* s = variants[parts];
  return s && s->fullScreen() ? *s : *sky.shader();
}

void RendererImpl::DrawSky(const CameraView& view) {
  const Material* sky = RenderSettings::skybox.get();
  if (!sky || !sky->shader()) return;
  if (!sky->shader()->fullScreen()) {
    if (!warnedSky_)
      Debug::Log("render", "the sky material's shader '" + sky->shader()->name() + "' is not a sky shader");
    warnedSky_ = true;
    return;
  }
  GlProgram* p = device.Program(SkyShaderFor(*sky), true, view.tint ? view.tint->shader() : nullptr);
  if (!p) return;
  device.Use(*p);
  SetBuiltins(*p, view);
  device.ApplyMaterial(*p, sky, 0, view.tint);
  device.SetBlend(BlendMode::Opaque);
  // At the far plane, behind everything already drawn.
  device.SetDepth(true, false, GL_LEQUAL);
  device.SetCull(false, false);
  device.DrawFullScreen();
  device.SetDepth(true, true, GL_LESS);
}

}  // namespace platform
