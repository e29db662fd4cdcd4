#pragma once
// The pictures of the player's controls, painted in code: the fire button at
// rest and pressed, the drawn fire and zoom buttons, the crosshair and the
// scope's picture.
#include "platform/gui/gui.h"

namespace game {

// The fire button's picture is this size on the 1024 x 768 canvas.
inline constexpr int kFireButtonW = 120, kFireButtonH = 140;

platform::TexturePtr FirePicture(bool pressed);
// The drawn fire button sits over the fire picture: a faint ring only.
platform::GUIStyle ShootStyle();
platform::GUIStyle ZoomStyle();
platform::TexturePtr CrosshairTexture();
// The scope's picture reaches past the 1024 x 768 canvas on every side, one
// texel per canvas unit, so that its black surround still covers a wide or a
// tall screen where the canvas is centred at one scale (the lens stays round).
inline constexpr platform::Rect kScopeRect{-512, -384, 2048, 1536};
inline constexpr struct { int x, y; } kScopeSize{2048, 1536};
platform::TexturePtr ScopeOverlayTexture();
// The same with the colour aid: the red dot in a white, black-edged diamond.
platform::TexturePtr ScopeOverlayAidTexture();
// The flash of a wound, stretched over the whole screen: deep red at the
// edges, fading to clear a fifth of the way in.
platform::TexturePtr HurtFlashTexture();

}  // namespace game
