/*
 * DrawCentredCrosshair needs only the image and the current screen size; it changes the shared GUI
 * colour for one draw and puts the old one back for whatever draws next.
 */
#include "player/crosshair.h"

#include "platform/gui/gui.h"

namespace game {

void DrawCentredCrosshair(const platform::TexturePtr& image) {
  if (!image) return;
  using platform::GUI;
  const float w = static_cast<float>(image->width()), h = static_cast<float>(image->height());
  const platform::Color saved = GUI::color;
  GUI::color = platform::Color(1, 1, 1, 0.8f);
  GUI::DrawTexture({(platform::Screen::width - w) / 2, (platform::Screen::height - h) / 2, w, h}, image);
  GUI::color = saved;
}

void Crosshair::OnGUI() { DrawCentredCrosshair(CrosshairImg); }

}  // namespace game
