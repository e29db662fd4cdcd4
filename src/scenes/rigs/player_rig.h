#pragma once
// The player rig every hunting scene carries: the hunter standing at a spot with
// the touch controls, the look and a standing motor; the view camera and the
// camera that draws the rifle over it; the seven rifles of the gun shop in shop
// order (the holder equips the one the saved "Gun" names); the fire and zoom
// buttons; the crosshair and the scope; spent cases; and the action camera.
//
// Layers: the player sits on kPlayerLayer and the rifles on kRifleLayer, both
// among the layers the bullet's rays skip, so a bullet never strikes the
// shooter; spent cases lie on kShellLayer, also skipped, so a case on the
// ground never stops a shot.
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/render/render.h"

namespace platform {
class Camera;
}

namespace game {

class FPSInputController;

inline constexpr int kPlayerLayer = 27;
inline constexpr int kRifleLayer = 26;
inline constexpr int kShellLayer = 29;
// The view's field of view with the scope down.
inline constexpr float kViewFieldOfView = 60;

struct PlayerRig {
  platform::GameObject* player = nullptr;        // "Player", tagged "Player"
  platform::Camera* view = nullptr;              // "Main Camera", tagged "MainCamera"
  platform::Camera* rifleView = nullptr;         // "RifleCamera": draws the rifle layer over the view
  std::vector<platform::GameObject*> rifles;     // "Rifle1" ... "Rifle7", in shop order
  platform::GameObject* fireButton = nullptr;    // "FireButton", the screen picture
  platform::GameObject* actionCamera = nullptr;  // "ActionCamera"
};

// Builds the rig in the active scene with the player's eye at `eye`, facing
// `yawDegrees` (0 looks along +Z) and looking `pitchDegrees` up (down when negative).
PlayerRig BuildPlayerRig(platform::Vector3 eye, float yawDegrees = 0, float pitchDegrees = 0);

// The zoom steps of rifle `number` (fields of view, widest first): five steps
// from a gentle magnification to the rifle's rated zoom as the shop shows it
// ("2 x" ends at a view of 30 degrees), each narrower than the one before by
// the same factor.
std::vector<float> RifleZoomList(int number);

// The spent case the rifles throw out: the content kit's case, a small body
// that tumbles, and ShellDrop with the three tinkles.
platform::Prefab MakeShellPrefab();

// The controls' art: the fire button's two pictures, the fire and zoom styles.
void DressTouchControls(FPSInputController& input);
// The centred crosshair and the full-screen scope (a dark vignette round a fine duplex reticle).
platform::TexturePtr CrosshairTexture();
platform::TexturePtr ScopeOverlayTexture();

}  // namespace game
