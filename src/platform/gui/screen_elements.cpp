// Screen pictures, screen texts and 3D texts: the lists the GUI pass and the
// renderer draw them from, and what each adds to the draw record.
#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/gui/draw_record.h"
#include "platform/gui/gui.h"
#include "platform/gui/gui_module.h"
#include "platform/gui/screen.h"
#include "platform/gui/screen_picture.h"
#include "platform/gui/screen_text.h"
#include "platform/gui/text_3d.h"

namespace platform {
namespace {

// Never freed: the engine tears its last scene down at exit, after function
// statics made later than it are gone, and its elements still unlist themselves.
std::vector<ScreenElement*>& Elements() {
  static auto* list = new std::vector<ScreenElement*>;
  return *list;
}

std::vector<Text3D*>& Texts3D() {
  static auto* list = new std::vector<Text3D*>;
  return *list;
}

template <class T>
void Insert(std::vector<T*>& list, T* item) {
  // Kept in creation order, which is the draw order (and instance ids rise with creation).
  auto at = std::upper_bound(list.begin(), list.end(), item,
                             [](T* a, T* b) { return a->GetInstanceID() < b->GetInstanceID(); });
  list.insert(at, item);
}

Matrix4x4 ElementMatrix(const ScreenElement& e) {
  if (!e.canvas) return Matrix4x4(1.0f);
  return e.canvasCover ? CanvasCoverMatrix(e.canvas->x, e.canvas->y)
                       : CanvasMatrix(e.canvas->x, e.canvas->y, e.canvasAnchor);
}

DrawItem& Add(DrawRecord& record, const ScreenElement& e, DrawKind kind) {
  DrawItem item;
  item.kind = kind;
  item.canvasRect = e.pixelRect;
  item.matrix = ElementMatrix(e);
  MapRect(item.canvasRect, item.matrix, item.corners, item.rect);
  record.items.push_back(std::move(item));
  return record.items.back();
}

}  // namespace

// --- ScreenElement ---

ScreenElement::~ScreenElement() {
  if (listed_) std::erase(Elements(), this);
}

void ScreenElement::EngineAwake() {
  Behaviour::EngineAwake();
  if (!listed_) Insert(Elements(), this);
  listed_ = true;
}

void ScreenElement::EngineDestroy() {
  if (listed_) std::erase(Elements(), this);
  listed_ = false;
  Behaviour::EngineDestroy();
}

std::vector<ScreenElement*> ScreenElement::All() { return Elements(); }

Rect ScreenElement::GetScreenRect() const {
  std::array<Vector2, 4> corners;
  Rect bounds;
  MapRect(pixelRect, ElementMatrix(*this), corners, bounds);
  return bounds;
}

// --- ScreenPicture ---

bool ScreenPicture::HitTest(Vector2 p) const {
  if (!isActiveAndEnabled()) return false;
  return GetScreenRect().Contains({p.x, static_cast<float>(Screen::height) - p.y});
}

void ScreenPicture::Record(DrawRecord& record) const {
  DrawItem& item = Add(record, *this, DrawKind::Picture);
  item.texture = texture;
  item.textureName = texture ? texture->name() : std::string();
  item.color = color;
  item.styleName = name();  // the object's name tells pictures apart in the record
}

// --- ScreenText ---

void ScreenText::Record(DrawRecord& record) const {
  DrawItem& item = Add(record, *this, DrawKind::ScreenText);
  item.text = text;
  item.styleName = name();
  item.textColor = color;
  item.fontSize = fontSize > 0 ? static_cast<float>(fontSize) : GUIStyle::kDefaultFontSize;
  item.bold = bold;
  item.alignment = alignment;
  item.wordWrap = wordWrap;
  FitTextToRect(item);
  item.pixelFontSize = item.fontSize * glm::length(Vector3(item.matrix[1]));
}

// --- Text3D ---

Text3D::~Text3D() {
  if (listed_) std::erase(Texts3D(), this);
}

void Text3D::EngineAwake() {
  Behaviour::EngineAwake();
  if (!listed_) Insert(Texts3D(), this);
  listed_ = true;
}

void Text3D::EngineDestroy() {
  if (listed_) std::erase(Texts3D(), this);
  listed_ = false;
  Behaviour::EngineDestroy();
}

std::vector<Text3D*> Text3D::Active() {
  std::vector<Text3D*> out;
  for (Text3D* t : Texts3D())
    if (t->isActiveAndEnabled()) out.push_back(t);
  return out;
}

}  // namespace platform
