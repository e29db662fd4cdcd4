#pragma once
// An image the renderer draws into: a camera's picture handed to its image
// effects, or a temporary between effects. Blit draws one into another (or, with
// a null destination, onto the screen) through a material.
#include <cstdint>

#include "platform/render/material.h"

namespace platform {

class RenderTexture {
 public:
  RenderTexture(int width, int height);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }

  // A texture of this size from the renderer's pool; give it back with ReleaseTemporary.
  static RenderTexture* GetTemporary(int width, int height);
  static void ReleaseTemporary(RenderTexture* texture);

  // Renderer side: framebuffer, colour texture and depth buffer, made on first use.
  struct Gpu {
    std::uint32_t framebuffer = 0, color = 0, depth = 0;
    std::uint32_t context = 0;
  };
  mutable Gpu gpu;
  // Deletes the GL side of every pooled texture (the context is going away).
  static void FreePoolGpu();

 private:
  int width_, height_;
};

class Graphics {
 public:
  // Draws `source` into `destination` (the screen, inside the current camera's
  // rect, when null) through `material`'s shader with the source as "_MainTex";
  // a plain copy without a material. Only does anything while the renderer is
  // drawing a camera (that is, inside OnRenderImage).
  static void Blit(RenderTexture* source, RenderTexture* destination, Material* material = nullptr, int pass = -1);
  static void Blit(RenderTexture* source, RenderTexture* destination, const MaterialPtr& material, int pass = -1) {
    Blit(source, destination, material.get(), pass);
  }
};

}  // namespace platform
