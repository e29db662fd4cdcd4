#include "player/captions.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/core/transform.h"
#include "platform/render/render.h"
#include "progress/game_settings.h"

namespace game {

using platform::GUI;
using platform::Vector3;

namespace {
double Now() { return platform::Time::unscaledTime; }
}  // namespace

const char* Captions::SideOf(const Vector3& eye, const Vector3& forward, const Vector3& from) {
  const Vector3 to = from - eye;
  const float f = forward.x * to.x + forward.z * to.z;
  // +X right of +Z forward in this left-handed world: right = (fz, 0, -fx).
  const float r = forward.z * to.x - forward.x * to.z;
  if (std::abs(f) >= std::abs(r)) return f >= 0 ? "ahead" : "behind";
  return r >= 0 ? "right" : "left";
}

void Captions::Say(const std::string& what) {
  if (!settings::Read().captions) return;
  const double until = Now() + kShowSeconds;
  for (CaptionLine& l : shown)
    if (l.text == what) {
      l.until = until;
      return;
    }
  shown.push_back({what, until});
  if (static_cast<int>(shown.size()) > kMostShown) shown.erase(shown.begin());
}

void Captions::Say(const std::string& what, const Vector3& from) {
  platform::Camera* view = platform::Camera::main();
  if (!view) return Say(what);
  platform::Transform* t = view->transform();
  // An em dash, as a caption is usually written.
  Say(what + " \u2014 " + SideOf(t->position(), t->forward(), from));
}

void Captions::Awake() { shown.clear(); }
void Captions::OnDestroy() { shown.clear(); }

void Captions::OnGUI() {
  const double now = Now();
  shown.erase(std::remove_if(shown.begin(), shown.end(), [now](const CaptionLine& l) { return l.until <= now; }),
              shown.end());
  if (shown.empty() || !settings::Read().captions) return;
  const platform::Matrix4x4 saved = GUI::matrix;
  // Between ZOOM (x 30..150) and FIRE (x 883..1003), above their tops (y 597);
  // with the UI scale they grow from the screen's bottom edge as the buttons
  // do from their corners, so the lines stay above them.
  GUI::matrix = platform::UiScaledAbout(platform::CanvasMatrix(1024, 768), {512, 768});
  const float lineH = 34, width = 560, x = (1024 - width) / 2;
  float y = 580 - lineH * static_cast<float>(shown.size());
  platform::GUIStyle s = style;
  s.name = "caption";
  for (const CaptionLine& l : shown) {
    if (backing) GUI::DrawTexture({x, y, width, lineH - 4}, backing);
    GUI::Label({x, y, width, lineH - 4}, l.text, s);
    y += lineH;
  }
  GUI::matrix = saved;
}

}  // namespace game
