#include "platform/gui/gui.h"

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <map>
#include <string>

#include "platform/core/log.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/gui_module.h"

namespace platform {
namespace {

// With asserts compiled out, a missing module is installed on the spot, so the reference is usable
// either way.
GUIModule& Module() {
  GUIModule* m = GUIModule::Get();
  assert(m && "GUI calls need the GUI module: GUIModule::Install() at start-up");
  return m ? *m : GUIModule::Install();
}

// A missing picture is logged once per kind and size, then skipped quietly.
void LogMissing(const char* what, const Rect& r) {
  // The position stays out of the key, so a missing picture that moves across the screen does not
  // log again in every pass.
  std::string key =
      std::string(what) + " " + std::to_string(std::lround(r.width)) + "x" + std::to_string(std::lround(r.height));
  if (Module().FirstReport(key))
    Debug::Log("gui", std::string(what) + " without a texture (canvas rect " + std::to_string(std::lround(r.x)) + "," +
                          std::to_string(std::lround(r.y)) + " " + key.substr(key.rfind(' ') + 1) + "); skipped");
}

// Length of the matrix's y column, which a rotation leaves unchanged: a 720-high canvas on a
// 1080-high screen gives 1.5, turned or not.
float VerticalScale(const Matrix4x4& m) { return glm::length(Vector3(m[1])); }

// The reference points into the items vector, so fill the item in before the next Begin, whose
// push_back may reallocate.
DrawItem& Begin(DrawKind kind, const Rect& rect) {
  GUIModule& m = Module();
  assert(m.inPass() && "GUI calls belong in OnGUI");
  DrawItem item;
  item.kind = kind;
  item.canvasRect = rect;
  item.matrix = GUI::matrix;
  item.color = GUI::color;
  MapRect(rect, GUI::matrix, item.corners, item.rect);
  m.current().items.push_back(std::move(item));
  return m.current().items.back();
}

void SetTexture(DrawItem& item, const TexturePtr& tex) {
  item.texture = tex;
  item.textureName = tex ? tex->name() : std::string();
}

void ApplyStyle(DrawItem& item, const GUIStyle& style, ControlState state, std::string_view text) {
  const GUIStyleState& s = style.StateFor(state);
  SetTexture(item, s.background);
  item.styleName = style.name;
  item.text = std::string(text);
  item.textColor = s.textColor;
  item.fontSize = style.effectiveFontSize();
  item.pixelFontSize = item.fontSize * VerticalScale(item.matrix);
  item.bold = style.bold;
  item.alignment = style.alignment;
  item.wordWrap = style.wordWrap;
  item.padding = style.padding;
  item.state = state;
  FitTextToRect(item);
  item.pixelFontSize = item.fontSize * VerticalScale(item.matrix);
}

// The mean colour of a picture (sampled on a grid), kept per version of its pixels.
Color MeanColor(const Texture& t) {
  if (t.meanVersion == t.version()) return t.meanColor;
  float r = 0, g = 0, b = 0, n = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const Color c = t.GetPixel((2 * x + 1) * t.width() / 32, (2 * y + 1) * t.height() / 32);
      r += c.r * c.a, g += c.g * c.a, b += c.b * c.a, n += 1;
    }
  // Painting a deferred picture (GetPixel above) moves its version on.
  t.meanVersion = t.version();
  t.meanColor = Color(r / n, g / n, b / n, 1);
  return t.meanColor;
}

TexturePtr FlatTexture(const char* name, Color c) {
  auto t = std::make_shared<Texture>(name, 4, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) t->SetPixel(x, y, c);
  return t;
}

GUISkin MakeSkin() {
  GUISkin s;
  s.label.name = "label";
  s.label.wordWrap = true;
  s.box.name = "box";
  s.box.normal.background = FlatTexture("gui.box", {0.1f, 0.1f, 0.1f, 0.6f});
  s.box.alignment = TextAnchor::UpperCenter;
  s.box.padding = {4, 4, 4, 4};
  s.button.name = "button";
  s.button.normal.background = FlatTexture("gui.button", {0.3f, 0.3f, 0.3f, 0.9f});
  s.button.hover.background = FlatTexture("gui.button.hover", {0.4f, 0.4f, 0.4f, 0.9f});
  s.button.active.background = FlatTexture("gui.button.active", {0.2f, 0.2f, 0.2f, 0.9f});
  s.button.alignment = TextAnchor::MiddleCenter;
  s.button.padding = {6, 6, 3, 3};
  return s;
}

}  // namespace

// Built on the first call and shared from then on; changes made through the reference last across
// passes.
GUISkin& GUI::skin() {
  static GUISkin skin = MakeSkin();
  return skin;
}

void GUI::DrawTexture(const Rect& rect, const TexturePtr& tex, ScaleMode mode) {
  if (!tex) return LogMissing("DrawTexture", rect);
  Rect r = rect;
  Rect uv{0, 0, 1, 1};
  // An empty rect or texture has no usable aspect, so it falls through to a plain stretch instead
  // of dividing by zero.
  if (mode != ScaleMode::StretchToFill && tex->width() > 0 && tex->height() > 0 && rect.width > 0 && rect.height > 0) {
    const float texAspect = static_cast<float>(tex->width()) / tex->height();
    const float rectAspect = rect.width / rect.height;
    if (mode == ScaleMode::ScaleToFit) {
      // A 200x100 texture in a 100x100 rect has aspect 2 against 1: the height becomes 50 and y
      // moves down by 25.
      if (texAspect > rectAspect) {
        r.height = rect.width / texAspect;
        r.y += (rect.height - r.height) * 0.5f;
      } else {
        r.width = rect.height * texAspect;
        r.x += (rect.width - r.width) * 0.5f;
      }
    } else if (texAspect > rectAspect) {  // ScaleAndCrop: cut the sides
      // The same texture cropped keeps uv.width 0.5 from uv.x 0.25, the middle half of the
      // picture.
      uv.width = rectAspect / texAspect;
      uv.x = (1 - uv.width) * 0.5f;
    } else {  // ... or the top and bottom
      uv.height = texAspect / rectAspect;
      uv.y = (1 - uv.height) * 0.5f;
    }
  }
  DrawItem& item = Begin(DrawKind::Texture, r);
  SetTexture(item, tex);
  item.uv = uv;
}

void GUI::Label(const Rect& rect, std::string_view text) { Label(rect, text, skin().label); }

void GUI::Label(const Rect& rect, std::string_view text, const GUIStyle& style) {
  ApplyStyle(Begin(DrawKind::Label, rect), style, ControlState::Normal, text);
}

void GUI::Label(const Rect& rect, const TexturePtr& picture) {
  if (!picture) return LogMissing("Label", rect);
  DrawItem& item = Begin(DrawKind::Label, rect);
  SetTexture(item, picture);
  item.styleName = skin().label.name;
}

void GUI::Box(const Rect& rect, std::string_view text) {
  ApplyStyle(Begin(DrawKind::Label, rect), skin().box, ControlState::Normal, text);
}

bool GUI::Button(const Rect& rect, std::string_view text) { return Button(rect, text, skin().button); }

bool GUI::Button(const Rect& rect, std::string_view text, const GUIStyle& style) {
  auto result =
      Module().Control(rect, GUI::matrix, "style:" + style.name, style.focusable, style.backAction, style.body);
  DrawItem& item = Begin(DrawKind::Button, rect);
  ApplyStyle(item, style, result.state, text);
  item.pressed = result.pressed;
  return result.pressed;
}

bool GUI::Button(const Rect& rect, const TexturePtr& picture) {
  // Unlike Label, this carries on after logging: the control still runs and its item is still
  // recorded, just without a texture.
  if (!picture) LogMissing("Button", rect);
  auto result = Module().Control(rect, GUI::matrix, "picture:" + (picture ? picture->name() : std::string()));
  DrawItem& item = Begin(DrawKind::Button, rect);
  SetTexture(item, picture);
  item.state = result.state;
  item.pressed = result.pressed;
  return result.pressed;
}

void GUIUtility::RotateAroundPivot(float degrees, Vector2 pivot) {
  const Vector3 p(pivot, 0);
  // The rightmost factor applies first: canvas to screen, pivot to the origin, turn, and back,
  // which is why the pivot is in screen pixels. With y pointing down, 90 degrees about (100, 100)
  // takes (110, 100) to (100, 110).
  GUI::matrix = glm::translate(Matrix4x4(1.0f), p) *
                glm::rotate(Matrix4x4(1.0f), glm::radians(degrees), Vector3(0, 0, 1)) *
                glm::translate(Matrix4x4(1.0f), -p) * GUI::matrix;
}

void GUIUtility::ScaleAroundPivot(Vector2 scale, Vector2 pivot) {
  const Vector3 p(pivot, 0);
  GUI::matrix = glm::translate(Matrix4x4(1.0f), p) * glm::scale(Matrix4x4(1.0f), Vector3(scale, 1)) *
                glm::translate(Matrix4x4(1.0f), -p) * GUI::matrix;
}

Matrix4x4 ScaleMatrix(Vector3 s) { return glm::scale(Matrix4x4(1.0f), s); }

// Scales first, then rotates, then translates, so the translation is not affected by the other
// two.
Matrix4x4 TRS(Vector3 t, Quaternion r, Vector3 s) {
  return glm::translate(Matrix4x4(1.0f), t) * glm::mat4_cast(r) * glm::scale(Matrix4x4(1.0f), s);
}

bool PointOnRect(Vector2 p, const Rect& r, const Matrix4x4& m) { return PointInMappedRect(p, r, m); }

Matrix4x4 UiScaledAbout(const Matrix4x4& matrix, Vector2 pivot) {
  const Vector3 p(pivot, 0);
  return matrix * glm::translate(Matrix4x4(1.0f), p) *
         glm::scale(Matrix4x4(1.0f), Vector3(GUI::uiScale, GUI::uiScale, 1)) * glm::translate(Matrix4x4(1.0f), -p);
}

Rect UiScaledRect(const Rect& r, Vector2 pivot) {
  const float u = GUI::uiScale;
  return {pivot.x + (r.x - pivot.x) * u, pivot.y + (r.y - pivot.y) * u, r.width * u, r.height * u};
}

float CanvasScale(float w, float h) {
  if (w <= 0 || h <= 0) return 1.0f;
  return std::min(static_cast<float>(Screen::width) / w, static_cast<float>(Screen::height) / h);
}

Matrix4x4 CanvasMatrix(float w, float h, CanvasAnchor anchor) {
  const float s = CanvasScale(w, h);
  const float x = std::round((static_cast<float>(Screen::width) - w * s) * anchor.x);
  const float y = std::round((static_cast<float>(Screen::height) - h * s) * anchor.y);
  return glm::translate(Matrix4x4(1.0f), Vector3(x, y, 0)) * ScaleMatrix({s, s, 1.0f});
}

Matrix4x4 CanvasCoverMatrix(float w, float h) {
  if (w <= 0 || h <= 0) return Matrix4x4(1.0f);
  const float s = std::max(static_cast<float>(Screen::width) / w, static_cast<float>(Screen::height) / h);
  const float x = std::round((static_cast<float>(Screen::width) - w * s) * 0.5f);
  const float y = std::round((static_cast<float>(Screen::height) - h * s) * 0.5f);
  return glm::translate(Matrix4x4(1.0f), Vector3(x, y, 0)) * ScaleMatrix({s, s, 1.0f});
}

void DrawCanvasBackdrop(float w, float h, const TexturePtr& picture) {
  const Rect onCanvas = ScreenRectOnCanvas(GUI::matrix);
  const bool margins = onCanvas.x < -0.5f || onCanvas.y < -0.5f || onCanvas.x + onCanvas.width > w + 0.5f ||
                       onCanvas.y + onCanvas.height > h + 0.5f;
  if (margins && picture) {
    // The picture's own mean colour, dimmed: a copy of the picture there would
    // show its markings again, enlarged, beside the real ones.
    static const TexturePtr white = FlatTexture("gui.white", Color::white());
    const Color mean = MeanColor(*picture), tint = GUI::color;
    GUI::color = Color(tint.r * mean.r * 0.55f, tint.g * mean.g * 0.55f, tint.b * mean.b * 0.55f, tint.a);
    GUI::DrawTexture(onCanvas, white);
    GUI::color = tint;
  }
  GUI::DrawTexture({0, 0, w, h}, picture);
}

CanvasAnchor EdgeAnchorOf(const Rect& r, float w, float h) {
  auto third = [](float centre, float size) { return centre < size / 3 ? 0.0f : centre > size * 2 / 3 ? 1.0f : 0.5f; };
  return {third(r.x + r.width / 2, w), third(r.y + r.height / 2, h)};
}

Rect ScreenRectOnCanvas(const Matrix4x4& m) {
  const float sx = m[0][0], sy = m[1][1];
  if (sx == 0 || sy == 0) return {0, 0, static_cast<float>(Screen::width), static_cast<float>(Screen::height)};
  const float x0 = -m[3][0] / sx, y0 = -m[3][1] / sy;
  return {x0, y0, static_cast<float>(Screen::width) / sx, static_cast<float>(Screen::height) / sy};
}

}  // namespace platform
