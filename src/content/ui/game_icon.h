#pragma once
// The game's icon: a scope's view of a ridge at dusk in a brass-edged rounded
// square, painted at any size (the window's icon and the desktop's icon theme).
#include "platform/gui/gui.h"

namespace game {

platform::TexturePtr PaintGameIcon(int size);

}  // namespace game
