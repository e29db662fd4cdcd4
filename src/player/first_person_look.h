#pragma once
// The first-person look: turns the drag the touch controller hands over into a
// smoothed yaw and pitch of the player object, adds the rifle's recoil and scope
// sway, and bobs the view camera gently each physics step.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render.h"
#include "player/character_motor.h"
#include "player/look_turn.h"

namespace game {

class FPSController : public LookTurn {
 public:
  platform::Ref<CharacterMotor> motor;        // found on the own object at start
  platform::Vector2 mouseDirection{0, 0};     // this frame's look input in pixels, written by the touch controller
  platform::Ref<platform::Camera> FPSCamera;  // main view camera; the first camera among the children if unset
  platform::Ref<platform::Camera> GunView;    // the camera that draws the rifle model

  // Set by the rifle: slower behind the scope.
  float sensitivityXMult = 1, sensitivityYMult = 1;

  platform::Vector3 direction{0, 0, 0};    // requested movement direction
  platform::Vector3 rotationDif{0, 0, 0};  // change of the view's Euler angles in the last frame
  platform::Vector3 lastRotation{0, 0, 0};
  platform::Vector3 localCameraPositionTemp{0, 0, 0};
  platform::Quaternion localCameraRotationTemp{1, 0, 0, 0};
  // Camera Euler offset (degrees) the rifle kicks in and the bob eases back to zero.
  platform::Vector3 localCameraRotationOffset{0, 0, 0};

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Shows or hides the camera that draws the rifle.
  void HideGun(bool visible);
};

}  // namespace game
