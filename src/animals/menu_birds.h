#pragma once
// The menu scenes' birds. MenuDuck flies a loop of three points at its own
// height and can be neither shot nor counted. MenuEagle keeps the settings of
// a menu eagle and stays where it is put.
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace game {

class MenuDuck : public platform::Behaviour {
 public:
  platform::Ref<platform::Transform> Myself;  // its own transform, taken at creation
  float Speed = 3;
  platform::Vector3 targetPosition{0, 0, 0};
  platform::Ref<platform::Transform> point1, point2, point3;
  int path = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Head(platform::Transform* point, int nextPath);
};

class MenuEagle : public platform::Behaviour {
 public:
  float distance = 0;
  platform::Ref<platform::Transform> Myself;  // its own transform, taken at creation
  float moveSpeed = 6;
  float rotationSpeed = 3;
  platform::Ref<platform::Transform> point1, point2, point3;
  float number = 0;  // 1 from creation

 protected:
  void Awake() override;
};

}  // namespace game
