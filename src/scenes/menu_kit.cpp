#include "scenes/menu_kit.h"

#include <cmath>

#include "menus/menu_music.h"
#include "platform/audio/audio.h"
#include "platform/render/render.h"
#include "content/content_cache.h"

namespace game {

using platform::GameObject;
using platform::Rect;

namespace {
// Rounds to the nearest pixel where a plain cast would cut down: 64.6 gives 65, not 64.
int Px(float v) { return static_cast<int>(std::lround(v)); }

// Expects `go` to carry its ScreenPicture already; both callers make that with a null texture, so
// these three textures are the only art the button is given.
SceneButton* FinishButton(GameObject* go, platform::TexturePtr normal, platform::TexturePtr hover,
                          platform::TexturePtr pressed, std::function<void()> onClick) {
  auto* button = go->AddComponent<SceneButton>();
  button->normalTexture = std::move(normal);
  button->hoverTexture = std::move(hover);
  button->pressedTexture = std::move(pressed);
  button->onClick = std::move(onClick);
  button->clickSound = ContentCache::Get().GetAudioClip("ButtonClick");
  go->AddComponent<platform::AudioSource>();
  return button;
}
}  // namespace

GameObject* MakePictureObject(const std::string& name, platform::TexturePtr texture, Rect rect,
                              platform::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* picture = go->AddComponent<platform::ScreenPicture>(std::move(texture), rect);
  picture->canvas = platform::Vector2(kMenuCanvasW, kMenuCanvasH);
  // A shade over the whole canvas shades the whole screen, whatever its shape.
  picture->canvasCover = rect.x <= 0 && rect.y <= 0 && rect.width >= kMenuCanvasW && rect.height >= kMenuCanvasH;
  return go;
}

// Returns the component rather than its object, so a caller can keep it and change the text later.
platform::ScreenText* MakeTextObject(const std::string& name, std::string text, Rect rect, int size,
                                     platform::Color color, platform::TextAnchor alignment, bool bold, bool wrap,
                                     platform::Transform* parent) {
  GameObject* go = GameObject::Create(name, parent);
  auto* t = go->AddComponent<platform::ScreenText>();
  t->pixelRect = rect;
  t->canvas = platform::Vector2(kMenuCanvasW, kMenuCanvasH);
  t->text = std::move(text);
  t->fontSize = size;
  t->color = color;
  t->alignment = alignment;
  t->bold = bold;
  t->wordWrap = wrap;
  return t;
}

SceneButton* MakeSceneButton(const std::string& name, std::string_view caption, Rect rect, ButtonTone tone,
                             std::function<void()> onClick, platform::Transform* parent) {
  // A button named "Play" gets the pictures "menu.Play", "menu.Play.hover" and "menu.Play.active".
  const std::string art = "menu." + name;
  const int w = Px(rect.width), h = Px(rect.height);
  GameObject* go = MakePictureObject(name, nullptr, rect, parent);
  return FinishButton(go, MakeButtonPicture(art, w, h, caption, tone, platform::ControlState::Normal),
                      MakeButtonPicture(art + ".hover", w, h, caption, tone, platform::ControlState::Hover),
                      MakeButtonPicture(art + ".active", w, h, caption, tone, platform::ControlState::Active),
                      std::move(onClick));
}

SceneButton* MakeSceneIconButton(const std::string& name, Icon icon, Rect rect, ButtonTone tone,
                                 std::function<void()> onClick, platform::Transform* parent) {
  // The style serves only as a source of the three backgrounds. The icon art is sized from the
  // width alone; the height reaches just the object's rect.
  const platform::GUIStyle style = MakeIconButtonStyle("menu." + name, Px(rect.width), icon, tone);
  GameObject* go = MakePictureObject(name, nullptr, rect, parent);
  return FinishButton(go, style.normal.background, style.hover.background, style.active.background, std::move(onClick));
}

// The flag lives on the picture, not the button. A null button, or one without a picture, passes
// through unchanged, so this can wrap a Make call directly.
SceneButton* AsBackButton(SceneButton* button) {
  if (auto* picture = button ? button->GetComponent<platform::ScreenPicture>() : nullptr) picture->backAction = true;
  return button;
}

void MakeFlatCamera(platform::Color color) {
  GameObject* go = GameObject::Create("Main Camera");
  go->tag = "MainCamera";
  auto* camera = go->AddComponent<platform::Camera>();
  camera->clearFlags = platform::CameraClearFlags::SolidColor;
  camera->backgroundColor = color;
  // An empty mask selects no layers, leaving the camera only its clear colour to draw.
  camera->cullingMask = 0;
  go->AddComponent<platform::AudioListener>();
}

void MakeMenuMusic() {
  GameObject* music = GameObject::Create("Music");
  music->AddComponent<platform::AudioSource>();
  music->AddComponent<bgmusic>()->bgmusicaud = ContentCache::Get().GetAudioClip("MenuMusic");
}

}  // namespace game
