#include "menus/campaign_trail.h"

#include <algorithm>
#include <cmath>

namespace game {

using platform::Rect;
using platform::Vector2;

namespace {

constexpr int kSamples = 96;

Vector2 Centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
Rect Grown(const Rect& r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

// A quadratic curve from `a` to `b` bent toward `c`, finely.
std::vector<Vector2> Curve(Vector2 a, Vector2 c, Vector2 b) {
  std::vector<Vector2> points;
  for (int i = 0; i <= kSamples; ++i) {
    const float t = static_cast<float>(i) / kSamples, u = 1 - t;
    points.push_back(u * u * a + 2 * u * t * c + t * t * b);
  }
  return points;
}

bool Covered(const std::vector<Rect>& nodes, Vector2 p) {
  for (const Rect& r : nodes)
    if (r.Contains(p)) return true;
  return false;
}

// How much of the leg is lost: its length under markers other than its own
// two ends (or brushing past them), outside the bounds (which costs more), and
// over the legs already laid, where two trails would read as one.
float LostLength(const std::vector<Vector2>& path, const std::vector<Rect>& nodes, std::size_t from, const Rect& bounds,
                 const std::vector<TrailLeg>& laid, float spacing) {
  float lost = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Vector2 p = path[i];
    const float step = glm::length(p - path[i - 1]);
    if (!bounds.Contains(p)) {
      lost += step * 4;
      continue;
    }
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      if (k == from || k == from + 1) continue;
      if (Grown(nodes[k], spacing * 0.5f).Contains(p)) {
        lost += nodes[k].Contains(p) ? step : step * 0.5f;
        break;
      }
    }
    // The leg just before leaves from this leg's first marker: it counts only
    // away from that marker.
    const bool byFirst = Grown(nodes[from], spacing * 1.5f).Contains(p);
    bool near = false;
    for (std::size_t l = 0; l < laid.size() && !near; ++l) {
      if (l + 1 == laid.size() && byFirst) break;
      for (const Vector2& d : laid[l].dots) near = near || glm::length(d - p) < spacing;
    }
    if (near) lost += step * 0.5f;
  }
  return lost;
}

// Dots evenly along each stretch of `path` outside every marker.
std::vector<Vector2> Dots(const std::vector<Vector2>& path, const std::vector<Rect>& nodes, float spacing) {
  std::vector<Vector2> dots;
  std::size_t i = 0;
  while (i < path.size()) {
    if (Covered(nodes, path[i])) {
      ++i;
      continue;
    }
    // A clear stretch from path[i] to path[j - 1], with its length along the way.
    std::size_t j = i + 1;
    std::vector<float> along{0};
    while (j < path.size() && !Covered(nodes, path[j])) {
      along.push_back(along.back() + glm::length(path[j] - path[j - 1]));
      ++j;
    }
    const float length = along.back();
    if (length >= spacing * 0.5f) {
      const int count = std::max(1, static_cast<int>(std::lround(length / spacing)));
      std::size_t k = 0;
      for (int d = 0; d < count; ++d) {
        const float at = length * (static_cast<float>(d) + 0.5f) / static_cast<float>(count);
        while (k + 2 < along.size() && along[k + 1] < at) ++k;
        const float span = along[k + 1] - along[k];
        const float t = span > 0 ? (at - along[k]) / span : 0;
        dots.push_back(path[i + k] + (path[i + k + 1] - path[i + k]) * std::clamp(t, 0.0f, 1.0f));
      }
    }
    i = j;
  }
  return dots;
}

}  // namespace

std::vector<TrailLeg> CampaignTrail(const std::vector<Rect>& nodes, const Rect& bounds, float spacing) {
  std::vector<TrailLeg> legs;
  if (spacing <= 0) return legs;
  // Straight first, then ever wider bends to either side; a bend must save a
  // good stretch of trail to be worth the detour.
  static const float kBends[] = {0, 0.15f, -0.15f, 0.3f, -0.3f, 0.45f, -0.45f, 0.6f, -0.6f};
  for (std::size_t from = 0; from + 1 < nodes.size(); ++from) {
    const Vector2 a = Centre(nodes[from]), b = Centre(nodes[from + 1]);
    const float len = glm::length(b - a);
    const Vector2 across = len > 0 ? Vector2(-(b.y - a.y) / len, (b.x - a.x) / len) : Vector2(0);
    TrailLeg leg;
    leg.toLevel = static_cast<int>(from) + 2;
    float best = 0;
    for (std::size_t i = 0; i < std::size(kBends); ++i) {
      std::vector<Vector2> path = Curve(a, (a + b) * 0.5f + across * (kBends[i] * len), b);
      const float cost = LostLength(path, nodes, from, bounds, legs, spacing) + std::abs(kBends[i]) * len * 0.1f;
      if (i == 0 || cost < best) {
        best = cost;
        leg.path = std::move(path);
      }
    }
    leg.dots = Dots(leg.path, nodes, spacing);
    legs.push_back(std::move(leg));
  }
  return legs;
}

}  // namespace game
