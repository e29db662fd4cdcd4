/*
 * Searches and prints the items of a DrawRecord. Searches scan in draw order, so the first match
 * wins when a text or name occurs twice. The pointers they return lead into `items`, so changing
 * that vector can invalidate them.
 */
#include "platform/gui/draw_record.h"

#include <cmath>
#include <sstream>

namespace platform {

const char* DrawKindName(DrawKind kind) {
  switch (kind) {
    case DrawKind::Texture: return "texture";
    case DrawKind::Label: return "label";
    case DrawKind::Button: return "button";
    case DrawKind::Picture: return "picture";
    case DrawKind::ScreenText: return "screen text";
  }
  return "?";
}

namespace {
// The kinds FindText and Texts look at; a Texture or Picture item is passed over even if its text
// is set.
bool CarriesText(const DrawItem& i) {
  return i.kind == DrawKind::Label || i.kind == DrawKind::Button || i.kind == DrawKind::ScreenText;
}
}  // namespace

const DrawItem* DrawRecord::FindText(std::string_view text) const {
  for (const auto& i : items)
    if (CarriesText(i) && i.text == text) return &i;
  return nullptr;
}

const DrawItem* DrawRecord::FindNamed(std::string_view name) const {
  for (const auto& i : items)
    if (i.textureName == name || i.styleName == name) return &i;
  return nullptr;
}

std::vector<std::string> DrawRecord::Texts() const {
  std::vector<std::string> out;
  for (const auto& i : items)
    if (CarriesText(i) && !i.text.empty()) out.push_back(i.text);
  return out;
}

std::string DrawRecord::Describe() const {
  std::ostringstream out;
  for (const auto& i : items) {
    // Rounded to whole pixels: a rect at 10.4, 20 of size 99.6 x 30 prints as [10,20 100x30].
    out << DrawKindName(i.kind) << " [" << std::lround(i.rect.x) << "," << std::lround(i.rect.y) << " "
        << std::lround(i.rect.width) << "x" << std::lround(i.rect.height) << "]";
    if (!i.textureName.empty()) out << " texture=" << i.textureName;
    if (!i.styleName.empty()) out << " style=" << i.styleName;
    if (!i.text.empty()) out << " text=\"" << i.text << "\"";
    if (i.kind == DrawKind::Button) out << " " << ControlStateName(i.state) << (i.pressed ? " pressed" : "");
    if (i.focused) out << " focused";
    out << "\n";
  }
  return out.str();
}

}  // namespace platform
