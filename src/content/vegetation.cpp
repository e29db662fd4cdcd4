#include "content/vegetation.h"

#include <algorithm>
#include <cmath>

#include "content/content_rng.h"
#include "content/mesh_kit.h"
#include "content/rig.h"

namespace game {

using platform::Color;
using platform::Quaternion;
using platform::Vector3;

namespace {

constexpr float kPi = platform::Mathf::PI;

const Color kBark(0.36f, 0.25f, 0.16f);
const Color kPine(0.16f, 0.32f, 0.17f);
const Color kLeaf(0.28f, 0.46f, 0.18f);

Color Vary(Color c, ContentRng& rng, float amount) {
  return Color(std::clamp(c.r * (1 + rng.Jitter(amount)), 0.0f, 1.0f),
               std::clamp(c.g * (1 + rng.Jitter(amount)), 0.0f, 1.0f),
               std::clamp(c.b * (1 + rng.Jitter(amount)), 0.0f, 1.0f), c.a);
}

void Finish(MeshData& m, ContentRng& rng, float jitter) {
  FlatShade(m);
  JitterFaceColors(m, rng, jitter);
}

MeshData Conifer(ContentRng& rng, bool snow, bool far) {
  const float height = rng.Range(8.0f, 12.5f), width = height * rng.Range(0.2f, 0.26f);
  MeshData m = Tube({0, -0.3f, 0}, {0, height * 0.3f, 0}, 0.2f * width / 2.2f + 0.08f, 0.12f, 6, kBark);
  const int tiers = far ? 3 : 4;
  Color needles = Vary(kPine, rng, 0.12f);
  for (int i = 0; i < tiers; ++i) {
    float t = static_cast<float>(i) / tiers;
    float base = height * (0.18f + 0.2f * static_cast<float>(i));
    float r = width * (1.0f - 0.2f * static_cast<float>(i)) * rng.Range(0.9f, 1.1f);
    float h = height * (i == tiers - 1 ? 0.42f : 0.34f);
    MeshData cone = Cone(r, h, far ? 5 : 7, Shade(needles, 0.9f + 0.15f * t), i == 0);
    ContentRng local(rng.Next());
    JitterVertices(cone, local, Vector3(r * 0.12f, h * 0.05f, r * 0.12f));
    TransformMesh(cone, TRS({rng.Jitter(0.1f), base, rng.Jitter(0.1f)}, Rot(rng.Jitter(3), rng.Range(0, 360))));
    Append(m, cone);
  }
  Finish(m, rng, 0.08f);
  if (snow) {
    // Snow lies on the faces that look up.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
      Vector3 n = m.normals[m.indices[i]];
      if (n.y > 0.35f && m.positions[m.indices[i]].y > height * 0.15f) {
        for (int k = 0; k < 3; ++k) m.colors[m.indices[i + k]] = Shade(Color(0.92f, 0.94f, 0.98f), 0.95f + 0.05f * n.y);
      }
    }
  }
  return m;
}

MeshData Broadleaf(ContentRng& rng, bool far) {
  const float height = rng.Range(6.5f, 9.0f);
  MeshData m = Tube({0, -0.3f, 0}, {0, height * 0.55f, 0}, 0.32f, 0.2f, 7, kBark);
  Color leaf = Vary(kLeaf, rng, 0.15f);
  const int blobs = 3;
  for (int i = 0; i < blobs; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / blobs + rng.Jitter(0.5f);
    float out = i == 0 ? 0.0f : rng.Range(1.0f, 1.8f);
    Vector3 c{std::cos(a) * out, height * (i == 0 ? 0.82f : rng.Range(0.58f, 0.72f)), std::sin(a) * out};
    if (i > 0) Append(m, Tube({0, height * 0.45f, 0}, c, 0.14f, 0.07f, 5, kBark));
    float r = i == 0 ? rng.Range(2.0f, 2.5f) : rng.Range(1.4f, 2.0f);
    MeshData blob = Icosphere(r, far ? 0 : 1, Shade(leaf, rng.Range(0.85f, 1.15f)));
    ContentRng local(rng.Next());
    JitterVertices(blob, local, Vector3(r * (far ? 0.1f : 0.18f)));
    TransformMesh(blob, TRS(c, Quaternion(1, 0, 0, 0), {1, 0.8f, 1}));
    Append(m, blob);
  }
  Finish(m, rng, 0.1f);
  return m;
}

MeshData Bush(ContentRng& rng, bool far) {
  MeshData m;
  Color leaf = Vary(Shade(kLeaf, 0.85f), rng, 0.15f);
  int blobs = rng.Int(2, 3);
  for (int i = 0; i < blobs; ++i) {
    float r = rng.Range(0.5f, 0.85f);
    MeshData blob = Icosphere(r, far ? 0 : 1, Shade(leaf, rng.Range(0.85f, 1.15f)));
    ContentRng local(rng.Next());
    JitterVertices(blob, local, Vector3(r * 0.2f));
    TransformMesh(blob, TRS({rng.Jitter(0.6f), r * 0.6f, rng.Jitter(0.6f)}, Quaternion(1, 0, 0, 0), {1, 0.75f, 1}));
    Append(m, blob);
  }
  Finish(m, rng, 0.12f);
  return m;
}

MeshData Tuft(ContentRng& rng, Color base, float height, int blades) {
  MeshData m;
  for (int i = 0; i < blades; ++i) {
    float a = rng.Range(0, 2 * kPi);
    Vector3 foot{std::cos(a) * 0.08f, 0, std::sin(a) * 0.08f};
    Vector3 tip = foot + Vector3(std::cos(a) * 0.18f + rng.Jitter(0.08f), height * rng.Range(0.6f, 1.0f),
                                 std::sin(a) * 0.18f + rng.Jitter(0.08f));
    Color c = Shade(base, rng.Range(0.8f, 1.2f));
    Append(m, Blade(foot, tip, {-std::sin(a), 0, std::cos(a)}, height * 0.12f, c));
  }
  // Paler tips: the light catches them.
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    if (m.positions[i].y > height * 0.5f) m.colors[i] = Shade(m.colors[i], 1.25f);
  }
  return m;
}

// A drooping leaf strip: from `base` along `dir`, curving down, as double-sided cards.
void Frond(MeshData& m, Vector3 base, Vector3 dir, float length, float width, float droop, int segments, Color c) {
  Vector3 side = glm::normalize(glm::cross(Vector3(0, 1, 0), dir));
  Vector3 p = base;
  Vector3 d = glm::normalize(dir);
  for (int i = 0; i < segments; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(segments);
    Vector3 next = p + d * (length / static_cast<float>(segments));
    float w = width * std::sin(kPi * (t + 0.5f / static_cast<float>(segments)));
    Vector3 mid = (p + next) * 0.5f;
    Append(m, Card(mid, side * w, (next - p) * 0.5f, Shade(c, 0.9f + 0.2f * t)));
    p = next;
    d = glm::normalize(d + Vector3(0, -droop, 0));
  }
}

MeshData Palm(ContentRng& rng, bool far) {
  const float height = rng.Range(7.0f, 10.0f);
  MeshData m;
  // A trunk leaning and curving, ringed light and dark.
  Vector3 lean{rng.Jitter(1.0f), 0, rng.Jitter(1.0f)};
  Vector3 prev{0, -0.3f, 0};
  const int segs = far ? 3 : 4;
  for (int i = 1; i <= segs; ++i) {
    float t = static_cast<float>(i) / segs;
    Vector3 p = Vector3(0, height * t, 0) + lean * (t * t);
    Append(m, Tube(prev, p, 0.32f - 0.12f * t, 0.3f - 0.12f * t, far ? 4 : 5,
                   Shade(Color(0.5f, 0.4f, 0.28f), i % 2 ? 1.0f : 0.85f), i == segs));
    prev = p;
  }
  Color frond = Vary(Color(0.25f, 0.5f, 0.16f), rng, 0.12f);
  int fronds = far ? 5 : 6;
  for (int i = 0; i < fronds; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(fronds) + rng.Jitter(0.2f);
    Vector3 dir{std::cos(a), rng.Range(0.25f, 0.5f), std::sin(a)};
    Frond(m, prev, dir, rng.Range(4.2f, 5.4f), 0.75f, far ? 0.5f : 0.42f, far ? 2 : 3, frond);
  }
  for (int i = 0; i < (far ? 0 : 2); ++i) {
    MeshData nut = Icosphere(0.18f, 0, Color(0.35f, 0.25f, 0.12f));
    float a = kPi * static_cast<float>(i);
    TransformMesh(nut, TRS(prev + Vector3(std::cos(a) * 0.22f, -0.25f, std::sin(a) * 0.22f)));
    Append(m, nut);
  }
  Finish(m, rng, 0.08f);
  return m;
}

MeshData Fern(ContentRng& rng) {
  MeshData m;
  Color c = Vary(Color(0.22f, 0.48f, 0.16f), rng, 0.12f);
  int fronds = rng.Int(5, 8);
  for (int i = 0; i < fronds; ++i) {
    float a = 2 * kPi * static_cast<float>(i) / static_cast<float>(fronds) + rng.Jitter(0.3f);
    Vector3 dir{std::cos(a), rng.Range(0.9f, 1.4f), std::sin(a)};
    Frond(m, {0, 0, 0}, dir, rng.Range(1.3f, 1.9f), 0.42f, 0.45f, 3, c);
  }
  Finish(m, rng, 0.1f);
  return m;
}

MeshData Rock(ContentRng& rng) {
  float r = rng.Range(0.6f, 1.6f);
  MeshData m = Icosphere(r, 1, Shade(Color(0.5f, 0.49f, 0.47f), rng.Range(0.8f, 1.15f)));
  JitterVertices(m, rng, Vector3(r * 0.28f));
  TransformMesh(m, TRS({0, r * 0.25f, 0}, Rot(rng.Jitter(10), rng.Range(0, 360)),
                       {rng.Range(0.9f, 1.4f), rng.Range(0.5f, 0.8f), 1}));
  // Moss and dirt on the lower half.
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    if (m.positions[i].y < r * 0.2f) m.colors[i] = Mix(m.colors[i], Color(0.35f, 0.38f, 0.25f), 0.4f);
  }
  Finish(m, rng, 0.1f);
  return m;
}

MeshData DeadTree(ContentRng& rng) {
  const float height = rng.Range(5.0f, 8.0f);
  const Color wood(0.42f, 0.38f, 0.33f);
  MeshData m = Tube({0, -0.3f, 0}, {rng.Jitter(0.3f), height, rng.Jitter(0.3f)}, 0.28f, 0.05f, 6, wood);
  for (int i = 0; i < 5; ++i) {
    float y = height * rng.Range(0.35f, 0.85f), a = rng.Range(0, 2 * kPi);
    Vector3 from{0, y, 0}, to = from + Vector3(std::cos(a) * rng.Range(1.0f, 2.2f), rng.Range(0.5f, 1.6f),
                                               std::sin(a) * rng.Range(1.0f, 2.2f));
    Append(m, Tube(from, to, 0.09f, 0.02f, 4, wood));
  }
  Finish(m, rng, 0.08f);
  return m;
}

}  // namespace

const char* PlantName(PlantKind kind) {
  static const char* names[kPlantKindCount] = {"Conifer", "SnowConifer", "Broadleaf", "Bush", "GrassTuft",
                                               "Palm",    "Fern",        "Reed",      "Rock", "DeadTree"};
  return names[static_cast<int>(kind)];
}

MeshData BuildPlant(PlantKind kind, std::uint32_t seed, bool far) {
  ContentRng rng(SeedFrom(PlantName(kind), seed));
  MeshData m;
  switch (kind) {
    case PlantKind::Conifer: m = Conifer(rng, false, far); break;
    case PlantKind::SnowConifer: m = Conifer(rng, true, far); break;
    case PlantKind::Broadleaf: m = Broadleaf(rng, far); break;
    case PlantKind::Bush: m = Bush(rng, far); break;
    case PlantKind::GrassTuft: m = Tuft(rng, Color(0.4f, 0.58f, 0.22f), rng.Range(0.35f, 0.6f), 5); break;
    case PlantKind::Palm: m = Palm(rng, far); break;
    case PlantKind::Fern: m = Fern(rng); break;
    case PlantKind::Reed: m = Tuft(rng, Color(0.5f, 0.52f, 0.28f), rng.Range(1.2f, 1.8f), 9); break;
    case PlantKind::Rock: m = Rock(rng); break;
    case PlantKind::DeadTree: m = DeadTree(rng); break;
  }
  m.name = std::string(PlantName(kind)) + (far ? "Far#" : "#") + std::to_string(seed);
  return m;
}

float PlantTrunkRadius(PlantKind kind) {
  switch (kind) {
    case PlantKind::Conifer:
    case PlantKind::SnowConifer: return 0.3f;
    case PlantKind::Broadleaf: return 0.35f;
    case PlantKind::Palm: return 0.25f;
    case PlantKind::DeadTree: return 0.25f;
    case PlantKind::Rock: return 0.8f;
    default: return 0.0f;
  }
}

MeshData BuildWater(float radius, std::uint32_t seed) {
  ContentRng rng(SeedFrom("Water", seed));
  MeshData m;
  m.name = "Water";
  const int sides = 32, rings = 3;
  m.positions.push_back({0, 0, 0});
  for (int r = 1; r <= rings; ++r) {
    for (int i = 0; i < sides; ++i) {
      float a = 2 * kPi * static_cast<float>(i) / sides;
      float rr = radius * static_cast<float>(r) / rings * (r == rings ? 1.0f : 1.0f + rng.Jitter(0.04f));
      m.positions.push_back({std::cos(a) * rr, 0, std::sin(a) * rr});
    }
  }
  auto ring = [&](int r, int i) { return static_cast<std::uint32_t>(1 + (r - 1) * sides + (i % sides)); };
  // Fan and strips, wound to face up (+Y).
  for (int i = 0; i < sides; ++i) m.indices.insert(m.indices.end(), {0u, ring(1, i + 1), ring(1, i)});
  for (int r = 1; r < rings; ++r) {
    for (int i = 0; i < sides; ++i) {
      std::uint32_t a = ring(r, i), b = ring(r, i + 1), c = ring(r + 1, i + 1), d = ring(r + 1, i);
      m.indices.insert(m.indices.end(), {a, b, c, a, c, d});
    }
  }
  // Deeper toward the middle, lighter at the shore.
  for (const Vector3& p : m.positions) {
    float t = glm::length(p) / radius;
    m.colors.push_back(Mix(Color(0.16f, 0.36f, 0.58f, 0.9f), Color(0.42f, 0.62f, 0.72f, 0.72f), t * t));
  }
  RecomputeNormals(m);
  return m;
}

}  // namespace game
