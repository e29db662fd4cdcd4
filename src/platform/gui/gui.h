#pragma once
// The immediate-mode GUI the game's screens are drawn with. Every frame has one
// GUI pass: the engine calls OnGUI of every enabled behaviour of active objects
// in creation order; each call draws textures, labels and buttons in its own
// order, and a button call returns true in the pass its press completes.
//
// Rects are in canvas units, mapped to screen pixels (top-left origin) through
// GUI::matrix. A screen laid out on a W x H design canvas sets
//     Matrix4x4 saved = GUI::matrix;
//     GUI::matrix = ScaleMatrix({Screen::width / W, Screen::height / H, 1});
//     ... draw ...
//     GUI::matrix = saved;
// Each pass starts with the identity matrix and a white GUI::color.
//
// Press rule: a button reports a press in the pass in which the pointer (the
// mouse, or the first touch) is released inside the rect it went down in.
// Going down outside and coming up inside is no press; moving out before the
// release cancels it (coming back in does not revive it). Where buttons
// overlap, the one drawn last (on top) takes the press.
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/texture.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/font.h"
#include "platform/gui/gui_style.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_picture.h"
#include "platform/gui/screen_text.h"
#include "platform/gui/text_3d.h"

namespace platform {

enum class ScaleMode {
  StretchToFill,  // the picture fills the rect
  ScaleAndCrop,   // fills the rect keeping its aspect; the overflow is cut off
  ScaleToFit,     // fits inside the rect keeping its aspect, centred
};

// The styles used when a call names none.
struct GUISkin {
  GUIStyle label;
  GUIStyle button;
  GUIStyle box;
};

class GUI {
 public:
  // Canvas units to screen pixels. Identity at the start of every pass.
  static inline Matrix4x4 matrix{1.0f};
  // Tints everything drawn after it. White at the start of every pass.
  static inline Color color = Color::white();
  // The player's UI scale, 0.9 to 1.5: how large the hunt's HUD is drawn. One
  // factor, applied on top of whatever canvas matrix a screen uses, about the
  // corner or edge each HUD item keeps to (UiScaledAbout, UiScaledRect).
  static inline float uiScale = 1.0f;

  static void DrawTexture(const Rect& rect, const TexturePtr& texture, ScaleMode mode = ScaleMode::StretchToFill);
  static void Label(const Rect& rect, std::string_view text);
  static void Label(const Rect& rect, std::string_view text, const GUIStyle& style);
  static void Label(const Rect& rect, const TexturePtr& picture);
  static void Box(const Rect& rect, std::string_view text);
  static bool Button(const Rect& rect, std::string_view text);
  static bool Button(const Rect& rect, std::string_view text, const GUIStyle& style);
  // A button that is its picture: the texture fills the rect, no background.
  static bool Button(const Rect& rect, const TexturePtr& picture);

  static GUISkin& skin();
};

class GUIUtility {
 public:
  // Turns everything drawn after it by `degrees` (clockwise on screen) about a
  // point given in screen pixels.
  static void RotateAroundPivot(float degrees, Vector2 pivot);
  static void ScaleAroundPivot(Vector2 scale, Vector2 pivot);
};

// `matrix` with what is drawn through it scaled by GUI::uiScale about `pivot`
// (canvas units of `matrix`): a HUD item grows from the corner it keeps to.
Matrix4x4 UiScaledAbout(const Matrix4x4& matrix, Vector2 pivot);
// The same for one rect: `rect` scaled by GUI::uiScale about `pivot`.
Rect UiScaledRect(const Rect& rect, Vector2 pivot);

// Whether a point in screen pixels (top-left origin) lies on a canvas rect
// drawn through `matrix`, as the GUI's own buttons test the pointer.
bool PointOnRect(Vector2 screenPoint, const Rect& canvasRect, const Matrix4x4& matrix);

Matrix4x4 ScaleMatrix(Vector3 scale);
Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
// The matrix that lays a W x H design canvas over the whole screen.
Matrix4x4 CanvasMatrix(float canvasWidth, float canvasHeight);

}  // namespace platform
