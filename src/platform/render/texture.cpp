/*
 * Holds an image as four bytes per pixel in CPU memory and converts to and from float colours on
 * access. Copies take the pixels and settings but not the GPU handle, which the destructor passes
 * to gpu_garbage.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <cmath>

#include "platform/render/gpu_garbage.h"

namespace platform {

// Negative sizes become 0, giving an empty buffer. pixels_ is sized from width_ and height_, so
// both must be declared before it.
Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)), width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Texture::Texture(const Texture& o)
    : repeat(o.repeat), smooth(o.smooth), name_(o.name_), width_(o.width_), height_(o.height_), pixels_(o.pixels_),
      version_(o.version_) {}

Texture& Texture::operator=(const Texture& o) {
  if (this == &o) return *this;
  repeat = o.repeat;
  smooth = o.smooth;
  name_ = o.name_;
  width_ = o.width_;
  height_ = o.height_;
  pixels_ = o.pixels_;
  ++version_;  // the uploaded copy (if any) no longer shows these pixels
  return *this;
}

Texture::~Texture() { gpu_garbage::Release(gpu_garbage::Kind::Texture, gpuHandle, gpuContext); }

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  // Rows are stored one after another: at width 4, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 =
  // 36.
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  // Clamping first keeps the result within a byte; 0.5 becomes 127.5 and rounds to 128.
  auto to8 = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  p[0] = to8(c.r);
  p[1] = to8(c.g);
  p[2] = to8(c.b);
  p[3] = to8(c.a);
}

}  // namespace platform
