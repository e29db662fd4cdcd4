#pragma once
// The first-person look: turns the drag the touch controller hands over into a
// smoothed yaw and pitch of the player object, adds the rifle's recoil and scope
// sway, and bobs the view camera gently each physics step.
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/render/render.h"
#include "player/character_motor.h"

namespace game {

class FPSController : public platform::Behaviour {
 public:
  platform::Ref<CharacterMotor> motor;     // found on the own object at start
  platform::Vector2 mouseDirection{0, 0};  // this frame's look input in pixels, written by the touch controller
  platform::Ref<platform::Camera> FPSCamera;  // main view camera; the first camera among the children if unset
  platform::Ref<platform::Camera> GunView;    // the camera that draws the rifle model

  // Set by the rifle: slower behind the scope.
  float sensitivityXMult = 1, sensitivityYMult = 1;
  float sensitivityX = 15, sensitivityY = 15;  // degrees per pixel per second
  float minimumX = -360, maximumX = 360;       // yaw
  float minimumY = -60, maximumY = 60;         // pitch
  float noiseX = 0.1f, noiseY = 0.1f;          // scope sway strength
  bool Noise = false;                          // scope sway on (the rifle sets it while zoomed)

  float rotationX = 0, rotationY = 0;
  float rotationXtemp = 0, rotationYtemp = 0;
  platform::Quaternion originalRotation{1, 0, 0, 0};
  float noisedeltaX = 0, noisedeltaY = 0;
  float stunY = 0;  // recoil: extra upward pitch, losing a twentieth each frame
  float breathHolderValtarget = 1, breathHolderVal = 1;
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
