#include "platform/core/texture.h"

#include <algorithm>
#include <cmath>

namespace platform {

Texture::Texture(std::string name, int width, int height)
    : name_(std::move(name)),
      width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0) {}

Texture::Texture(const Texture& o)
    : repeat(o.repeat),
      smooth(o.smooth),
      name_(o.name_),
      width_(o.width_),
      height_(o.height_),
      pixels_(o.pixels()),
      version_(o.version_) {}

Texture& Texture::operator=(const Texture& o) {
  if (this == &o) return *this;
  repeat = o.repeat;
  smooth = o.smooth;
  name_ = o.name_;
  width_ = o.width_;
  height_ = o.height_;
  pixels_ = o.pixels();
  paint_ = nullptr;
  ++version_;  // the uploaded copy (if any) no longer shows these pixels
  return *this;
}

namespace {
Texture::ReleaseUpload g_releaseUpload = nullptr;
}  // namespace

void Texture::SetReleaseUpload(ReleaseUpload release) { g_releaseUpload = release; }

Texture::~Texture() {
  if (g_releaseUpload) g_releaseUpload(gpuHandle, gpuContext);
}

namespace {
// Never freed: pictures may still be dropped while the process ends.
std::vector<std::weak_ptr<Texture>>& Waiting() {
  static auto* waiting = new std::vector<std::weak_ptr<Texture>>();
  return *waiting;
}

// Only the renderer takes pictures off the list, so without one (headless
// runs, tests) every picture made deferred stayed on it for good, and each
// weak pointer kept its picture's block allocated: a result board per screen
// per mission, for as long as the process played. Entries of pictures that are
// gone or painted are swept whenever the list has doubled since the last sweep.
void SweepWaiting() {
  static std::size_t keptAtLastSweep = 0;
  auto& waiting = Waiting();
  if (waiting.size() < 2 * keptAtLastSweep + 16) return;
  std::erase_if(waiting, [](const std::weak_ptr<Texture>& w) {
    const std::shared_ptr<Texture> t = w.lock();
    return !t || t->painted();
  });
  keptAtLastSweep = waiting.size();
}
}  // namespace

std::shared_ptr<Texture> Texture::Deferred(std::string name, int width, int height,
                                           std::function<void(Texture&)> paint) {
  if (!paint) return std::make_shared<Texture>(std::move(name), width, height);
  // The pixels are made when it is painted: a full-screen picture is megabytes
  // of zeroed pages, a cost start-up would otherwise pay for screens not shown yet.
  auto t = std::make_shared<Texture>(std::move(name), 0, 0);
  t->width_ = std::max(0, width);
  t->height_ = std::max(0, height);
  t->paint_ = std::move(paint);
  SweepWaiting();
  Waiting().push_back(t);
  return t;
}

void Texture::PaintNow() const {
  auto paint = std::move(paint_);
  paint_ = nullptr;  // the painter may read and write the pixels it makes
  auto* self = const_cast<Texture*>(this);
  self->pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4, 0);
  paint(*self);
  self->MarkChanged();
}

std::size_t Texture::WaitingCount() { return Waiting().size(); }

bool Texture::PaintOneWaiting() {
  auto& waiting = Waiting();
  while (!waiting.empty()) {
    std::shared_ptr<Texture> t = waiting.back().lock();
    waiting.pop_back();
    if (t && !t->painted()) {
      t->PaintNow();
      return true;
    }
  }
  return false;
}

Color Texture::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
  EnsurePainted();
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  EnsurePainted();
  std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  // Rounds half up as lround does for these non-negative values, without its cost
  // (UI art sets every pixel of its pictures through here).
  auto to8 = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  p[0] = to8(c.r);
  p[1] = to8(c.g);
  p[2] = to8(c.b);
  p[3] = to8(c.a);
}

}  // namespace platform
