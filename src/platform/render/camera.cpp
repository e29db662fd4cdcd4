/*
 * Works out from a camera's settings and transform the rectangle, matrices and point conversions
 * that drawing and picking need. Results are computed afresh on each call from the public fields,
 * Screen and the transform, so a changed field takes effect at once. Screen conversions wrap the
 * viewport ones with pixelRect, and the ray is built from two screen conversions. The static
 * lookups read the registry, which a camera joins on waking and leaves on destruction.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/game_object.h"
#include "platform/gui/screen.h"
#include "platform/render/renderer.h"

namespace platform {

void Camera::EngineAwake() {
  Behaviour::EngineAwake();
  InstallRenderModule();
  registry_.Join(this);
}

// Leaves the lists before the base class shuts down, so a lookup cannot return a half-destroyed
// camera.
void Camera::EngineDestroy() {
  registry_.Leave();
  Behaviour::EngineDestroy();
}

const std::vector<Camera*>& Camera::All() { return Registry<Camera>::All(); }

Camera* Camera::main() {
  for (Camera* c : Registry<Camera>::All())
    if (c->isActiveAndEnabled() && c->CompareTag("MainCamera")) return c;
  return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : Registry<Camera>::All())
    if (c->isActiveAndEnabled()) out.push_back(c);
  return out;
}

// Clamps the edges rather than the size: with x 0.5 and width 0.75 on a 1920-pixel screen, the
// right edge stops at 1 and the width is 960. At least one pixel remains, so aspect() and the
// conversions can divide by the size.
Rect Camera::pixelRect() const {
  float w = static_cast<float>(std::max(1, Screen::width));
  float h = static_cast<float>(std::max(1, Screen::height));
  float x0 = std::clamp(rect.x, 0.0f, 1.0f), y0 = std::clamp(rect.y, 0.0f, 1.0f);
  float x1 = std::clamp(rect.x + rect.width, 0.0f, 1.0f), y1 = std::clamp(rect.y + rect.height, 0.0f, 1.0f);
  return {std::round(x0 * w), std::round(y0 * h), std::max(1.0f, std::round((x1 - x0) * w)),
          std::max(1.0f, std::round((y1 - y0) * h))};
}

int Camera::pixelWidth() const { return static_cast<int>(pixelRect().width); }
int Camera::pixelHeight() const { return static_cast<int>(pixelRect().height); }

float Camera::aspect() const {
  Rect r = pixelRect();
  return r.width / r.height;
}

// Inverts translation times rotation; scale is left out, so a scaled object does not stretch the
// view.
Matrix4x4 Camera::worldToCameraMatrix() const {
  Matrix4x4 m = glm::translate(Matrix4x4(1.0f), transform()->position()) * glm::mat4_cast(transform()->rotation());
  return glm::inverse(m);
}

// Far is kept beyond near, as the matrix divides by their difference: near 0.3 with far 0.1 gives
// far 0.3003.
Matrix4x4 Camera::projectionMatrix() const {
  float n = std::max(1e-4f, nearClipPlane);
  float f = std::max(n * 1.001f, farClipPlane);
  if (orthographic) {
    float hh = orthographicSize, hw = orthographicSize * aspect();
    return glm::orthoLH_NO(-hw, hw, -hh, hh, n, f);
  }
  return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), aspect(), n, f);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
  Vector4 clip = projectionMatrix() * view;
  // In perspective w is the view depth, zero for a point level with the camera.
  float w = std::abs(clip.w) > 1e-8f ? clip.w : 1e-8f;
  return {(clip.x / w) * 0.5f + 0.5f, (clip.y / w) * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector3 v = WorldToViewportPoint(world);
  Rect r = pixelRect();
  return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  float ndcX = viewport.x * 2.0f - 1.0f, ndcY = viewport.y * 2.0f - 1.0f;
  Vector3 local;
  if (orthographic) {
    local = {ndcX * orthographicSize * aspect(), ndcY * orthographicSize, viewport.z};
  } else {
    // The half height at depth z is t times z: at 90 degrees and aspect 1, viewport (1, 0.5, 10)
    // becomes local (10, 0, 10).
    float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    local = {ndcX * t * aspect() * viewport.z, ndcY * t * viewport.z, viewport.z};
  }
  return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Rect r = pixelRect();
  return ViewportToWorldPoint({(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z});
}

void Camera::ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const {
  origin = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane});
  Vector3 far = ScreenToWorldPoint({screen.x, screen.y, nearClipPlane + 1.0f});
  direction = glm::normalize(far - origin);
}

}  // namespace platform
