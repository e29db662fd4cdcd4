#pragma once
// The immediate-mode GUI the game's screens are drawn with. Every frame has one
// GUI pass: the engine calls OnGUI of every enabled behaviour of active objects
// in creation order; each call draws textures, labels and buttons in its own
// order, and a button call returns true in the pass its press completes.
//
// Rects are in canvas units, mapped to screen pixels (top-left origin) through
// GUI::matrix. A screen laid out on a W x H design canvas sets
//     Matrix4x4 saved = GUI::matrix;
//     GUI::matrix = CanvasMatrix(W, H);
//     ... draw ...
//     GUI::matrix = saved;
// Each pass starts with the identity matrix and a white GUI::color.
//
// A canvas is scaled by one factor on both axes, so a circle stays a circle
// and text keeps its width on a screen of any shape: the factor that makes the
// canvas just fit the screen. What belongs to an edge of the screen (HUD
// corners, the fire and zoom buttons, Back) is drawn through the matrix of the
// canvas anchored to that edge, so a wide screen shows more of the world
// between them rather than wider buttons; backgrounds cover the screen.
//
// Press rule: a button reports a press in the pass in which the pointer (the
// mouse, or the first touch) is released inside the rect it went down in.
// Going down outside and coming up inside is no press; moving out before the
// release cancels it (coming back in does not revive it). Where buttons
// overlap, the one drawn last (on top) takes the press.
#include <string_view>

#include "platform/core/math.h"
#include "platform/core/texture.h"
#include "platform/gui/canvas.h"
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

// Draws what follows, until it goes out of scope, through the W x H canvas
// anchored to an edge of the screen (see CanvasMatrix), then puts the matrix
// back: for the items of a screen that belong to that edge.
class AnchoredCanvas {
 public:
  AnchoredCanvas(float canvasWidth, float canvasHeight, CanvasAnchor anchor) : saved_(GUI::matrix) {
    GUI::matrix = CanvasMatrix(canvasWidth, canvasHeight, anchor);
  }
  ~AnchoredCanvas() { GUI::matrix = saved_; }
  AnchoredCanvas(const AnchoredCanvas&) = delete;
  AnchoredCanvas& operator=(const AnchoredCanvas&) = delete;

 private:
  Matrix4x4 saved_;
};

// Draws a picture made for the whole W x H canvas (a map, a board) at
// {0, 0, W, H} through the current matrix. On a screen of another shape the
// bare margins beside the canvas show the same picture enlarged to cover the
// screen and dimmed, so no edge is empty and nothing on the canvas moves.
void DrawCanvasBackdrop(float canvasWidth, float canvasHeight, const TexturePtr& picture);

// The edge or corner a rect of a W x H canvas belongs to: per axis, the third
// of the canvas its centre lies in (the middle third is centred).
CanvasAnchor EdgeAnchorOf(const Rect& rect, float canvasWidth, float canvasHeight);
// The canvas kept to the edge `rect` belongs to, for drawing that rect:
//     if (auto edge = AtEdge(backRect, W, H); GUI::Button(backRect, "", back)) ...
inline AnchoredCanvas AtEdge(const Rect& rect, float canvasWidth, float canvasHeight) {
  return AnchoredCanvas(canvasWidth, canvasHeight, EdgeAnchorOf(rect, canvasWidth, canvasHeight));
}

Matrix4x4 ScaleMatrix(Vector3 scale);
Matrix4x4 TRS(Vector3 translation, Quaternion rotation, Vector3 scale);
}  // namespace platform
