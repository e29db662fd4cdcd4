#include "scenes/marksman_rules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace game::marksman {

using platform::Vector3;

std::optional<Intercept> Lead(Vector3 muzzle, Vector3 target, Vector3 velocity, float speed, float latency,
                              float reach) {
  if (speed <= 0) return std::nullopt;
  reach = std::max(reach, 0.0f);
  // Where the target is when the bullet starts, relative to the muzzle.
  const Vector3 d = target + velocity * latency - muzzle;
  if (glm::length(d) <= reach) return Intercept{target + velocity * latency, 0};
  // |d + v t| = speed t + reach, squared: a t^2 + b t + c = 0.
  const float a = glm::dot(velocity, velocity) - speed * speed;
  const float b = 2 * glm::dot(d, velocity) - 2 * speed * reach;
  const float c = glm::dot(d, d) - reach * reach;
  float t = -1;
  if (std::abs(a) < 1e-6f) {
    if (std::abs(b) > 1e-6f) t = -c / b;
  } else {
    const float disc = b * b - 4 * a * c;
    if (disc < 0) return std::nullopt;
    const float root = std::sqrt(disc);
    const float t1 = (-b - root) / (2 * a), t2 = (-b + root) / (2 * a);
    const float lo = std::min(t1, t2), hi = std::max(t1, t2);
    t = lo >= 0 ? lo : hi;
  }
  if (!(t >= 0)) return std::nullopt;
  return Intercept{target + velocity * (latency + t), t};
}

float TurnStep(float error, float frameSeconds, float degreesPerSecond) {
  const float most = std::max(0.0f, degreesPerSecond * frameSeconds);
  return std::clamp(error, -most, most);
}

float AngularRadius(float radius, float distance) {
  if (distance <= radius) return 90;
  return std::atan2(radius, distance) * platform::Mathf::Rad2Deg;
}

Course FitCourse(const std::vector<TimedPoint>& samples, double now) {
  if (samples.empty()) return {};
  if (samples.size() < 3) return {samples.back().at, Vector3(0), 0};
  // Least squares, each axis against time.
  double meanT = 0;
  Vector3 mean(0);
  for (const TimedPoint& p : samples) {
    meanT += p.time;
    mean += p.at;
  }
  const float n = static_cast<float>(samples.size());
  meanT /= n;
  mean /= n;
  double varT = 0;
  Vector3 cov(0);
  for (const TimedPoint& p : samples) {
    const float dt = static_cast<float>(p.time - meanT);
    varT += dt * dt;
    cov += (p.at - mean) * dt;
  }
  Course c;
  c.velocity = varT > 1e-12 ? cov / static_cast<float>(varT) : Vector3(0);
  for (const TimedPoint& p : samples)
    c.wobble = std::max(c.wobble, glm::length(p.at - (mean + c.velocity * static_cast<float>(p.time - meanT))));
  c.at = mean + c.velocity * static_cast<float>(now - meanT);
  return c;
}

bool HeadIsWorthIt(float headRadius, float headWobble, float distance, float aimErrorDegrees) {
  if (headWobble > headRadius * 0.5f) return false;
  return AngularRadius(headRadius, distance) > 2.5f * aimErrorDegrees + 0.05f;
}

namespace {
std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}
}  // namespace

std::string SpeciesInHint(std::string_view hint) {
  // The word before " by ": the last of "Hunt Four Golden Eagle's by Sniper Gun."
  const std::string text = Lower(hint);
  const std::size_t by = text.find(" by ");
  if (by == std::string::npos) return {};
  std::size_t start = text.rfind(' ', by - 1);
  start = start == std::string::npos ? 0 : start + 1;
  std::string word = text.substr(start, by - start);
  if (word.ends_with("'s")) word.resize(word.size() - 2);
  if (word.ends_with("ves")) word = word.substr(0, word.size() - 3) + "f";
  else if (word.ends_with("s") && word.size() > 3) word.pop_back();
  return word;
}

bool NameIsSpecies(std::string_view name, std::string_view species) {
  return !species.empty() && Lower(name).find(species) != std::string::npos;
}

bool WantsScope(float distance, bool threat) {
  if (threat && distance < kThreatWideUnder) return false;
  return distance >= kScopeFrom;
}

}  // namespace game::marksman
