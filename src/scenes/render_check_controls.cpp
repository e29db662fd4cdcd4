/*
 * Draws the check scene's HUD and computes its textures, compass and click sound pixel by pixel
 * and sample by sample. CheckHud::Awake fills the two styles and the clip, and OnGUI draws from
 * them, so Awake has to run first. A button press goes to the environment, whose Toggle flips day
 * and night, and to the AudioSource on the HUD's own object.
 */
#include "scenes/render_check_controls.h"

#include <string>
#include <vector>

#include "scenes/render_reference.h"

namespace game::render_check {
namespace {

TexturePtr SolidTexture(std::string name, int w, int h, Color fill, Color border) {
  auto t = std::make_shared<Texture>(std::move(name), w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The border takes 3 pixels on each side, so a 64 x 32 button keeps a 58 x 26 fill.
      bool edge = x < 3 || y < 3 || x >= w - 3 || y >= h - 3;
      t->SetPixel(x, y, edge ? border : fill);
    }
  t->MarkChanged();
  return t;
}

AudioClipPtr ClickClip() {
  // 2205 samples at 44100 Hz last 0.05 s; by then the decay is down to exp(-6), about 0.0025, so
  // the tone fades out instead of being cut off.
  std::vector<float> s(2205);
  for (std::size_t i = 0; i < s.size(); ++i) {
    float t = static_cast<float>(i) / 44100.0f;
    s[i] = std::sin(t * 2 * Mathf::PI * 1800.0f) * std::exp(-t * 120.0f) * 0.6f;
  }
  return AudioClip::Create("rendercheck.click", std::move(s), 44100);
}

}  // namespace

// A compass rose: a disc with a north needle, made in code.
TexturePtr CompassTexture() {
  const int n = 96;
  auto t = std::make_shared<Texture>("rendercheck.compass", n, n);
  const float c = (n - 1) * 0.5f;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      float dx = x - c, dy = y - c, r = std::sqrt(dx * dx + dy * dy);
      Color col = Color::clear();
      if (r < c) col = Color(0.08f, 0.10f, 0.12f, 0.75f);
      if (r < c && r > c - 4) col = Color(0.9f, 0.9f, 0.85f, 1);
      // The needle: red to the north (up), white to the south.
      float w = 9.0f * (1.0f - std::abs(dy) / c);
      // The half width w tapers from 9 at the centre to 0 at the rim. Stopping at r < 41.5 keeps
      // the needle off the ring, which starts beyond 43.5.
      if (std::abs(dx) < w && r < c - 6) col = dy < 0 ? Color(0.9f, 0.15f, 0.1f, 1) : Color(0.92f, 0.92f, 0.9f, 1);
      t->SetPixel(x, y, col);
    }
  t->MarkChanged();
  return t;
}

void CheckHud::Awake() {
  title.fontSize = 26;
  title.bold = true;
  title.normal.textColor = Color::white();
  title.alignment = TextAnchor::MiddleLeft;
  button.normal.background =
      SolidTexture("rendercheck.button", 64, 32, Color(0.16f, 0.2f, 0.24f, 0.85f), Color(0.9f, 0.8f, 0.4f, 1));
  button.active.background =
      SolidTexture("rendercheck.button.down", 64, 32, Color(0.3f, 0.35f, 0.4f, 0.9f), Color(1, 0.9f, 0.5f, 1));
  button.normal.textColor = Color(1, 0.95f, 0.8f, 1);
  button.fontSize = 20;
  button.alignment = TextAnchor::MiddleCenter;
  click = ClickClip();
}

void CheckHud::OnGUI() {
  // The matrix is shared GUI state, so it is put back at the end; otherwise later drawing would
  // inherit this canvas.
  const Matrix4x4 saved = GUI::matrix;
  GUI::matrix = CanvasMatrix(1024, 768);
  GUI::Label({24, 14, 300, 44}, "RenderCheck", title);
  GUIStyle hint = title;
  hint.fontSize = 16;
  hint.bold = false;
  GUI::Label({24, 52, 700, 28}, "N day / night   V night vision   drag look   wheel zoom   W A S D walk", hint);
  if (GUI::Button({1024 - 236, 18, 212, 56}, "Day / Night", button)) {
    // The two checks are independent: the click still plays when there is no environment to
    // toggle.
    if (auto* e = environment.get()) e->Toggle();
    if (auto* a = GetComponent<AudioSource>()) a->PlayOneShot(click);
  }
  GUI::matrix = saved;
}

}  // namespace game::render_check
