#pragma once
// Screen-space drawing in pixels with the origin at the top-left: textured,
// tinted quads batched by texture and clip rectangle, drawn in the order they
// were added. The GUI's draw record, the screen elements and the activity
// spinner all go through here. Private to the render folder.
#include <epoxy/gl.h>

#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/texture.h"

namespace platform {

class GlDevice;

class OverlayPainter {
 public:
  ~OverlayPainter();
  void Begin(int width, int height);
  // Quads from here on are clipped to `clip` (pixels, top-left origin), or not at all.
  void SetClip(std::optional<Rect> clip);
  // Corners in order top-left, top-right, bottom-right, bottom-left. `source` is
  // the part of the picture shown, in 0..1 with the origin at its top-left.
  // An opaque quad is drawn without blending, which spares reading the pixels under it.
  void Quad(const Vector2 corners[4], const Texture* texture, Rect source, Color color, bool opaque = false);
  // The same with a colour per corner, blended across the quad.
  void Quad(const Vector2 corners[4], const Texture* texture, Rect source, const Color colors[4], bool opaque);
  void Rect(const platform::Rect& r, const Texture* texture, Color color, platform::Rect source = {0, 0, 1, 1},
            bool opaque = false);
  // A rectangle of no picture whose colour runs from `top` to `bottom`.
  void Gradient(const platform::Rect& r, Color top, Color bottom, bool opaque = false);
  // Draws everything added since Begin, then forgets it. `nearest`: the quads
  // also set the depth buffer to its nearest value, under whatever scissor is set.
  void Flush(GlDevice& device, bool nearest = false);
  void Release();
  bool empty() const { return vertices_.empty(); }

 private:
  struct Vertex {
    float x, y;
    std::uint8_t color[4];
    float u, v;
  };
  struct Batch {
    const Texture* texture;
    std::optional<platform::Rect> clip;
    bool opaque;
    bool nearest;  // each texel lands on one pixel: no filtering to work out
    std::size_t first, count;
  };
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::optional<platform::Rect> clip_;
  int width_ = 1, height_ = 1;
  GLuint vao_ = 0, vbo_ = 0, nearestSampler_ = 0;
  std::size_t capacity_ = 0;
};

}  // namespace platform
