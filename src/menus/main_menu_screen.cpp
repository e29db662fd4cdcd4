#include "menus/main_menu_screen.h"

#include "menus/links.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "progress/progress_rules.h"

namespace game {

using platform::GUI;

namespace {
void LoadLevelSelection() {
  platform::ActivityIndicator::Show();
  platform::ActivityIndicator::Start();
  platform::SceneManager::LoadScene("LevelSelection");
}
}  // namespace

void MenuScript::Awake() {
  gamestart = false;
  logoanimation = -300;
  Buttonplay = Buttonrate = Buttonmore = 0;
  btnratestate = btnmorestate = exitdialogue = false;
  platform::Time::timeScale = 1;
}

void MenuScript::Start() { progress::DefaultSoundSwitches(); }

void MenuScript::Update() {
  const float dt = platform::Time::deltaTime;
  if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) exitdialogue = true;
  // Each value may pass its mark by one frame's step; the next frame clamps it.
  if (logoanimation < 10) logoanimation += 300 * dt;
  else logoanimation = 10;
  if (Buttonplay < 342) {
    Buttonplay += 400 * dt;
  } else {
    Buttonplay = 342;
    btnratestate = true;
  }
  if (btnratestate) {
    if (Buttonrate < 278) {
      Buttonrate += 400 * dt;
    } else {
      Buttonrate = 278;
      btnmorestate = true;
    }
  }
  if (btnmorestate) {
    if (Buttonmore < 278) Buttonmore += 400 * dt;
    else Buttonmore = 278;
  }
}

void MenuScript::Click() {
  if (!progress::EffectsOn() || !btnaudio) return;
  if (auto* source = GetComponent<platform::AudioSource>()) source->PlayOneShot(btnaudio);
}

platform::Routine MenuScript::PlayAfterClick() {
  if (auto* source = GetComponent<platform::AudioSource>(); source && btnaudio) source->PlayOneShot(btnaudio, 1.0f);
  co_await platform::Wait(1);
  LoadLevelSelection();
}

void MenuScript::OnGUI() {
  const float W = originalWidth, H = originalHeight;
  scale = {platform::CanvasScale(W, H), platform::CanvasScale(W, H), 1};
  const platform::Matrix4x4 saved = GUI::matrix;
  GUI::matrix = platform::CanvasMatrix(W, H);

  {
    platform::AnchoredCanvas edge(W, H, platform::kAnchorTop);
    GUI::DrawTexture({W / 2 - 271, logoanimation, 542, 300}, logo);
  }
  if (exitdialogue) {
    GUI::DrawTexture({W / 2 - 281, H / 2 - 77, 562, 350}, exitbg);
    if (GUI::Button({W / 2 - 235, H / 2 + 150, 230, 70}, "", yesstyle)) OpenLink(Link::GameStore);
    if (GUI::Button({W / 2 + 5, H / 2 + 150, 230, 70}, "", nostyle)) platform::Application::Quit();
  } else {
    // The buttons slide in from the right edge and keep to it.
    platform::AnchoredCanvas edge(W, H, platform::kAnchorRight);
    if (GUI::Button({W - Buttonplay, H / 2 + 40, 342, 119}, "", playstyle)) {
      if (progress::EffectsOn()) {
        platform::Debug::Log("audio playstyle");
        StartCoroutine(PlayAfterClick());
      } else {
        LoadLevelSelection();
      }
    }
    if (GUI::Button({W - Buttonrate, H / 2 + 160, 278, 102}, "", ratestyle)) {
      Click();
      OpenLink(Link::GameStore);
    }
    if (GUI::Button({W - Buttonmore, H / 2 + 260, 278, 102}, "", morestyle)) {
      Click();
      OpenLink(Link::DeveloperStore);
    }
  }
  GUI::matrix = saved;
}

}  // namespace game
