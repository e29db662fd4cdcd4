#include "player/rifle_holder.h"

#include "platform/store/prefs.h"
#include "player/rifle_rules.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"

namespace game {

void GunHanddle::Awake() {
  OnMessage("Shoot", [this] { Shoot(); });
  OnMessage("Zoom", [this] { Zoom(); });
}

void GunHanddle::Start() {
  const int gun = progress::EquippedRifle();
  for (int k = 1; k <= 8; ++k) {
    if (gun != k) continue;
    for (auto& g : Guns)
      if (platform::GameObject* go = g.get())
        if (Gun* rifle = go->GetComponent<Gun>()) rifle->SetActive(false);
    GunIndex = k - 1;
    CurrentGun = nullptr;
    if (GunIndex < static_cast<int>(Guns.size()))
      if (platform::GameObject* go = Guns[static_cast<std::size_t>(GunIndex)].get())
        CurrentGun = go->GetComponent<Gun>();
    if (Gun* rifle = CurrentGun.get()) rifle->SetActive(true);
  }
}

void GunHanddle::Shoot() {
  if (Gun* rifle = CurrentGun.get()) rifle->Shoot();
}

void GunHanddle::Zoom() {
  if (Gun* rifle = CurrentGun.get()) rifle->Zooming = !rifle->Zooming;
}

void GunHanddle::ZoomAdjust(int delta) {
  Gun* rifle = CurrentGun.get();
  if (!rifle || !rifle->Active) return;
  rifle->IndexZoom = rules::StepZoom(rifle->IndexZoom, delta, static_cast<int>(rifle->ZoomFOVLists.size()));
}

}  // namespace game
