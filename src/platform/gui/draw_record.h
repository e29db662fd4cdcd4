#pragma once
// What one GUI pass drew, in draw order: the screen pictures and screen texts
// first (creation order), then every DrawTexture, Label and Button of the OnGUI
// calls. The renderer draws the last finished pass from this alone (pictures
// through `corners` and `uv`, text through LayoutText in font.h); tests and
// scenario scripts read it to see the screen without pixels.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/texture.h"
#include "platform/gui/gui_style.h"

namespace platform {

enum class DrawKind {
  Texture,     // GUI::DrawTexture
  Label,       // GUI::Label (background of its style, then text)
  Button,      // GUI::Button (background for its state, then text or picture)
  Picture,     // a ScreenPicture element
  ScreenText,  // a ScreenText element
};
const char* DrawKindName(DrawKind kind);

struct DrawItem {
  DrawKind kind = DrawKind::Texture;
  // Screen pixels, top-left origin: the bounds of the rect after GUI::matrix...
  Rect rect;
  // ...and its corners exactly (top-left, top-right, bottom-right, bottom-left),
  // which differ from the bounds only under a rotating matrix.
  std::array<Vector2, 4> corners{};
  // The rect as the call gave it (canvas units) and the matrix it went through.
  Rect canvasRect;
  Matrix4x4 matrix{1.0f};

  // The picture drawn (a texture, a button picture, or the style's background
  // for the state drawn); null when nothing is drawn behind the text.
  TexturePtr texture;
  Rect uv{0, 0, 1, 1};  // the part of `texture` shown, 0..1, top-left origin
  std::string textureName;
  std::string styleName;

  std::string text;
  Color color = Color::white();                      // GUI::color at the call: tints picture and text
  Color textColor = Color::white();                  // the style's text colour for the state drawn
  float fontSize = GUIStyle::kDefaultFontSize;       // canvas units
  float pixelFontSize = GUIStyle::kDefaultFontSize;  // on screen: fontSize times the matrix's vertical scale
  bool bold = false;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wordWrap = false;
  RectOffset padding;  // canvas units

  ControlState state = ControlState::Normal;  // buttons
  bool pressed = false;                       // this button reported a press in this pass
  bool focused = false;                       // keys or a pad have the focus on it (a button or a picture)
};

struct DrawRecord {
  long long frame = -1;  // Time::frameCount of the pass
  std::vector<DrawItem> items;

  // Labels, buttons and screen texts whose text is exactly `text`.
  const DrawItem* FindText(std::string_view text) const;
  bool HasText(std::string_view text) const { return FindText(text) != nullptr; }
  // The first item drawn with this texture or style name.
  const DrawItem* FindNamed(std::string_view textureOrStyleName) const;
  // Every text drawn, in draw order (for messages: "got ...").
  std::vector<std::string> Texts() const;
  // One line per item, for logs and failing tests.
  std::string Describe() const;
};

// The record of the last finished GUI pass (empty before the first). It is
// replaced at the end of every pass: items (and pointers from FindText or
// FindNamed) are good until the next frame runs; copy what must outlive it.
const DrawRecord& LastDrawRecord();

}  // namespace platform
