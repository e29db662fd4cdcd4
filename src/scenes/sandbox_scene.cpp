// "Sandbox": a small scene for trying the GUI, input and scripts by hand and in
// scenario tests. A button on a panel counts presses into a label; escape sets
// the count back; a screen picture in the corner counts the presses it gets.
#include <string>

#include "mission/mission_rules.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/shared_state.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "scenes/build_list.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_look.h"

namespace game {
namespace {

using platform::GUI;
using platform::Rect;

class SandboxScreen : public platform::Behaviour {
 public:
  static inline int presses = 0;

  float originalWidth = 1024, originalHeight = 768;

  void Awake() override {
    presses = 0;
    panel_ = MakePanel("sandbox.panel", 520, 420);
    title_ = MakeTitle("sandbox.title", "SANDBOX", 360, 84);
    button_ = MakeButtonStyle("sandbox.press", 200, 80, "PRESS");
    text_ = MakeTextStyle("sandbox.text", Look().bodySize, Look().text, platform::TextAnchor::MiddleCenter, true);
  }

  void Update() override {
    if (platform::Input::GetKeyDown(platform::KeyCode::Escape)) presses = 0;
  }

  void OnGUI() override {
    const platform::Matrix4x4 saved = GUI::matrix;
    GUI::matrix = platform::CanvasMatrix(originalWidth, originalHeight);
    const float W = originalWidth;
    GUI::DrawTexture({W / 2 - 260, 170, 520, 420}, panel_);
    GUI::DrawTexture({W / 2 - 180, 130, 360, 84}, title_);
    if (GUI::Button({W / 2 - 100, 420, 200, 80}, "", button_)) {
      presses = rules::CountOneMore(presses);
      platform::Prefs::SetInt("SandboxPresses", presses);
    }
    GUI::Label({W / 2 - 250, 300, 500, 60}, Caption(), text_);
    GUI::matrix = saved;
  }

 private:
  static std::string Caption() {
    if (presses == 0) return "Not pressed yet";
    return "Pressed " + std::to_string(presses) + (presses == 1 ? " time" : " times");
  }

  platform::TexturePtr panel_, title_;
  platform::GUIStyle button_, text_;
};

// A screen picture that counts the presses it gets into its screen text.
class SandboxPad : public platform::Behaviour {
 public:
  platform::Ref<platform::ScreenText> label;
  int count = 0;

  void OnPointerDown() override {
    ++count;
    if (auto* t = label.get()) t->text = "Pad " + std::to_string(count);
  }
};

void BuildSandbox(platform::Scene&) {
  auto* screen = platform::GameObject::Create("Sandbox");
  screen->AddComponent<SandboxScreen>();

  auto* pad = platform::GameObject::Create("SandboxPad");
  auto* picture = pad->AddComponent<platform::ScreenPicture>(
      MakeIconPicture("sandbox.pad", Icon::Crosshair, 96, Look().gold), Rect{24, 24, 96, 96});
  picture->canvas = platform::Vector2(1024, 768);
  auto* text = pad->AddComponent<platform::ScreenText>();
  text->pixelRect = {24, 124, 200, 30};
  text->canvas = platform::Vector2(1024, 768);
  text->text = "Pad 0";
  text->color = Look().text;
  pad->AddComponent<SandboxPad>()->label = text;
}

}  // namespace

void RegisterSandboxScene() {
  RegisterScene("Sandbox", BuildSandbox);
  platform::SharedState::Register("SandboxScreen.presses", &SandboxScreen::presses);
}

}  // namespace game
