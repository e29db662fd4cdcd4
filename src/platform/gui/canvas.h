#pragma once
// How a design canvas is laid on a screen of any shape: one scale for both
// axes (the one that fits the canvas on the screen), the canvas placed by an
// anchor, and a covering variant for backgrounds.
#include "platform/core/math.h"

namespace platform {

// Where a canvas sits on a screen of another shape, per axis: 0 at the left
// (top) edge, 0.5 centred, 1 at the right (bottom) edge.
struct CanvasAnchor {
  float x = 0.5f;
  float y = 0.5f;
};
inline constexpr CanvasAnchor kAnchorCentre{0.5f, 0.5f};
inline constexpr CanvasAnchor kAnchorTopLeft{0, 0};
inline constexpr CanvasAnchor kAnchorTop{0.5f, 0};
inline constexpr CanvasAnchor kAnchorTopRight{1, 0};
inline constexpr CanvasAnchor kAnchorLeft{0, 0.5f};
inline constexpr CanvasAnchor kAnchorRight{1, 0.5f};
inline constexpr CanvasAnchor kAnchorBottomLeft{0, 1};
inline constexpr CanvasAnchor kAnchorBottom{0.5f, 1};
inline constexpr CanvasAnchor kAnchorBottomRight{1, 1};

// Screen pixels per canvas unit for a W x H canvas: the smaller of
// width / W and height / H, so the whole canvas is on the screen.
float CanvasScale(float canvasWidth, float canvasHeight);
// The matrix that lays a W x H design canvas on the screen at CanvasScale,
// placed by `anchor` (centred by default). Its offset is in whole pixels, so a
// canvas drawn on two screens of the same height is the same picture shifted.
Matrix4x4 CanvasMatrix(float canvasWidth, float canvasHeight, CanvasAnchor anchor = kAnchorCentre);
// The matrix that covers the whole screen with the canvas, keeping its shape
// and cutting off what overflows (centred): for backgrounds.
Matrix4x4 CanvasCoverMatrix(float canvasWidth, float canvasHeight);
// The screen's rect in the canvas units of `matrix` (no rotation): what a
// background drawn through it must fill to reach every edge.
Rect ScreenRectOnCanvas(const Matrix4x4& matrix);

}  // namespace platform
