#pragma once
// The one grid every mission panel is laid on, on the mission screens' canvas
// (1024 x 728; the touch controls' 1024 x 768 canvas maps onto it). The rects
// the controller draws into are fixed; this grid says where the art inside
// them goes so that every panel keeps one margin from its neighbours, no panel
// runs under a button, and nothing covers the ZOOM button.
#include "platform/core/math.h"

namespace game::layout {

inline constexpr float kCanvasW = 1024, kCanvasH = 728;
inline constexpr float kGap = 16;  // between a panel and the nearest button or panel
inline constexpr float kPad = 40;  // a panel's text from its edge
inline constexpr float kRow = 55;  // the pitch of a result board's rows

// The ZOOM button (30, 600, 120, 140 on the controls' 768-high canvas).
inline constexpr platform::Rect kZoom{30, 600 * kCanvasH / 768, 120, 140 * kCanvasH / 768};

// The start panel's card: a title band at its top, the mission text and the
// advice inside; it ends a gap above the Start button (100, H - 180, 242, 64),
// whose pill lies to the right of the ZOOM button.
inline constexpr platform::Rect kStartCard{8, 150, 470, kCanvasH - 180 - kGap - 150};
inline constexpr float kStartTitleH = 56;
inline constexpr float kStartPillLeft = kZoom.x + kZoom.width + kGap;  // canvas x where Start's pill begins

// The result boards: one column centred on the screen, between the buttons at
// its sides (Home, Upgrade, Replay: 784 and 240 on the canvas) with a gap.
inline constexpr float kBoardHalfWidth = 262;
inline constexpr float kBoardTop = kCanvasH / 2 - 150;
inline constexpr float kUpgradePillLeft = kCanvasW / 2 + kBoardHalfWidth + kGap;  // canvas x

}  // namespace game::layout
