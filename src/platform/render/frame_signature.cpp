// What a frame would show, boiled down to two numbers (the 3D view's, the
// GUI's): when both equal the last frame's, the window already shows it (a pause screen, a still menu) and the
// frame need not be drawn. Everything the passes read goes in; what cannot be
// told from state (an image effect's own code) means the frame is drawn.
#include <cstring>
#include <string>
#include <type_traits>

#include "platform/core/game_object.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/text_3d.h"
#include "platform/physics/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_settings.h"
#include "platform/render/renderer_impl.h"
#include "platform/services/activity_indicator.h"

namespace platform {
namespace {

// FNV-1a over the bytes of each value.
struct Hasher {
  std::uint64_t h = 14695981039346656037ull;
  void Bytes(const void* data, std::size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  }
  template <class T>
  void Add(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    Bytes(&v, sizeof(v));
  }
  void Add(const std::string& s) {
    Add(s.size());
    Bytes(s.data(), s.size());
  }
};

bool HasImageEffect(const GameObject& go) {
  for (auto& c : go.components())
    if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->HasRenderImage() && b->isActiveAndEnabled()) return true;
  return false;
}

}  // namespace

std::optional<std::uint64_t> RendererImpl::WorldSignature() const {
  if (ActivityIndicator::isStarted()) return std::nullopt;  // the spinner turns
  Hasher h;
  h.Add(drawableW), h.Add(drawableH);
  h.Add(env_);
  const Material* sky = RenderSettings::skybox.get();
  h.Add(sky), h.Add(sky ? sky->version() : 0);
  for (const Camera* c : Camera::allCameras()) {
    if (HasImageEffect(*c->gameObject())) return std::nullopt;
    h.Add(c), h.Add(c->worldToCameraMatrix()), h.Add(c->fieldOfView), h.Add(c->nearClipPlane);
    h.Add(c->farClipPlane), h.Add(c->depth), h.Add(c->clearFlags), h.Add(c->backgroundColor);
    h.Add(c->cullingMask), h.Add(c->rect), h.Add(c->orthographic), h.Add(c->orthographicSize);
  }
  // A backdrop changes with the view alone: what moves in it waits for the next frame that is drawn.
  h.Add(RenderSettings::worldIsBackdrop);
  if (RenderSettings::worldIsBackdrop) return h.h;
  for (const MeshRenderer* r : MeshRenderer::All()) {
    if (!r->isActiveAndEnabled() || !r->mesh || !r->sharedMaterial) continue;
    h.Add(r), h.Add(r->mesh.get()), h.Add(r->mesh->version());
    h.Add(r->sharedMaterial.get()), h.Add(r->sharedMaterial->version()), h.Add(r->sharedMaterial->queue());
    h.Add(r->gameObject()->layer), h.Add(r->transform()->localToWorldMatrix());
  }
  for (const TerrainItem& t : terrainItems_) {
    h.Add(t.terrain), h.Add(t.mesh), h.Add(t.material), h.Add(t.material->version()), h.Add(t.model);
    h.Add(t.terrain->gameObject()->layer);
  }
  for (const TextItem& t : textItems_) {
    h.Add(t.text), h.Add(t.material), h.Add(t.material->version()), h.Add(t.model);
    h.Add(t.text->gameObject()->layer);
  }
  return h.h;
}

std::uint64_t RendererImpl::GuiSignature() const {
  Hasher h;
  for (const DrawItem& item : LastDrawRecord().items) {
    const Texture* tex = item.texture.get();
    h.Add(tex), h.Add(tex ? tex->version() : 0);
    h.Add(item.rect), h.Add(item.corners), h.Add(item.uv), h.Add(item.color), h.Add(item.textColor);
    h.Add(item.text), h.Add(item.pixelFontSize), h.Add(item.bold), h.Add(item.alignment), h.Add(item.wordWrap);
    h.Add(item.padding), h.Add(item.matrix);
  }
  return h.h;
}

}  // namespace platform
