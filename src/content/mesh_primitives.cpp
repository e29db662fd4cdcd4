// The primitives of the mesh kit. Most solids of revolution are one Lathe call;
// convex solids are built face by face and then turned outward from their centre,
// which is simpler to get right than working out every winding by hand.
#include <algorithm>
#include <cmath>
#include <map>

#include "content/mesh_kit.h"

namespace game {

namespace {

constexpr float kPi = platform::Mathf::PI;

void Tri(MeshData& m, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  m.indices.push_back(a);
  m.indices.push_back(b);
  m.indices.push_back(c);
}

std::uint32_t Vert(MeshData& m, Vector3 p) {
  m.positions.push_back(p);
  return static_cast<std::uint32_t>(m.positions.size() - 1);
}

// Turns every triangle whose front faces the centre of a convex solid.
void OrientOutward(MeshData& m, Vector3 center) {
  for (std::size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const Vector3& a = m.positions[m.indices[t]];
    const Vector3& b = m.positions[m.indices[t + 1]];
    const Vector3& c = m.positions[m.indices[t + 2]];
    Vector3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, (a + b + c) / 3.0f - center) < 0) std::swap(m.indices[t + 1], m.indices[t + 2]);
  }
}

// A quad of four corners in order round its edge, as its own four vertices.
void Quad(MeshData& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
  std::uint32_t ia = Vert(m, a), ib = Vert(m, b), ic = Vert(m, c), id = Vert(m, d);
  Tri(m, ia, ib, ic);
  Tri(m, ia, ic, id);
}

void Finish(MeshData& m, Color color) {
  Paint(m, color);
  RecomputeNormals(m);
}

float SignedArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (std::size_t i = 0, n = p.size(); i < n; ++i) {
    const Vector2& u = p[i];
    const Vector2& v = p[(i + 1) % n];
    a += u.x * v.y - v.x * u.y;
  }
  return a * 0.5f;
}

bool InsideTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  auto cross = [](Vector2 o, Vector2 u, Vector2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
  float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// Ear clipping of a counter-clockwise outline; returns index triples, each counter-clockwise.
std::vector<int> Triangulate(const std::vector<Vector2>& p) {
  std::vector<int> out;
  std::vector<int> ring(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) ring[i] = static_cast<int>(i);
  int guard = static_cast<int>(p.size() * p.size()) + 8;
  while (ring.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      int ia = ring[(i + ring.size() - 1) % ring.size()], ib = ring[i], ic = ring[(i + 1) % ring.size()];
      Vector2 a = p[ia], b = p[ib], c = p[ic];
      float turn = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
      if (turn <= 1e-12f) continue;  // reflex or flat corner: not an ear
      bool blocked = false;
      for (int j : ring) {
        if (j == ia || j == ib || j == ic) continue;
        if (InsideTriangle(p[j], a, b, c)) {
          blocked = true;
          break;
        }
      }
      if (blocked) continue;
      out.insert(out.end(), {ia, ib, ic});
      ring.erase(ring.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // a bad outline: give up on the rest rather than loop
  }
  if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

}  // namespace

// ---------------------------------------------------------------- boxes

MeshData Box(Vector3 size, Color color) {
  MeshData m;
  Vector3 h = size * 0.5f;
  const Vector3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
  for (int a = 0; a < 3; ++a) {
    for (float s : {-1.0f, 1.0f}) {
      Vector3 n = axes[a] * s;
      Vector3 v = axes[(a + 1) % 3], u = axes[(a + 2) % 3];
      Vector3 c = n * h[a];
      Vector3 hu = u * h[(a + 2) % 3], hv = v * h[(a + 1) % 3];
      Quad(m, c - hu - hv, c - hu + hv, c + hu + hv, c + hu - hv);
    }
  }
  OrientOutward(m, Vector3(0));
  Finish(m, color);
  return m;
}

MeshData RoundedBox(Vector3 size, float bevel, Color color) {
  Vector3 h = size * 0.5f;
  float c = std::clamp(bevel, 0.0f, std::min({h.x, h.y, h.z}) * 0.95f);
  if (c <= 0) return Box(size, color);
  MeshData m;
  Vector3 in = h - Vector3(c);
  // The six flat faces, inset by the bevel.
  for (int a = 0; a < 3; ++a) {
    int b = (a + 1) % 3, t = (a + 2) % 3;
    for (float s : {-1.0f, 1.0f}) {
      auto P = [&](float sb, float st) {
        Vector3 p;
        p[a] = s * h[a];
        p[b] = sb * in[b];
        p[t] = st * in[t];
        return p;
      };
      Quad(m, P(-1, -1), P(1, -1), P(1, 1), P(-1, 1));
    }
  }
  // The twelve bevelled edges.
  for (int a = 0; a < 3; ++a) {
    int b = (a + 1) % 3, t = (a + 2) % 3;
    for (float sa : {-1.0f, 1.0f}) {
      for (float sb : {-1.0f, 1.0f}) {
        auto P = [&](bool onA, float st) {
          Vector3 p;
          p[a] = sa * (onA ? h[a] : in[a]);
          p[b] = sb * (onA ? in[b] : h[b]);
          p[t] = st * in[t];
          return p;
        };
        Quad(m, P(true, -1), P(true, 1), P(false, 1), P(false, -1));
      }
    }
  }
  // The eight cut corners.
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      for (float sz : {-1.0f, 1.0f}) {
        std::uint32_t i0 = Vert(m, {sx * h.x, sy * in.y, sz * in.z});
        std::uint32_t i1 = Vert(m, {sx * in.x, sy * h.y, sz * in.z});
        std::uint32_t i2 = Vert(m, {sx * in.x, sy * in.y, sz * h.z});
        Tri(m, i0, i1, i2);
      }
    }
  }
  OrientOutward(m, Vector3(0));
  Finish(m, color);
  return m;
}

// ---------------------------------------------------------------- solids of revolution

MeshData Lathe(const std::vector<Vector2>& profile, int sides, Color color, bool sharp, float startDeg, float endDeg) {
  MeshData m;
  if (profile.size() < 2 || sides < 3) return m;
  std::vector<Vector2> rows;
  rows.reserve(profile.size() * 2);
  for (std::size_t i = 0; i < profile.size(); ++i) {
    rows.push_back(profile[i]);
    if (sharp && i > 0 && i + 1 < profile.size()) rows.push_back(profile[i]);
  }
  const bool full = std::abs(endDeg - startDeg) >= 359.999f;
  const int columns = full ? sides : sides + 1;
  const float start = startDeg * kPi / 180.0f, sweep = (endDeg - startDeg) * kPi / 180.0f;
  for (const Vector2& r : rows) {
    for (int j = 0; j < columns; ++j) {
      float th = start + sweep * static_cast<float>(j) / static_cast<float>(sides);
      m.positions.push_back({r.x * std::cos(th), r.y, r.x * std::sin(th)});
    }
  }
  auto at = [&](std::size_t row, int col) {
    return static_cast<std::uint32_t>(row * columns + (full ? col % sides : col));
  };
  auto area = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    return glm::length(glm::cross(m.positions[b] - m.positions[a], m.positions[c] - m.positions[a]));
  };
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
    for (int j = 0; j < sides; ++j) {
      std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      // Rows that meet on the axis, or doubled rows at a sharp corner, give slivers: skip them.
      if (area(a, b, c) > 1e-10f) Tri(m, a, b, c);
      if (area(a, c, d) > 1e-10f) Tri(m, a, c, d);
    }
  }
  Finish(m, color);
  return m;
}

MeshData Cylinder(float radius, float height, int sides, Color color, bool caps) {
  if (caps) return Lathe({{0, 0}, {radius, 0}, {radius, height}, {0, height}}, sides, color);
  return Lathe({{radius, 0}, {radius, height}}, sides, color);
}

MeshData Cone(float radius, float height, int sides, Color color, bool base) {
  if (base) return Lathe({{0, 0}, {radius, 0}, {0, height}}, sides, color);
  return Lathe({{radius, 0}, {0, height}}, sides, color);
}

MeshData Sphere(float radius, int sides, int rings, Color color) {
  rings = std::max(rings, 2);
  std::vector<Vector2> p;
  for (int i = 0; i <= rings; ++i) {
    float phi = -kPi / 2 + kPi * static_cast<float>(i) / static_cast<float>(rings);
    p.push_back({radius * std::cos(phi), radius * std::sin(phi)});
  }
  p.front().x = 0;
  p.back().x = 0;
  return Lathe(p, sides, color, false);
}

MeshData Ellipsoid(Vector3 radii, int sides, int rings, Color color) {
  MeshData m = Sphere(1.0f, sides, rings, color);
  TransformMesh(m, TRS(Vector3(0), Quaternion(1, 0, 0, 0), radii));
  RecomputeNormals(m);
  return m;
}

MeshData Icosphere(float radius, int subdivisions, Color color) {
  MeshData m;
  const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
  const Vector3 base[12] = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                            {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
  for (const Vector3& v : base) m.positions.push_back(glm::normalize(v));
  std::vector<std::uint32_t> faces = {0, 11, 5,  0, 5,  1, 0, 1, 7, 0, 7,  10, 0, 10, 11, 1, 5, 9, 5, 11,
                                      4, 11, 10, 2, 10, 7, 6, 7, 1, 8, 3,  9,  4, 3,  4,  2, 3, 2, 6, 3,
                                      6, 8,  3,  8, 9,  4, 9, 5, 2, 4, 11, 6,  2, 10, 8,  6, 7, 9, 8, 1};
  for (int s = 0; s < subdivisions; ++s) {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> mid;
    auto middle = [&](std::uint32_t a, std::uint32_t b) {
      auto key = std::minmax(a, b);
      auto it = mid.find(key);
      if (it != mid.end()) return it->second;
      std::uint32_t i = Vert(m, glm::normalize(m.positions[a] + m.positions[b]));
      mid.emplace(key, i);
      return i;
    };
    std::vector<std::uint32_t> next;
    next.reserve(faces.size() * 4);
    for (std::size_t f = 0; f + 2 < faces.size(); f += 3) {
      std::uint32_t a = faces[f], b = faces[f + 1], c = faces[f + 2];
      std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
      next.insert(next.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
    }
    faces.swap(next);
  }
  m.indices = faces;
  for (Vector3& p : m.positions) p *= radius;
  OrientOutward(m, Vector3(0));
  Finish(m, color);
  return m;
}

MeshData Tube(Vector3 a, Vector3 b, float radiusA, float radiusB, int sides, Color color, bool caps) {
  float len = glm::length(b - a);
  MeshData m = caps ? Lathe({{0, 0}, {radiusA, 0}, {radiusB, len}, {0, len}}, sides, color)
                    : Lathe({{radiusA, 0}, {radiusB, len}}, sides, color);
  TransformMesh(m, TRS(a, RotationFromUp(b - a)));
  return m;
}

MeshData Capsule(Vector3 a, Vector3 b, float radius, int sides, Color color) {
  float len = glm::length(b - a);
  const int half = std::max(2, sides / 4);
  std::vector<Vector2> p;
  for (int i = 0; i <= half; ++i) {
    float phi = -kPi / 2 + (kPi / 2) * static_cast<float>(i) / static_cast<float>(half);
    p.push_back({radius * std::cos(phi), radius * std::sin(phi)});
  }
  for (int i = 0; i <= half; ++i) {
    float phi = (kPi / 2) * static_cast<float>(i) / static_cast<float>(half);
    p.push_back({radius * std::cos(phi), len + radius * std::sin(phi)});
  }
  p.front().x = 0;
  p.back().x = 0;
  MeshData m = Lathe(p, sides, color, false);
  TransformMesh(m, TRS(a, RotationFromUp(b - a)));
  return m;
}

MeshData TorusSegment(float major, float minor, float startDeg, float endDeg, int majorSides, int minorSides,
                      Color color) {
  std::vector<Vector2> p;
  minorSides = std::max(minorSides, 3);
  for (int i = 0; i <= minorSides; ++i) {
    float phi = -kPi / 2 + 2 * kPi * static_cast<float>(i) / static_cast<float>(minorSides);
    p.push_back({major + minor * std::cos(phi), minor * std::sin(phi)});
  }
  return Lathe(p, majorSides, color, false, startDeg, endDeg);
}

// ---------------------------------------------------------------- extrusion and flats

MeshData Extrude(const std::vector<Vector2>& outline, float depth, Color color) {
  MeshData m;
  if (outline.size() < 3) return m;
  std::vector<Vector2> p = outline;
  if (SignedArea(p) < 0) std::reverse(p.begin(), p.end());
  const float z0 = -depth * 0.5f, z1 = depth * 0.5f;
  std::vector<int> tris = Triangulate(p);
  // Back cap (facing +Z) keeps the counter-clockwise order; the front cap (facing -Z) reverses it.
  std::uint32_t back = static_cast<std::uint32_t>(m.positions.size());
  for (const Vector2& v : p) Vert(m, {v.x, v.y, z1});
  std::uint32_t front = static_cast<std::uint32_t>(m.positions.size());
  for (const Vector2& v : p) Vert(m, {v.x, v.y, z0});
  for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
    Tri(m, back + tris[i], back + tris[i + 1], back + tris[i + 2]);
    Tri(m, front + tris[i], front + tris[i + 2], front + tris[i + 1]);
  }
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vector2& u = p[i];
    const Vector2& v = p[(i + 1) % p.size()];
    Quad(m, {u.x, u.y, z0}, {v.x, v.y, z0}, {v.x, v.y, z1}, {u.x, u.y, z1});
  }
  Finish(m, color);
  return m;
}

MeshData Blade(Vector3 base, Vector3 tip, Vector3 side, float width, Color color) {
  MeshData m;
  Vector3 s = glm::normalize(side) * (width * 0.5f);
  Vector3 a = base - s, b = base + s;
  std::uint32_t i0 = Vert(m, a), i1 = Vert(m, tip), i2 = Vert(m, b);
  Tri(m, i0, i1, i2);
  std::uint32_t j0 = Vert(m, a), j1 = Vert(m, tip), j2 = Vert(m, b);
  Tri(m, j0, j2, j1);
  Finish(m, color);
  return m;
}

MeshData Card(Vector3 center, Vector3 u, Vector3 v, Color color) {
  MeshData m;
  Vector3 a = center - u - v, b = center - u + v, c = center + u + v, d = center + u - v;
  Quad(m, a, b, c, d);
  Quad(m, a, d, c, b);
  Finish(m, color);
  return m;
}

}  // namespace game
