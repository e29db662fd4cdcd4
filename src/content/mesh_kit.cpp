// Mesh operations: transforms, merging, colour, normals, variation. The
// primitives themselves are in mesh_primitives.cpp.
#include "content/mesh_kit.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>
#include <unordered_map>

namespace game {

using platform::Matrix4x4;

// ---------------------------------------------------------------- transforms

Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s) {
  Matrix4x4 m = glm::translate(Matrix4x4(1.0f), t);
  m = m * glm::mat4_cast(r);
  return glm::scale(m, s);
}

void TransformMesh(MeshData& mesh, const Matrix4x4& m) {
  glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(m)));
  for (Vector3& p : mesh.positions) p = Vector3(m * glm::vec4(p, 1.0f));
  for (Vector3& n : mesh.normals) {
    Vector3 t = normalMatrix * n;
    float len = glm::length(t);
    n = len > 1e-12f ? t / len : Vector3(0, 1, 0);
  }
  // A mirror turns clockwise into counter-clockwise: swap two corners back.
  if (glm::determinant(glm::mat3(m)) < 0) {
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
  }
}

MeshData Transformed(MeshData mesh, Vector3 t, Quaternion r, Vector3 s) {
  TransformMesh(mesh, TRS(t, r, s));
  return mesh;
}

MeshData Mirrored(MeshData mesh, int axis) {
  Vector3 s(1);
  s[axis] = -1;
  TransformMesh(mesh, TRS(Vector3(0), Quaternion(1, 0, 0, 0), s));
  return mesh;
}

Quaternion RotationFromUp(Vector3 direction) {
  float len = glm::length(direction);
  if (len < 1e-9f) return Quaternion(1, 0, 0, 0);
  Vector3 d = direction / len;
  Vector3 up(0, 1, 0);
  float c = glm::dot(up, d);
  if (c > 0.99999f) return Quaternion(1, 0, 0, 0);
  if (c < -0.99999f) return glm::angleAxis(platform::Mathf::PI, Vector3(1, 0, 0));
  Vector3 axis = glm::normalize(glm::cross(up, d));
  return glm::angleAxis(std::acos(std::clamp(c, -1.0f, 1.0f)), axis);
}

// ---------------------------------------------------------------- merging

void Append(MeshData& into, const MeshData& part) {
  const std::size_t base = into.positions.size();
  const std::size_t count = part.positions.size();
  // An array stays empty only while every piece so far lacks it.
  auto fill = [&](auto& dst, const auto& src, auto fallback) {
    if (dst.empty() && src.empty()) return;
    dst.resize(base, fallback);
    if (src.size() == count) {
      dst.insert(dst.end(), src.begin(), src.end());
    } else {
      dst.resize(base + count, fallback);
    }
  };
  fill(into.normals, part.normals, Vector3(0, 1, 0));
  fill(into.colors, part.colors, Color::white());
  fill(into.uvs, part.uvs, Vector2(0));
  into.positions.insert(into.positions.end(), part.positions.begin(), part.positions.end());
  into.indices.reserve(into.indices.size() + part.indices.size());
  for (std::uint32_t i : part.indices) into.indices.push_back(static_cast<std::uint32_t>(base) + i);
}

MeshData Merge(std::initializer_list<MeshData> parts) {
  MeshData out;
  std::size_t v = 0, i = 0;
  for (const MeshData& p : parts) {
    v += p.positions.size();
    i += p.indices.size();
  }
  out.positions.reserve(v);
  out.indices.reserve(i);
  for (const MeshData& p : parts) Append(out, p);
  return out;
}

// ---------------------------------------------------------------- colour

Color Shade(Color c, float f) {
  return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f), c.a};
}

Color Mix(Color a, Color b, float t) { return Color::Lerp(a, b, t); }

void Paint(MeshData& mesh, Color color) { mesh.colors.assign(mesh.positions.size(), color); }

void PaintGradient(MeshData& mesh, Vector3 axis, float from, float to, Color c0, Color c1) {
  mesh.colors.resize(mesh.positions.size(), c0);
  float span = to - from;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    float t = span != 0 ? (glm::dot(mesh.positions[i], axis) - from) / span : 0.0f;
    mesh.colors[i] = Color::Lerp(c0, c1, t);
  }
}

void JitterFaceColors(MeshData& mesh, ContentRng& rng, float amount) {
  if (mesh.colors.size() != mesh.positions.size()) Paint(mesh, Color::white());
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    float f = 1.0f + rng.Jitter(amount);
    float warm = rng.Jitter(amount * 0.35f);
    for (int k = 0; k < 3; ++k) {
      Color& c = mesh.colors[mesh.indices[t + k]];
      c = Shade(c, f);
      c.r = std::clamp(c.r + warm * 0.5f, 0.0f, 1.0f);
      c.b = std::clamp(c.b - warm * 0.5f, 0.0f, 1.0f);
    }
  }
}

// ---------------------------------------------------------------- normals

Vector3 FaceNormal(const MeshData& mesh, std::size_t t) {
  const Vector3& a = mesh.positions[mesh.indices[t * 3]];
  const Vector3& b = mesh.positions[mesh.indices[t * 3 + 1]];
  const Vector3& c = mesh.positions[mesh.indices[t * 3 + 2]];
  Vector3 n = glm::cross(b - a, c - a);
  float len = glm::length(n);
  return len > 1e-20f ? n / len : Vector3(0, 1, 0);
}

void FlatShade(MeshData& mesh) {
  MeshData out;
  out.name = mesh.name;
  const std::size_t n = mesh.indices.size();
  out.positions.reserve(n);
  out.normals.reserve(n);
  const bool hasColor = mesh.colors.size() == mesh.positions.size();
  const bool hasUv = mesh.uvs.size() == mesh.positions.size();
  if (hasColor) out.colors.reserve(n);
  if (hasUv) out.uvs.reserve(n);
  out.indices.reserve(n);
  for (std::size_t t = 0; t + 2 < n; t += 3) {
    Vector3 normal = FaceNormal(mesh, t / 3);
    for (int k = 0; k < 3; ++k) {
      std::uint32_t i = mesh.indices[t + k];
      out.indices.push_back(static_cast<std::uint32_t>(out.positions.size()));
      out.positions.push_back(mesh.positions[i]);
      out.normals.push_back(normal);
      if (hasColor) out.colors.push_back(mesh.colors[i]);
      if (hasUv) out.uvs.push_back(mesh.uvs[i]);
    }
  }
  mesh = std::move(out);
}

void RecomputeNormals(MeshData& mesh) {
  mesh.normals.assign(mesh.positions.size(), Vector3(0));
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
    Vector3 n = glm::cross(mesh.positions[ib] - mesh.positions[ia], mesh.positions[ic] - mesh.positions[ia]);
    mesh.normals[ia] += n;
    mesh.normals[ib] += n;
    mesh.normals[ic] += n;
  }
  for (Vector3& n : mesh.normals) {
    float len = glm::length(n);
    n = len > 1e-20f ? n / len : Vector3(0, 1, 0);
  }
}

namespace {
// Corners closer than about a tenth of a millimetre count as the same spot.
std::uint64_t SpotKey(Vector3 p) {
  auto q = [](float v) {
    return static_cast<std::uint64_t>(static_cast<std::int64_t>(std::lround(v * 8192.0f)) & 0x1FFFFF);
  };
  return q(p.x) | (q(p.y) << 21) | (q(p.z) << 42);
}
}  // namespace

void SmoothNormals(MeshData& mesh) {
  RecomputeNormals(mesh);
  std::unordered_map<std::uint64_t, Vector3> sum;
  sum.reserve(mesh.positions.size());
  // Sum the unnormalised face normals again, per spot.
  std::vector<Vector3> raw(mesh.positions.size(), Vector3(0));
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    std::uint32_t ia = mesh.indices[t], ib = mesh.indices[t + 1], ic = mesh.indices[t + 2];
    Vector3 n = glm::cross(mesh.positions[ib] - mesh.positions[ia], mesh.positions[ic] - mesh.positions[ia]);
    raw[ia] += n;
    raw[ib] += n;
    raw[ic] += n;
  }
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) sum[SpotKey(mesh.positions[i])] += raw[i];
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    Vector3 n = sum[SpotKey(mesh.positions[i])];
    float len = glm::length(n);
    mesh.normals[i] = len > 1e-20f ? n / len : Vector3(0, 1, 0);
  }
}

// ---------------------------------------------------------------- variation

void JitterVertices(MeshData& mesh, ContentRng& rng, Vector3 amount) {
  std::unordered_map<std::uint64_t, Vector3> moved;
  moved.reserve(mesh.positions.size());
  for (Vector3& p : mesh.positions) {
    auto [it, fresh] = moved.try_emplace(SpotKey(p));
    if (fresh) it->second = rng.InBox(amount);
    p += it->second;
  }
  RecomputeNormals(mesh);
}

// ---------------------------------------------------------------- queries

Bounds ComputeBounds(const MeshData& mesh) {
  Bounds b;
  if (mesh.positions.empty()) return b;
  b.min = b.max = mesh.positions[0];
  for (const Vector3& p : mesh.positions) {
    b.min = glm::min(b.min, p);
    b.max = glm::max(b.max, p);
  }
  return b;
}

}  // namespace game
