#include "content/ui/ui_art.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "content/ui/art_key.h"
#include "content/ui/menu_art.h"
#include "content/ui/painter.h"
#include "content/ui/ui_look.h"

namespace game {

using art_key::ArtKey;
using platform::ControlState;
using platform::GUIStyle;
using platform::TexturePtr;

const UiLook& Look() {
  static const UiLook look;
  return look;
}

namespace {

std::map<std::string, TexturePtr>& Cache() {
  static std::map<std::string, TexturePtr> cache;
  return cache;
}

// A picture of w x h named `name`, made by `make` when it is first drawn:
// start-up then paints only the art of the screen shown. `key` (ArtKey) tells
// pictures apart; `make` must hold what it needs by value.
TexturePtr Cached(const std::string& key, const std::string& name, int w, int h, std::function<TexturePtr()> make) {
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  return cache[key] = platform::Texture::Deferred(name, w, h, [make = std::move(make)](platform::Texture& out) {
           TexturePtr made = make();
           if (made->width() == out.width() && made->height() == out.height()) out.pixels() = made->pixels();
         });
}

Color Shade(Color c, float by) {
  // Positive lightens toward white, negative darkens toward black.
  return by >= 0 ? Color::Lerp(c, Color::white(), by) : Color::Lerp(c, Color::black(), -by);
}

struct Tone {
  Color top, bottom, edge;
};

Tone ToneColors(ButtonTone tone) {
  const UiLook& l = Look();
  switch (tone) {
    case ButtonTone::Primary: return {l.primaryTop, l.primaryBottom, l.primaryEdge};
    case ButtonTone::Secondary: return {l.secondaryTop, l.secondaryBottom, l.secondaryEdge};
    case ButtonTone::Danger: return {l.dangerTop, l.dangerBottom, l.dangerEdge};
    case ButtonTone::Locked: return {l.lockedTop, l.lockedBottom, l.lockedEdge};
  }
  return {l.primaryTop, l.primaryBottom, l.primaryEdge};
}

// The largest size up to `size` at which `text` fits `width`.
float FittedSize(std::string_view text, float size, float width, bool bold) {
  const float w = platform::Fonts::Measure(text, size, bold).x;
  return w > width && w > 0 ? std::max(8.0f, size * width / w) : size;
}

// The body of a button: shadow, gradient, gloss and outline, lit for its state,
// filling the area (x, y, w, h) of the picture.
Rect PaintButtonBody(Painter& p, const Rect& area, ButtonTone tone, ControlState state, float radius) {
  const float w = area.width, h = area.height;
  const UiLook& l = Look();
  Tone t = ToneColors(tone);
  const float shade = state == ControlState::Hover    ? l.hoverLighten
                      : state == ControlState::Active ? -l.pressDarken
                                                      : 0.0f;
  t = {Shade(t.top, shade), Shade(t.bottom, shade), t.edge};
  const float margin = 3, drop = state == ControlState::Active ? 1.0f : 4.0f;
  const float sink = state == ControlState::Active ? 3.0f : 0.0f;  // a pressed button sits lower
  Rect body{area.x + margin, area.y + margin + sink, w - 2 * margin, h - 2 * margin - 4};
  radius = std::min(radius, body.height * 0.5f);
  p.DropShadow(body, radius, 4, {0, drop}, l.shadow);
  p.FillRoundedRect(body, radius, Paint::Vertical(body, t.top, t.bottom));
  // The gloss on the upper part. On a round body a full-width band would
  // stick out past the curve at its top corners (a pale slab round the
  // circle): there it is a narrower band that stays inside the curve.
  const bool round = radius * 2 >= std::min(body.width, body.height) - 1;
  const float inset = round ? body.width * 0.2f : 4;
  const Rect gloss{body.x + inset, body.y + (round ? body.height * 0.08f : 3), body.width - 2 * inset,
                   body.height * (round ? 0.36f : 0.42f)};
  p.FillRoundedRect(gloss, round ? gloss.height * 0.5f : std::max(0.0f, radius - 4),
                    Paint::Vertical(gloss, {1, 1, 1, 0.28f}, {1, 1, 1, 0.04f}));
  p.StrokeRoundedRect(body, radius, l.edgeWidth, Paint::Solid(t.edge));
  return body;
}

Rect PaintButtonBody(Painter& p, int w, int h, ButtonTone tone, ControlState state, float radius) {
  return PaintButtonBody(p, Rect{0, 0, float(w), float(h)}, tone, state, radius);
}

TexturePtr ButtonPictureIn(const std::string& name, int w, int h, std::string_view caption, ButtonTone tone,
                           ControlState state, Rect area) {
  const std::string key = ArtKey("button", name, w, h, caption, int(tone), int(state), area);
  return Cached(key, name, w, h, [name, w, h, caption = std::string(caption), tone, state, area] {
    const UiLook& l = Look();
    Painter p(w, h);
    const Rect body = PaintButtonBody(p, area, tone, state, l.cornerRadius);
    if (!caption.empty()) {
      const float size =
          FittedSize(caption, std::min(l.FontSize(l.captionSize), body.height * 0.5f), body.width - 24, true);
      const Rect box{body.x, body.y - 1, body.width, body.height};
      p.Text(caption, {box.x, box.y + 2, box.width, box.height}, size, true, Paint::Solid({0, 0, 0, 0.45f}));
      p.Text(caption, box, size, true, Paint::Solid(tone == ButtonTone::Locked ? l.textDim : l.text));
    }
    return p.Finish(name);
  });
}

}  // namespace

void ClearUiArtCache() {
  Cache().clear();
  ClearMenuArtCache();
}

TexturePtr MakeButtonPicture(const std::string& name, int w, int h, std::string_view caption, ButtonTone tone,
                             ControlState state) {
  return ButtonPictureIn(name, w, h, caption, tone, state, Rect{0, 0, float(w), float(h)});
}

GUIStyle MakeButtonStyle(const std::string& name, int w, int h, std::string_view caption, ButtonTone tone) {
  return MakeButtonStyle(name, w, h, caption, tone, Rect{0, 0, float(w), float(h)});
}

GUIStyle MakeButtonStyle(const std::string& name, int w, int h, std::string_view caption, ButtonTone tone,
                         const Rect& body) {
  GUIStyle s(name);
  s.normal.background = ButtonPictureIn(name, w, h, caption, tone, ControlState::Normal, body);
  s.hover.background = ButtonPictureIn(name + ".hover", w, h, caption, tone, ControlState::Hover, body);
  s.active.background = ButtonPictureIn(name + ".active", w, h, caption, tone, ControlState::Active, body);
  const UiLook& l = Look();
  s.normal.textColor = s.hover.textColor = s.active.textColor = l.text;
  s.alignment = platform::TextAnchor::MiddleCenter;
  s.bold = true;
  s.fontSize = static_cast<int>(std::lround(l.FontSize(l.bodySize)));
  s.body = {body.x / float(w), body.y / float(h), body.width / float(w), body.height / float(h)};
  return s;
}

GUIStyle MakeIconButtonStyle(const std::string& name, int size, Icon icon, ButtonTone tone) {
  return MakeIconButtonStyle(name, size, size, icon, tone);
}

GUIStyle MakeIconButtonStyle(const std::string& name, int w, int h, Icon icon, ButtonTone tone) {
  GUIStyle s(name);
  const ControlState states[] = {ControlState::Normal, ControlState::Hover, ControlState::Active};
  const char* suffix[] = {"", ".hover", ".active"};
  for (int i = 0; i < 3; ++i) {
    const std::string n = name + suffix[i];
    const std::string key = ArtKey("icon button", n, w, h, int(icon), int(tone), int(states[i]));
    TexturePtr t = Cached(key, n, w, h, [n, w, h, tone, icon, state = states[i]] {
      Painter p(w, h);
      const Rect body = PaintButtonBody(p, w, h, tone, state, std::min(w, h) * 0.5f);
      const float side = std::min(body.width, body.height) * 0.52f;
      DrawIcon(p, icon, {body.x + (body.width - side) / 2, body.y + (body.height - side) / 2, side, side}, Look().text);
      return p.Finish(n);
    });
    (i == 0 ? s.normal : i == 1 ? s.hover : s.active).background = t;
  }
  s.alignment = platform::TextAnchor::MiddleCenter;
  return s;
}

GUIStyle MakeRoundButtonStyle(const std::string& name, int size, std::string_view caption, ButtonTone tone) {
  GUIStyle s(name);
  const ControlState states[] = {ControlState::Normal, ControlState::Hover, ControlState::Active};
  const char* suffix[] = {"", ".hover", ".active"};
  for (int i = 0; i < 3; ++i) {
    const std::string n = name + suffix[i];
    const std::string key = ArtKey("round button", n, size, caption, int(tone), int(states[i]));
    TexturePtr t = Cached(key, n, size, size, [n, size, tone, caption = std::string(caption), state = states[i]] {
      const UiLook& l = Look();
      Painter p(size, size);
      const Rect body = PaintButtonBody(p, size, size, tone, state, size * 0.5f);
      const float text = FittedSize(caption, body.height * 0.5f, body.width * 0.7f, true);
      p.Text(caption, {body.x, body.y + 2, body.width, body.height}, text, true, Paint::Solid({0, 0, 0, 0.45f}));
      p.Text(caption, body, text, true, Paint::Solid(l.text));
      return p.Finish(n);
    });
    (i == 0 ? s.normal : i == 1 ? s.hover : s.active).background = t;
  }
  s.alignment = platform::TextAnchor::MiddleCenter;
  return s;
}

TexturePtr MakePanel(const std::string& name, int w, int h) {
  return Cached(ArtKey("panel", name, w, h), name, w, h, [name, w, h] {
    const UiLook& l = Look();
    Painter p(w, h);
    const Rect body{6, 4, w - 12.0f, h - 14.0f};
    p.DropShadow(body, l.cornerRadius, 6, {0, 5}, l.shadow);
    p.FillRoundedRect(body, l.cornerRadius, Paint::Vertical(body, l.panelTop, l.panelBottom));
    p.StrokeRoundedRect(body, l.cornerRadius, l.edgeWidth, Paint::Solid(l.panelEdge));
    const Rect inner{body.x + 8, body.y + 8, body.width - 16, body.height - 16};
    p.StrokeRoundedRect(inner, std::max(0.0f, l.cornerRadius - 8), 1,
                        Paint::Solid({l.panelEdge.r, l.panelEdge.g, l.panelEdge.b, 0.35f}));
    return p.Finish(name);
  });
}

TexturePtr MakeTitle(const std::string& name, std::string_view text, int w, int h) {
  return Cached(ArtKey("title", name, text, w, h), name, w, h, [name, text = std::string(text), w, h] {
    const UiLook& l = Look();
    Painter p(w, h);
    const Rect band{4, 4, w - 8.0f, h - 12.0f};
    p.DropShadow(band, band.height * 0.5f, 5, {0, 4}, l.shadow);
    p.FillRoundedRect(band, band.height * 0.5f, Paint::Vertical(band, l.panelTop, l.panelBottom));
    p.StrokeRoundedRect(band, band.height * 0.5f, l.edgeWidth, Paint::Solid(l.panelEdge));
    const float size =
        FittedSize(text, std::min(l.FontSize(l.titleSize), band.height * 0.62f), band.width - band.height, true);
    p.Text(text, {band.x, band.y + 3, band.width, band.height}, size, true, Paint::Solid({0, 0, 0, 0.5f}));
    p.Text(text, band, size, true, Paint::Vertical(band, Shade(l.gold, 0.35f), Shade(l.gold, -0.15f)));
    return p.Finish(name);
  });
}

TexturePtr MakeIconPicture(const std::string& name, Icon icon, int size, Color color) {
  return Cached(ArtKey("icon", name, int(icon), size, color), name, size, size, [name, icon, size, color] {
    Painter p(size, size);
    DrawIcon(p, icon, {0, 0, static_cast<float>(size), static_cast<float>(size)}, color);
    return p.Finish(name);
  });
}

GUIStyle MakeTextStyle(const std::string& name, float size, Color color, platform::TextAnchor alignment, bool bold,
                       bool wordWrap) {
  GUIStyle s(name);
  s.normal.textColor = color;
  s.fontSize = static_cast<int>(std::lround(Look().FontSize(size)));
  s.alignment = alignment;
  s.bold = bold;
  s.wordWrap = wordWrap;
  return s;
}

}  // namespace game
