#include "scenes/rigs/player_rig_art.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "content/ui/painter.h"
#include "content/ui/ui_icons.h"
#include "content/ui/ui_look.h"

namespace game {

// Not the whole platform namespace: the renderer has a Paint of its own.
using platform::Color;
using platform::GUIStyle;
using platform::Rect;
using platform::Texture;
using platform::TexturePtr;
using platform::Vector2;

namespace {

// ------------------------------------------------------------------ button art

platform::Color Shade(platform::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// A round button body with an icon and a caption under it, in a w x h picture.
TexturePtr RoundButton(const std::string& name, Color top, Color bottom, Color edge, Icon icon, const char* caption,
                       float inset, float glow) {
  const UiLook& look = Look();
  Painter p(kFireButtonW, kFireButtonH);
  const Vector2 c{kFireButtonW * 0.5f, 56};
  const float r = 50 - inset;
  p.FillCircle({c.x, c.y + 4}, r + 2, Paint::Solid(look.shadow));
  if (glow > 0) p.Ring(c, r + 4, 5, Paint::Solid({1.0f, 0.85f, 0.45f, glow}));
  p.FillCircle(c, r, Paint::Radial({c.x - r * 0.3f, c.y - r * 0.35f}, r * 1.5f, top, bottom));
  p.Ring(c, r - 1.5f, 3, Paint::Solid(edge));
  // A gloss on the upper half.
  p.FillCircle({c.x, c.y - r * 0.45f}, r * 0.55f,
               Paint::Radial({c.x, c.y - r * 0.7f}, r * 0.6f, {1, 1, 1, 0.22f}, {1, 1, 1, 0.0f}));
  const float s = r * 1.05f;
  DrawIcon(p, icon, {c.x - s / 2, c.y - s / 2, s, s}, look.text);
  // The caption sits on the world itself (snow, sky): a dark outline keeps it
  // readable on the brightest ground.
  const Rect line{0, 110, float(kFireButtonW), 28};
  for (int dx = -2; dx <= 2; dx += 2)
    for (int dy = -2; dy <= 2; dy += 2)
      if (dx || dy)
        p.Text(caption, {line.x + dx, line.y + dy, line.width, line.height}, look.FontSize(20), true,
               Paint::Solid({0.02f, 0.04f, 0.03f, 0.75f}));
  p.Text(caption, line, look.FontSize(20), true, Paint::Solid(look.text));
  return p.Finish(name);
}

}  // namespace

// The fire button's pictures: resting, and pressed (darker, sunk, with a glow).
TexturePtr FirePicture(bool pressed) {
  static TexturePtr released, down;
  TexturePtr& t = pressed ? down : released;
  if (t) return t;
  const UiLook& look = Look();
  if (!pressed)
    t = RoundButton("player.fire", look.dangerTop, look.dangerBottom, look.dangerEdge, Icon::Crosshair, "FIRE", 0, 0);
  else
    t = RoundButton("player.fire.pressed", Shade(look.dangerTop, 0.75f), Shade(look.dangerBottom, 0.7f),
                    look.dangerEdge, Icon::Crosshair, "FIRE", 3, 0.8f);
  return t;
}

// The drawn fire button sits over the screen picture: a faint ring only, so the
// picture under it shows which state the button is in.
GUIStyle ShootStyle() {
  static TexturePtr ring = [] {
    Painter p(kFireButtonW, kFireButtonH);
    p.Ring({kFireButtonW * 0.5f, 56}, 57, 2, Paint::Solid({1, 1, 1, 0.35f}));
    return p.Finish("player.fire.ring");
  }();
  GUIStyle s("player.shoot");
  s.normal.background = ring;
  s.focusable = false;  // the trigger, Space or a finger fire; the focus keeps off the HUD
  return s;
}

GUIStyle ZoomStyle() {
  static TexturePtr normal, active;
  const UiLook& look = Look();
  if (!normal) {
    normal = RoundButton("player.zoom", look.secondaryTop, look.secondaryBottom, look.secondaryEdge, Icon::Crosshair,
                         "ZOOM", 0, 0);
    active = RoundButton("player.zoom.active", Shade(look.secondaryTop, 0.75f), Shade(look.secondaryBottom, 0.7f),
                         look.secondaryEdge, Icon::Crosshair, "ZOOM", 3, 0.6f);
  }
  GUIStyle s("player.zoom");
  s.normal.background = normal;
  s.active.background = active;
  s.focusable = false;  // Z, the left trigger or a finger
  return s;
}

// ------------------------------------------------------------------ sight art

namespace {

// Coverage of a line `halfWidth` wide at distance `d`, with a pixel of smoothing.
float Cover(float d, float halfWidth) { return std::clamp(halfWidth + 0.5f - d, 0.0f, 1.0f); }

void Over(Color& dst, Color src, float coverage) {
  const float a = src.a * coverage;
  const float out = a + dst.a * (1 - a);
  if (out <= 0) {
    dst = Color::clear();
    return;
  }
  dst.r = (src.r * a + dst.r * dst.a * (1 - a)) / out;
  dst.g = (src.g * a + dst.g * dst.a * (1 - a)) / out;
  dst.b = (src.b * a + dst.b * dst.a * (1 - a)) / out;
  dst.a = out;
}

}  // namespace

TexturePtr CrosshairTexture() {
  static TexturePtr t = [] {
    const int n = 48;
    auto tex = std::make_shared<Texture>("player.crosshair", n, n);
    const float c = n * 0.5f;
    const Color dark{0, 0, 0, 0.55f}, light{1, 1, 1, 1};
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x) {
        const float px = x + 0.5f - c, py = y + 0.5f - c;
        const float ax = std::abs(px), ay = std::abs(py);
        // Four ticks with a gap round the aim point, and a dot on it; each with a dark edge.
        auto tick = [&](float along, float across) {
          if (along < 5 || along > 20) return 1e9f;
          return across;
        };
        const float d = std::min({tick(ax, ay), tick(ay, ax), std::sqrt(px * px + py * py) - 1.0f});
        Color col = Color::clear();
        Over(col, dark, Cover(d, 2.2f));
        Over(col, light, Cover(d, 0.9f));
        tex->SetPixel(x, y, col);
      }
    tex->MarkChanged();
    return tex;
  }();
  return t;
}

namespace {
void PaintScope(Texture& picture, bool aid);
}  // namespace

TexturePtr ScopeOverlayTexture() {
  // Painted when the scope first goes up (or a few frames into the level).
  static TexturePtr t = Texture::Deferred("player.scope", kScopeSize.x, kScopeSize.y,
                                          [](Texture& picture) { PaintScope(picture, false); });
  return t;
}

TexturePtr ScopeOverlayAidTexture() {
  static TexturePtr t = Texture::Deferred("player.scope.aid", kScopeSize.x, kScopeSize.y,
                                          [](Texture& picture) { PaintScope(picture, true); });
  return t;
}

namespace {
// The scope's picture. With the colour aid the red dot, which reads as dark
// to a red-blind eye against the ground, sits in a white diamond with a black
// edge: the aim point is told by its shape, not its colour alone.
void PaintScope(Texture& picture, bool aid) {
  {
    Texture* tex = &picture;
    const int w = kScopeSize.x, h = kScopeSize.y;
    const float cx = w * 0.5f, cy = h * 0.5f;
    const float R = 370;           // the lens
    const float post = R * 0.42f;  // where the thin wires turn into posts
    const Color black{0, 0, 0, 1}, wire{0.02f, 0.02f, 0.02f, 0.95f}, dot{0.85f, 0.08f, 0.05f, 1};
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const float px = x + 0.5f - cx, py = y + 0.5f - cy;
        const float r = std::sqrt(px * px + py * py);
        Color col = Color::clear();
        // The vignette: the tube's dark rim fading in, then black beyond the lens.
        const float rim = std::clamp((r - (R - 70)) / 70.0f, 0.0f, 1.0f);
        Over(col, {0, 0, 0, rim * rim * 0.85f}, 1);
        if (r >= R) Over(col, black, std::clamp(r - R + 0.5f, 0.0f, 1.0f));
        if (r < R) {
          const float ax = std::abs(px), ay = std::abs(py);
          // Duplex reticle: fine wires across the middle, heavy posts toward the rim.
          const float thin = std::min(ay, ax);
          Over(col, wire, Cover(thin, 0.7f));
          const float postH = ax > post ? ay : 1e9f;
          const float postV = ay > post ? ax : 1e9f;
          Over(col, black, Cover(std::min(postH, postV), 3.5f));
          // Range marks on the fine wires.
          for (int i = 1; i <= 4; ++i) {
            const float m = post * 0.22f * i;
            const float dh = std::sqrt((ax - m) * (ax - m) + py * py);
            const float dv = std::sqrt((ay - m) * (ay - m) + px * px);
            Over(col, wire, Cover(std::min(dh, dv), 1.8f));
          }
          if (aid) {
            const float diamond = std::abs(ax + ay - 9.0f);
            Over(col, black, Cover(diamond, 2.6f));
            Over(col, {1, 1, 1, 1}, Cover(diamond, 1.2f));
          }
          Over(col, dot, Cover(r, 1.6f));
        }
        tex->SetPixel(x, y, col);
      }
  }
}
}  // namespace

TexturePtr HurtFlashTexture() {
  static TexturePtr t;
  if (t) return t;
  const float w = 256, h = 192, band = 0.24f;
  Painter p(static_cast<int>(w), static_cast<int>(h));
  const Color red{0.62f, 0.02f, 0.02f, 0.8f}, clear{0.62f, 0.02f, 0.02f, 0.0f};
  // One fade in from each side; where two meet, the corners run darker.
  p.FillRect({0, 0, w, h * band}, Paint::Linear({0, 0}, red, {0, h * band}, clear));
  p.FillRect({0, h * (1 - band), w, h * band}, Paint::Linear({0, h}, red, {0, h * (1 - band)}, clear));
  p.FillRect({0, 0, w * band, h}, Paint::Linear({0, 0}, red, {w * band, 0}, clear));
  p.FillRect({w * (1 - band), 0, w * band, h}, Paint::Linear({w, 0}, red, {w * (1 - band), 0}, clear));
  t = p.Finish("player.hurtflash");
  return t;
}

}  // namespace game
