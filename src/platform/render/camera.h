#pragma once
// A camera: what part of the world is drawn, how, and over which other camera.
// Enabled cameras draw in order of depth (lower first); each clears as its clear
// flags say, so a camera that clears only depth draws over the cameras before it
// (the rifle camera draws the rifle layer over the world this way).
// Screen points have their origin at the bottom-left pixel, as touches do.
#include <cstdint>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/registry.h"
#include "platform/core/math.h"

namespace platform {

enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Camera : public Behaviour {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000.0f;
  float depth = 0.0f;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19f, 0.30f, 0.47f, 0.0f};
  // Layers drawn, one bit per layer (bit n for layer n).
  std::uint32_t cullingMask = 0xFFFFFFFFu;
  // Part of the screen drawn into, in 0..1 from the bottom-left.
  Rect rect{0, 0, 1, 1};
  bool orthographic = false;
  float orthographicSize = 5.0f;  // half the view's height in world units

  // The first enabled camera on an active object tagged "MainCamera".
  static Camera* main();
  // Enabled cameras on active objects, in creation order.
  static std::vector<Camera*> allCameras();
  // Every camera of the scene, enabled or not, in creation order.
  static const std::vector<Camera*>& All();

  // Pixels of the screen this camera draws into (Screen size times rect).
  Rect pixelRect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4x4 worldToCameraMatrix() const;
  // Left-handed: the view looks along +Z; maps to GL's clip space.
  Matrix4x4 projectionMatrix() const;

  // x, y in screen pixels; z is the distance in front of the camera along its forward.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  // The same with x, y in 0..1 of the camera's rect.
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  // The ray from the camera through a screen point: origin on the near plane,
  // unit direction.
  void ScreenPointToRay(Vector2 screen, Vector3& origin, Vector3& direction) const;

 protected:
  void EngineAwake() override;
  void EngineDestroy() override;

 private:
  Registry<Camera>::Entry registry_;
};

}  // namespace platform
