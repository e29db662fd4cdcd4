#include "dino/dino_panels.h"

#include "platform/gui/gui.h"

namespace game {

using namespace platform;

void PanelButtons::OnGUI() {
  const Matrix4x4 saved = GUI::matrix;
  GUI::matrix = CanvasMatrix(originalWidth, originalHeight);
  for (const Picture& p : pictures)
    if (p.texture) GUI::DrawTexture(p.rect, p.texture);
  for (const Label& l : labels) GUI::Label(l.rect, l.text, l.style);
  // Copied: a handler may load a scene or change this panel.
  std::function<void()> pressed;
  for (const Button& b : buttons) {
    if (GameObject* gate = b.shownBy.get(); gate && !gate->activeInHierarchy()) continue;
    if (GUI::Button(b.rect, "", b.style) && b.onPress) pressed = b.onPress;
  }
  GUI::matrix = saved;
  if (pressed) pressed();
}

}  // namespace game
