#pragma once
// A screen picture that covers the whole screen and is opaque but for a box
// (the scope's black surround round its lens, a menu's full-screen backdrop)
// hides the 3D view outside that box. The cameras then draw only inside it,
// and the overlay draws the picture's opaque part without blending. Private to
// the render folder.
#include <array>
#include <optional>
#include <vector>

#include "platform/core/texture.h"
#include "platform/gui/draw_record.h"

namespace platform {

// Where the texture is see-through, worked out once per version of its pixels.
const Texture::Cover& CoverOf(const Texture& texture);

struct ScreenCover {
  std::vector<const Texture*> textures;  // the pictures that make it
  // The screen pixels the 3D view may show through: x0, y0, x1, y1, top-left
  // origin, ends exclusive; empty (x0 >= x1) when the picture hides it all.
  int box[4] = {0, 0, 0, 0};
  bool empty() const { return box[0] >= box[2] || box[1] >= box[3]; }
  // Boxes inside `box` (same form) that the pictures paint plain opaque black
  // (the scope's surround between its lens and the box's corners): the cameras
  // mark them black and nearest in depth before they draw, so nothing is
  // shaded there, and the GUI need not paint them again.
  std::vector<std::array<int, 4>> black;
};

// The cover this draw item makes on a screen of w x h pixels, if it makes one.
std::optional<ScreenCover> CoverFromItem(const DrawItem& item, int w, int h);
// The cover the screen pictures the next GUI pass draws will make together.
std::optional<ScreenCover> FindScreenCover(int w, int h);

}  // namespace platform
