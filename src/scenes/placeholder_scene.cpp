// Scenes whose screens are still being made show a plain panel that says so,
// with a way back to the main menu, rather than an empty screen. A scene that
// gets its real builder replaces its placeholder in the build list.
#include <string>

#include "platform/gui/gui.h"
#include "platform/services/services.h"
#include "scenes/content/ui/ui_art.h"
#include "scenes/content/ui/ui_look.h"
#include "scenes/build_list.h"
#include "scenes/game_setup.h"
#include "scenes/menu_kit.h"

namespace game {

using namespace platform;

namespace {

class PlaceholderScreen : public Behaviour {
 public:
  std::string title, line;
  TexturePtr panel, banner;
  GUIStyle back, text;

  void OnGUI() override {
    const Matrix4x4 saved = GUI::matrix;
    GUI::matrix = CanvasMatrix(kMenuCanvasW, kMenuCanvasH);
    GUI::DrawTexture({232, 200, 560, 360}, panel);
    GUI::DrawTexture({292, 160, 440, 84}, banner);
    GUI::Label({272, 280, 480, 150}, line, text);
    if (GUI::Button({412, 460, 200, 70}, "", back)) {
      // Back to the menu in the same pass: there is nothing here to finish.
      SceneManager::LoadScene("Newmenu");
    }
    GUI::matrix = saved;
  }
};

void BuildPlaceholder(const std::string& name, const std::string& title, const std::string& line) {
  const UiLook& l = Look();
  MakeFlatCamera({0.07f, 0.10f, 0.09f, 1});
  auto* s = GameObject::Create(name)->AddComponent<PlaceholderScreen>();
  s->title = title;
  s->line = line;
  s->panel = MakePanel("placeholder.panel", 560, 360);
  s->banner = MakeTitle("placeholder." + name, title, 440, 84);
  s->back = MakeButtonStyle("Back", 200, 70, "BACK", ButtonTone::Secondary);
  s->text = MakeTextStyle("placeholder.text", l.bodySize + 2, l.text, TextAnchor::MiddleCenter, false, true);
}

}  // namespace

void RegisterPlaceholderScene(const std::string& scene, const std::string& title, const std::string& line) {
  RegisterScene(scene, [=](Scene&) { BuildPlaceholder(scene, title, line); });
}

}  // namespace game
