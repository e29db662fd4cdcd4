#pragma once
// Icons built from the painter's shapes, drawn to fill a square box: on buttons
// (play, pause, back, home, retry), on level places (lock, star), beside cash
// (coin), and on the sound switches.
#include "content/ui/painter.h"

namespace game {

enum class Icon { Play, Pause, Back, Next, Home, Retry, Lock, Star, Coin, Check, Close, SoundOn, SoundOff, Crosshair };
const char* IconName(Icon icon);

// Draws `icon` in `color` into the square `box` of the painter.
void DrawIcon(Painter& painter, Icon icon, const Rect& box, Color color);

}  // namespace game
