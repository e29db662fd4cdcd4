#pragma once
// Pieces the menu scenes are made of: panels, texts and buttons as scene
// objects on the 1024 x 768 canvas, in the game's look, and a plain camera
// for screens without a 3D view. Objects are drawn in the order they are made,
// children after their parent.
#include <functional>
#include <string>
#include <string_view>

#include "menus/scene_button.h"
#include "platform/core/game_object.h"
#include "platform/gui/gui.h"
#include "content/ui/ui_art.h"

namespace game {

inline constexpr float kMenuCanvasW = 1024, kMenuCanvasH = 768;

// A picture object on the canvas (a panel, a logo, an overlay).
platform::GameObject* MakePictureObject(const std::string& name, platform::TexturePtr texture, platform::Rect rect,
                                        platform::Transform* parent = nullptr);
// A text object on the canvas.
platform::ScreenText* MakeTextObject(const std::string& name, std::string text, platform::Rect rect, int size,
                                     platform::Color color, platform::TextAnchor alignment, bool bold = false,
                                     bool wrap = false, platform::Transform* parent = nullptr);
// A button object named `name`, its caption painted on its picture; a press
// calls `onClick` after the click sound (with effects on).
SceneButton* MakeSceneButton(const std::string& name, std::string_view caption, platform::Rect rect, ButtonTone tone,
                             std::function<void()> onClick, platform::Transform* parent = nullptr);
// The same with an icon instead of a word.
SceneButton* MakeSceneIconButton(const std::string& name, Icon icon, platform::Rect rect, ButtonTone tone,
                                 std::function<void()> onClick, platform::Transform* parent = nullptr);
// Makes `button` its screen's way back: Escape or B press it.
SceneButton* AsBackButton(SceneButton* button);
// A camera that only clears to `color`, for screens drawn on a plain ground.
void MakeFlatCamera(platform::Color color);
// The menu music's object ("Music"). Every menu screen has one, so the tune
// carries on from screen to screen (the engine hands the playing voice from
// one scene's music to the next) and the "Music" switch rules it on each.
void MakeMenuMusic();

}  // namespace game
