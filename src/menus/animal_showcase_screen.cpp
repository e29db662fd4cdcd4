#include "menus/animal_showcase_screen.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "menus/showcase_orbit_camera.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"

namespace game {

using platform::GUI;
using platform::Rect;

void AnimalSecletion::Awake() {
  progress::DefaultGun();
  counter = 0;
  counerstring.assign(1, '0');
}

// This screen clicks whatever "FX" says, as the gun shop does.
void AnimalSecletion::Click() {
  if (!btnClick) return;
  if (auto* source = GetComponent<platform::AudioSource>()) source->PlayOneShot(btnClick);
}

void AnimalSecletion::ShowAnimal() {
  // counter stays within 0..5, one digit.
  counerstring = std::string(1, static_cast<char>('0' + counter));
  if (platform::GameObject* marker = platform::GameObject::FindWithTag(counerstring)) Cameramove_New::target = marker;
}

platform::Routine AnimalSecletion::waitforsound() {
  Click();
  co_await platform::Wait(kHuntWait);
  platform::ActivityIndicator::Show();
  platform::ActivityIndicator::Start();
  platform::SceneManager::LoadScene("LevelSelection");
}

void AnimalSecletion::OnGUI() {
  const float W = originalWidth, H = originalHeight;
  scale = {platform::CanvasScale(W, H), platform::CanvasScale(W, H), 1};
  const platform::Matrix4x4 saved = GUI::matrix;
  GUI::matrix = platform::CanvasMatrix(W, H);

  platform::DrawCanvasBackdrop(W, H, bg);
  ObjectRef* shows[keys::kAnimalCount] = {&stag, &rabbit, &wolf, &boar, &eagle, &duck};
  for (int i = 0; i < keys::kAnimalCount; ++i)
    if (auto* go = shows[i]->get()) go->SetActive(i == counter);

  const Rect hunt{W - 280, H - 80, 200, 62};
  if (auto edge = platform::AtEdge(hunt, W, H); GUI::Button(hunt, "", huntbtn) && !hunting_) {
    // One choice per visit: a second tap during the wait would load twice.
    hunting_ = true;
    platform::Prefs::SetInt(keys::SelectedAnimal, counter);
    StartCoroutine(waitforsound());
  }
  const Rect right{W - 100, H / 2 - 35.5f, 53, 71}, left{29, H / 2 - 35.5f, 53, 71}, back{30, H - 80, 196, 62};
  if (auto edge = platform::AtEdge(right, W, H);
      counter < keys::kAnimalCount - 1 && GUI::Button(right, "", RightArrowStyle)) {
    Click();
    ++counter;
    ShowAnimal();
  }
  if (auto edge = platform::AtEdge(left, W, H); counter > 0 && GUI::Button(left, "", LeftArrowStyle)) {
    Click();
    --counter;
    ShowAnimal();
  }
  if (auto edge = platform::AtEdge(back, W, H); GUI::Button(back, "", backbutton)) {
    Click();
    platform::SceneManager::LoadScene("Newmenu");
  }
  GUI::matrix = saved;
}

}  // namespace game
