#include "platform/render/render_texture.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/gpu_garbage.h"
#include "platform/render/renderer.h"
#include "platform/render/renderer_impl.h"

namespace platform {
namespace {
// The texture is held by pointer, so the address handed out stays valid when the vector grows or
// moves its entries.
struct PoolEntry {
  std::unique_ptr<RenderTexture> texture;
  bool inUse = false;
};
// Never freed: textures may be handed back while the process ends.
std::vector<PoolEntry>& Pool() {
  static auto* pool = new std::vector<PoolEntry>();
  return *pool;
}
}  // namespace

RenderTexture::RenderTexture(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)) {}

// The names go to gpu_garbage with the context they came from, as a GL name means nothing in an
// unrelated context.
RenderTexture::~RenderTexture() {
  gpu_garbage::Release(gpu_garbage::Kind::Framebuffer, gpu.framebuffer, gpu.context);
  gpu_garbage::Release(gpu_garbage::Kind::Texture, gpu.color, gpu.context);
  gpu_garbage::Release(gpu_garbage::Kind::Renderbuffer, gpu.depth, gpu.context);
}

RenderTexture* RenderTexture::GetTemporary(int width, int height) {
  auto& pool = Pool();
  for (auto& e : pool)
    if (!e.inUse && e.texture->width() == width && e.texture->height() == height) {
      // The texture keeps its GL objects and whatever pixels its last user left, so a borrower
      // must not expect it cleared.
      e.inUse = true;
      return e.texture.get();
    }
  // Sizes no longer asked for (the window was resized) make room.
  std::erase_if(pool, [&](const PoolEntry& e) {
    // No free entry of the wanted size exists by now, so this removes every free entry; those in
    // use stay.
    return !e.inUse && (e.texture->width() != width || e.texture->height() != height);
  });
  pool.push_back({std::make_unique<RenderTexture>(width, height), true});
  return pool.back().texture.get();
}

void RenderTexture::ReleaseTemporary(RenderTexture* texture) {
  // A null or a texture from outside the pool matches no entry and changes nothing.
  for (auto& e : Pool())
    if (e.texture.get() == texture) e.inUse = false;
}

void RenderTexture::FreePoolGpu() {
  for (auto& e : Pool()) {
    Gpu& g = e.texture->gpu;
    // GL objects are deleted only if their context is current: in another one the same numbers
    // could belong to other objects. The names are forgotten either way, while the entries stay,
    // so EnsureTarget can build them again.
    if (g.context == gpu_garbage::CurrentContext()) {
      if (g.framebuffer) glDeleteFramebuffers(1, &g.framebuffer);
      if (g.color) glDeleteTextures(1, &g.color);
      if (g.depth) glDeleteRenderbuffers(1, &g.depth);
    }
    g = {};
  }
}

void Graphics::Blit(RenderTexture* source, RenderTexture* destination, Material* material, int /*pass*/) {
  if (RendererImpl* impl = Renderer::Instance().impl()) impl->Blit(source, destination, material);
}

void RendererImpl::EnsureTarget(const RenderTexture& t) {
  RenderTexture::Gpu& g = t.gpu;
  if (g.context == device.context() && g.framebuffer) return;
  // Names from another context are dropped without a delete.
  g = {};
  g.context = device.context();
  glGenTextures(1, &g.color);
  glBindTexture(GL_TEXTURE_2D, g.color);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width(), t.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Only level 0 exists, and the default minifying filter expects mipmaps, which would make the
  // texture incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &g.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, g.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, t.width(), t.height());
  glGenFramebuffers(1, &g.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, g.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g.color, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, g.depth);
  // The names are kept even when the check fails, so the error is logged once per context and not
  // at each use.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    Debug::LogError("render", "an image-effect texture of " + std::to_string(t.width()) + "x" +
                                  std::to_string(t.height()) + " cannot be drawn into");
}

void RendererImpl::BindTarget(RenderTexture* target) {
  if (!target) {
    glBindFramebuffer(GL_FRAMEBUFFER, screenFbo_);
    glViewport(viewport_[0], viewport_[1], viewport_[2], viewport_[3]);
    if (scissorOn_) {
      glEnable(GL_SCISSOR_TEST);
      glScissor(scissor_[0], scissor_[1], scissor_[2], scissor_[3]);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    return;
  }
  EnsureTarget(*target);
  glBindFramebuffer(GL_FRAMEBUFFER, target->gpu.framebuffer);
  glViewport(0, 0, target->width(), target->height());
  // A texture of the camera's size holds its rect: the same pixels are seen.
  if (scissorOn_ && target->width() == viewport_[2] && target->height() == viewport_[3]) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(scissor_[0] - viewport_[0], scissor_[1] - viewport_[1], scissor_[2], scissor_[3]);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
}

void RendererImpl::Blit(RenderTexture* source, RenderTexture* destination, Material* material) {
  if (!inCamera_) return;
  // Reading a texture while drawing into it is undefined in GL. Two nulls pass, since no texture
  // is read then.
  if (source == destination && source) {
    Debug::Log("render", "Blit from a texture into itself is skipped");
    return;
  }
  const Shader* shader = material && material->shader() ? material->shader() : Shader::Find("Hidden/Blit");
  // A shader not made for full-screen drawing is replaced by the plain copy, though the material
  // is still applied below.
  if (!shader->fullScreen()) shader = Shader::Find("Hidden/Blit");
  GlProgram* p = device.Program(*shader, true);
  if (!p) return;
  GLuint sourceTex = 0;
  if (source) {
    // This comes before BindTarget because creating a target leaves its own framebuffer bound.
    EnsureTarget(*source);
    sourceTex = source->gpu.color;
  }
  BindTarget(destination);
  device.Use(*p);
  device.ApplyMaterial(*p, material, sourceTex ? sourceTex : device.WhiteTexture());
  if (p->texelSize >= 0 && source) {
    float w = static_cast<float>(source->width()), h = static_cast<float>(source->height());
    // An 800 by 600 source gives (0.00125, 0.00167, 800, 600): the size of one texel, then the
    // size in pixels.
    glUniform4f(p->texelSize, 1.0f / w, 1.0f / h, w, h);
  }
  device.SetBlend(shader->blend());
  device.SetDepth(false, false);
  device.SetCull(false, false);
  device.DrawFullScreen();
}

}  // namespace platform
