#include "player/blood_splatter.h"

#include "platform/input/input.h"

namespace game {

using namespace platform;

namespace {
// The primary pointer is the oldest touch (the mouse, on a desktop); a press is its beginning.
bool PrimaryPressBegan() { return Input::touchCount() > 0 && Input::GetTouch(0).phase == TouchPhase::Began; }
}  // namespace

void BloodSplatterScript::Update() {
  if (!PrimaryPressBegan()) return;
  Transform* at = bloodPosition.get();
  Transform* turn = bloodRotation.get();
  if (!bloodPrefab.valid() || !at || !turn) return;
  turn->Rotate(Vector3(0, static_cast<float>(bloodLocalRotationYOffset), 0), Space::Self);
  Instantiate(bloodPrefab, at->position(), turn->rotation());
  std::vector<GameObject*> blood = GameObject::FindGameObjectsWithTag("blood");
  bloodInstances.assign(blood.begin(), blood.end());
  if (static_cast<int>(blood.size()) >= maxAmountBloodPrefabs && !blood.empty()) Destroy(blood.front());
}

}  // namespace game
