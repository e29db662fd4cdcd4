#include "content/preview_raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

namespace testkit {

using platform::Color;
using platform::Vector3;

PreviewImage::PreviewImage(int width, int height, Color bg)
    : w_(width),
      h_(height),
      rgb_(static_cast<std::size_t>(width) * height * 3),
      depth_(static_cast<std::size_t>(width) * height),
      back_(static_cast<std::size_t>(width) * height, 0) {
  Fill(0, 0, width, height, bg);
}

void PreviewImage::Fill(int x, int y, int w, int h, Color c) {
  for (int j = std::max(0, y); j < std::min(h_, y + h); ++j) {
    for (int i = std::max(0, x); i < std::min(w_, x + w); ++i) {
      std::size_t o = (static_cast<std::size_t>(j) * w_ + i) * 3;
      rgb_[o] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255);
      rgb_[o + 1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255);
      rgb_[o + 2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255);
      depth_[static_cast<std::size_t>(j) * w_ + i] = std::numeric_limits<float>::infinity();
      back_[static_cast<std::size_t>(j) * w_ + i] = 0;
    }
  }
}

void PreviewImage::Draw(const platform::MeshData& mesh, Vector3 eye, Vector3 target, int cx, int cy, int cw, int ch,
                        float fov) {
  Vector3 f = glm::normalize(target - eye);
  Vector3 r = glm::normalize(glm::cross(Vector3(0, 1, 0), f));
  Vector3 u = glm::cross(f, r);
  float focal = 0.5f * static_cast<float>(ch) / std::tan(fov * 0.5f * platform::Mathf::Deg2Rad);
  const Vector3 light = glm::normalize(Vector3(-0.4f, -0.8f, 0.45f));
  auto project = [&](Vector3 p, float& sx, float& sy, float& z) {
    Vector3 d = p - eye;
    z = glm::dot(d, f);
    sx = static_cast<float>(cx) + static_cast<float>(cw) * 0.5f + glm::dot(d, r) / z * focal;
    sy = static_cast<float>(cy) + static_cast<float>(ch) * 0.5f - glm::dot(d, u) / z * focal;
  };
  const float kNear = 0.02f;
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
    Vector3 a = mesh.positions[ia], b = mesh.positions[ib], c = mesh.positions[ic];
    Vector3 n = glm::cross(b - a, c - a);
    float len = glm::length(n);
    if (len < 1e-12f) continue;
    n /= len;
    // Clip against the near plane: keep the part of the triangle in front of the eye.
    Vector3 in[3] = {a, b, c};
    Vector3 poly[4];
    int count = 0;
    for (int e = 0; e < 3; ++e) {
      Vector3 p0 = in[e], p1 = in[(e + 1) % 3];
      float d0 = glm::dot(p0 - eye, f) - kNear, d1 = glm::dot(p1 - eye, f) - kNear;
      if (d0 >= 0) poly[count++] = p0;
      if ((d0 >= 0) != (d1 >= 0)) poly[count++] = p0 + (p1 - p0) * (d0 / (d0 - d1));
    }
    if (count < 3) continue;
    for (int fan = 1; fan + 1 < count; ++fan) {
      Vector3 pa = poly[0], pb = poly[fan], pc = poly[fan + 1];
      float x[3], y[3], z[3];
      project(pa, x[0], y[0], z[0]);
      project(pb, x[1], y[1], z[1]);
      project(pc, x[2], y[2], z[2]);
      Color col = Color::white();
      if (mesh.colors.size() == mesh.positions.size()) {
        const Color& c0 = mesh.colors[ia];
        const Color& c1 = mesh.colors[ib];
        const Color& c2 = mesh.colors[ic];
        col = Color((c0.r + c1.r + c2.r) / 3, (c0.g + c1.g + c2.g) / 3, (c0.b + c1.b + c2.b) / 3,
                    (c0.a + c1.a + c2.a) / 3);
      }
      bool back = glm::dot(n, eye - a) < 0;
      float lit = 0.4f + 0.6f * std::max(0.0f, glm::dot(n, -light));
      Color shaded = back ? Color(1, 0, 1) : Color(col.r * lit, col.g * lit, col.b * lit);
      float alpha = col.a;
      int x0 = std::max(cx, static_cast<int>(std::floor(std::min({x[0], x[1], x[2]}))));
      int x1 = std::min(cx + cw - 1, static_cast<int>(std::ceil(std::max({x[0], x[1], x[2]}))));
      int y0 = std::max(cy, static_cast<int>(std::floor(std::min({y[0], y[1], y[2]}))));
      int y1 = std::min(cy + ch - 1, static_cast<int>(std::ceil(std::max({y[0], y[1], y[2]}))));
      x0 = std::max(x0, 0);
      y0 = std::max(y0, 0);
      x1 = std::min(x1, w_ - 1);
      y1 = std::min(y1, h_ - 1);
      float area = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
      if (std::abs(area) < 1e-9f) continue;
      for (int py = y0; py <= y1; ++py) {
        for (int px = x0; px <= x1; ++px) {
          float qx = static_cast<float>(px) + 0.5f, qy = static_cast<float>(py) + 0.5f;
          float w0 = ((x[1] - qx) * (y[2] - qy) - (x[2] - qx) * (y[1] - qy)) / area;
          float w1 = ((x[2] - qx) * (y[0] - qy) - (x[0] - qx) * (y[2] - qy)) / area;
          float w2 = 1 - w0 - w1;
          if (w0 < 0 || w1 < 0 || w2 < 0) continue;
          float depth = w0 * z[0] + w1 * z[1] + w2 * z[2];
          std::size_t k = static_cast<std::size_t>(py) * w_ + px;
          // Double-sided cards put two faces at one depth: let the one facing the eye win.
          const float tie = 1e-4f * depth;
          if (depth > depth_[k] + tie || (depth > depth_[k] - tie && (back || !back_[k]))) continue;
          std::size_t o = k * 3;
          auto blend = [&](std::uint8_t dst, float src) {
            float v = alpha * std::clamp(src, 0.0f, 1.0f) * 255 + (1 - alpha) * dst;
            return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 255.0f));
          };
          if (alpha > 0.9f) depth_[k] = depth;
          rgb_[o] = blend(rgb_[o], shaded.r);
          rgb_[o + 1] = blend(rgb_[o + 1], shaded.g);
          rgb_[o + 2] = blend(rgb_[o + 2], shaded.b);
          if (alpha > 0.9f) back_[k] = back ? 1 : 0;  // see-through parts show their far side by design
        }
      }
    }
  }
}

int PreviewImage::BackFacePixels() const {
  int n = 0;
  for (std::uint8_t b : back_) n += b;
  return n;
}

namespace {

std::uint32_t Crc(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFFu) {
  static std::array<std::uint32_t, 256> table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return crc;
}

void Be32(std::vector<std::uint8_t>& v, std::uint32_t x) {
  v.push_back(static_cast<std::uint8_t>(x >> 24));
  v.push_back(static_cast<std::uint8_t>(x >> 16));
  v.push_back(static_cast<std::uint8_t>(x >> 8));
  v.push_back(static_cast<std::uint8_t>(x));
}

void Chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
  Be32(out, static_cast<std::uint32_t>(data.size()));
  std::vector<std::uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  Be32(out, Crc(body.data(), body.size()) ^ 0xFFFFFFFFu);
}

}  // namespace

bool PreviewImage::WritePng(const std::string& path) const {
  std::vector<std::uint8_t> raw;
  raw.reserve(static_cast<std::size_t>(h_) * (w_ * 3 + 1));
  for (int y = 0; y < h_; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgb_.begin() + static_cast<long>(y) * w_ * 3,
               rgb_.begin() + static_cast<long>(y + 1) * w_ * 3);
  }
  // zlib stream of stored (uncompressed) blocks.
  std::vector<std::uint8_t> z = {0x78, 0x01};
  for (std::size_t at = 0; at < raw.size();) {
    std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
    z.push_back(at + n == raw.size() ? 1 : 0);
    z.push_back(static_cast<std::uint8_t>(n));
    z.push_back(static_cast<std::uint8_t>(n >> 8));
    z.push_back(static_cast<std::uint8_t>(~n));
    z.push_back(static_cast<std::uint8_t>((~n) >> 8));
    z.insert(z.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
    at += n;
  }
  std::uint32_t s1 = 1, s2 = 0;
  for (std::uint8_t b : raw) {
    s1 = (s1 + b) % 65521;
    s2 = (s2 + s1) % 65521;
  }
  Be32(z, (s2 << 16) | s1);
  std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<std::uint8_t> ihdr;
  Be32(ihdr, static_cast<std::uint32_t>(w_));
  Be32(ihdr, static_cast<std::uint32_t>(h_));
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  Chunk(png, "IHDR", ihdr);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", {});
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), f) == png.size();
  std::fclose(f);
  return ok;
}

}  // namespace testkit
