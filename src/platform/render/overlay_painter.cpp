#include "platform/render/overlay_painter.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gl_device.h"

namespace platform {
namespace {
std::uint8_t To8(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

bool Whole(float v) { return std::abs(v - std::round(v)) < 1e-3f; }

// The quad shows its part of the picture one texel to a pixel, texels on
// pixels: filtering would give each texel as it is, so sampling the nearest
// gives the same picture for less work (most GUI art is made at the size drawn).
bool TexelsOnPixels(const Vector2 k[4], const Texture& t, platform::Rect source) {
  if (k[0].x != k[3].x || k[1].x != k[2].x || k[0].y != k[1].y || k[3].y != k[2].y) return false;
  if (!Whole(k[0].x) || !Whole(k[0].y) || !Whole(k[2].x) || !Whole(k[2].y)) return false;
  const float tw = static_cast<float>(t.width()), th = static_cast<float>(t.height());
  return std::abs((k[1].x - k[0].x) - source.width * tw) < 1e-3f &&
         std::abs((k[3].y - k[0].y) - source.height * th) < 1e-3f && Whole(source.x * tw) && Whole(source.y * th);
}
}  // namespace

OverlayPainter::~OverlayPainter() = default;

void OverlayPainter::Release() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (nearestSampler_) glDeleteSamplers(1, &nearestSampler_);
  vbo_ = vao_ = nearestSampler_ = 0;
  capacity_ = 0;
}

void OverlayPainter::Begin(int width, int height) {
  width_ = std::max(1, width);
  height_ = std::max(1, height);
  vertices_.clear();
  batches_.clear();
  // Flush leaves the clip set, so without this the last clip of one frame would cut the first
  // quads of the next.
  clip_.reset();
}

void OverlayPainter::SetClip(std::optional<platform::Rect> clip) { clip_ = clip; }

void OverlayPainter::Quad(const Vector2 corners[4], const Texture* texture, platform::Rect source, Color color,
                          bool opaque) {
  const Color colors[4] = {color, color, color, color};
  Quad(corners, texture, source, colors, opaque);
}

void OverlayPainter::Gradient(const platform::Rect& r, Color top, Color bottom, bool opaque) {
  const Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  const Color colors[4] = {top, top, bottom, bottom};
  Quad(corners, nullptr, {0, 0, 1, 1}, colors, opaque);
}

void OverlayPainter::Quad(const Vector2 corners[4], const Texture* texture, platform::Rect source,
                          const Color colors[4], bool opaque) {
  if (colors[0].a <= 0.0f && colors[1].a <= 0.0f && colors[2].a <= 0.0f && colors[3].a <= 0.0f) return;
  const bool nearest = texture && TexelsOnPixels(corners, *texture, source);
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_ ||
      batches_.back().opaque != opaque || batches_.back().nearest != nearest)
    batches_.push_back({texture, clip_, opaque, nearest, vertices_.size(), 0});
  // Textures go up with v = 0 at the bottom of the picture.
  const float u0 = source.x, u1 = source.x + source.width;
  const float v0 = 1.0f - source.y, v1 = 1.0f - (source.y + source.height);
  const float uvs[4][2] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kOrder) {
    const Color& c = colors[i];
    Vertex v{corners[i].x, corners[i].y, {To8(c.r), To8(c.g), To8(c.b), To8(c.a)}, uvs[i][0], uvs[i][1]};
    vertices_.push_back(v);
  }
  batches_.back().count += 6;
}

void OverlayPainter::Rect(const platform::Rect& r, const Texture* texture, Color color, platform::Rect source,
                          bool opaque) {
  const Vector2 corners[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
  Quad(corners, texture, source, color, opaque);
}

void OverlayPainter::Flush(GlDevice& device, bool nearest) {
  if (vertices_.empty()) return;
  // Quads of no picture take a program that samples none: on a software
  // renderer a texture lookup is much of a pixel's cost.
  const Shader* shader = Shader::Find("Hidden/GUI");
  GlProgram* program = shader ? device.Program(*shader, true) : nullptr;
  GlProgram* plain = shader ? device.Program(*shader, false) : nullptr;
  if (!plain) plain = program;
  if (!program) {
    vertices_.clear();
    batches_.clear();
    return;
  }
  if (!vao_) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, u)));
  }
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  const std::size_t bytes = vertices_.size() * sizeof(Vertex);
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices_.data());

  for (GlProgram* p : {plain, program}) {
    device.Use(*p);
    if (p->screenSize >= 0) glUniform2f(p->screenSize, static_cast<float>(width_), static_cast<float>(height_));
  }
  if (nearest) {
    glDepthRangef(0.0f, 0.0f);
    device.SetDepth(true, true, GL_ALWAYS);
  } else {
    device.SetDepth(false, false);
  }
  device.SetCull(false, false);
  glActiveTexture(GL_TEXTURE0);
  if (!nearestSampler_) {
    glGenSamplers(1, &nearestSampler_);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(nearestSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  bool scissor = false, exact = false;
  for (const Batch& b : batches_) {
    if (b.clip) {
      // Scissor boxes count from the bottom-left.
      const platform::Rect& c = *b.clip;
      int x = static_cast<int>(std::floor(c.x)), w = static_cast<int>(std::ceil(c.width));
      int h = static_cast<int>(std::ceil(c.height));
      int y = height_ - static_cast<int>(std::floor(c.y)) - h;
      glEnable(GL_SCISSOR_TEST);
      glScissor(x, y, std::max(0, w), std::max(0, h));
      scissor = true;
    } else if (scissor) {
      glDisable(GL_SCISSOR_TEST);
      scissor = false;
    }
    device.SetBlend(b.opaque ? BlendMode::Opaque : BlendMode::Alpha);
    if (b.nearest != exact) {
      exact = b.nearest;
      glBindSampler(0, exact ? nearestSampler_ : 0);
    }
    device.Use(b.texture ? *program : *plain);
    glBindTexture(GL_TEXTURE_2D, b.texture ? device.TextureName(*b.texture) : device.WhiteTexture());
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    ++device.drawCalls;
    device.triangles += static_cast<long long>(b.count / 3);
  }
  if (scissor) glDisable(GL_SCISSOR_TEST);
  if (exact) glBindSampler(0, 0);
  if (nearest) {
    glDepthRangef(0.0f, 1.0f);
    device.SetDepth(true, true, GL_LESS);
  }
  glBindVertexArray(0);
  vertices_.clear();
  batches_.clear();
}

}  // namespace platform
