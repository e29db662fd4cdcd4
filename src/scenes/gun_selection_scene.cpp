// "GunSelection": the gun shop. The rifle on show turns slowly on a lit stand in
// the middle of a dark showroom; its name sits on a banner above it, what it
// does on a panel to the left, and cash in the top right corner. The arrows
// page through the seven rifles; buy, equip and back sit along the bottom.
#include <string>

#include "menus/gun_shop_screen.h"
#include "platform/audio/audio.h"
#include "platform/core/transform.h"
#include "platform/render/render.h"
#include "player/rifle_turntable.h"
#include "scenes/build_list.h"
#include "content/content_cache.h"
#include "content/rifle_view_model.h"
#include "content/ui/painter.h"
#include "content/ui/ui_art.h"
#include "content/ui/ui_icons.h"
#include "content/ui/ui_look.h"
#include "scenes/game_setup.h"
#include "scenes/menu_kit.h"
#include "content/ui/menu_art.h"

namespace game {

using namespace platform;

namespace {

// The box that says the cash is short; its words are part of the picture.
TexturePtr CashBoxPicture(int w, int h) {
  const UiLook& l = Look();
  Painter p(w, h);
  const Rect body{10, 10, w - 20.0f, h - 20.0f};
  p.DropShadow(body, l.cornerRadius, 14, {0, 6}, l.shadow);
  // Solid, unlike the see-through panels: nothing of the shop shows through a question.
  p.FillRoundedRect(body, l.cornerRadius,
                    Paint::Vertical(body, Color(l.panelTop.r, l.panelTop.g, l.panelTop.b, 1),
                                    Color(l.panelBottom.r, l.panelBottom.g, l.panelBottom.b, 1)));
  p.StrokeRoundedRect(body, l.cornerRadius, l.edgeWidth, Paint::Solid(l.panelEdge));
  // Words above the middle: the close button sits over the lower half.
  p.Text("NOT ENOUGH CASH", {20, 22, w - 40.0f, 50}, l.titleSize * 0.6f, true, Paint::Solid(l.gold));
  p.Text("Win more missions to afford this rifle.", {20, 76, w - 40.0f, 40}, l.bodySize, false, Paint::Solid(l.text));
  return p.Finish("shop.cashbox");
}

void BuildShowroom(Gun_Select& shop) {
  RenderSettings::ambientLight = {0.42f, 0.42f, 0.40f, 1};
  GameObject* cam = GameObject::Create("Main Camera");
  cam->tag = "MainCamera";
  auto* camera = cam->AddComponent<Camera>();
  camera->clearFlags = CameraClearFlags::SolidColor;
  camera->backgroundColor = {0.09f, 0.12f, 0.11f, 1};
  camera->fieldOfView = 32;
  camera->nearClipPlane = 0.05f;
  camera->farClipPlane = 30;
  // The stand sits right of the middle and below the banner, clear of the panel.
  cam->transform()->SetPosition({-0.3f, 0.42f, -3.4f});
  cam->transform()->LookAt({-0.3f, 0.2f, 0});
  cam->AddComponent<AudioListener>();

  GameObject* key = GameObject::Create("Key Light");
  auto* light = key->AddComponent<Light>();
  light->intensity = 1.15f;
  light->color = {1.0f, 0.95f, 0.86f, 1};
  key->transform()->SetRotation(Euler(35, 30, 0));
  GameObject* rim = GameObject::Create("Rim Light");
  auto* back = rim->AddComponent<Light>();
  back->intensity = 0.5f;
  back->color = {0.7f, 0.8f, 1.0f, 1};
  rim->transform()->SetRotation(Euler(20, 200, 0));

  // Each rifle turns about its own stand; the shop shows one at a time.
  for (int n = 1; n <= 8; ++n) {
    GameObject* stand = GameObject::Create("Gun" + std::to_string(n));
    stand->transform()->SetPosition({0, 0, 0});
    stand->AddComponent<Weapon_Rotation>();
    if (n <= 7) SpawnRifleDisplay(n, {0, 0, -0.2f}, Quaternion(1, 0, 0, 0), stand->transform());
    stand->SetActive(n == 1);
    shop.guns[static_cast<std::size_t>(n - 1)] = stand;
  }
}

void BuildGunSelection(Scene&) {
  const UiLook& l = Look();
  GameObject* go = GameObject::Create("GunShop");
  go->AddComponent<AudioSource>();
  auto* shop = go->AddComponent<Gun_Select>();
  BuildShowroom(*shop);
  // The shop's title and the plaque behind the cash figure.
  MakePictureObject("ShopTitle", MakeTitle("shop.title", "GUN SHOP", 420, 84), {302, 40, 420, 84});
  MakePictureObject("CashPlaque", MakeCashPlaque("levels.cashbg", 282, 70), {1024 - 200, 123, 190, 70});
  MakePictureObject("Coin", MakeCoinBadge("shop.coin", 80, 80), {1024 - 205, 118, 80, 80});

  shop->labelBG = MakePanel("shop.banner", 500, 90);
  shop->DescriptionBG = MakePanel("shop.description", 230, 200);
  shop->inappbox = CashBoxPicture(550, 324);
  shop->inappshade = MakeShade("shop.cashshade", {0, 0, 0, 0.7f});
  shop->cashstyle = MakeTextStyle("Cash", l.bodySize + 6, l.gold, TextAnchor::MiddleLeft, true);
  shop->lblstyle = MakeTextStyle("RifleName", l.bodySize + 4, l.text, TextAnchor::MiddleCenter, true);
  shop->Descriptionstyle = MakeTextStyle("Caption", l.smallSize, l.textDim, TextAnchor::MiddleLeft);
  shop->Descriptionstyle.padding.left = 8;  // off the panel's edge, not on it
  shop->DescriptionTextstyle = MakeTextStyle("Value", l.smallSize + 2, l.text, TextAnchor::MiddleLeft, true);
  shop->priceStyle = MakeTextStyle("Price", l.bodySize + 8, l.gold, TextAnchor::MiddleCenter, true);
  shop->previousbtn = MakeIconButtonStyle("Previous", 64, Icon::Back);
  shop->nextbtn = MakeIconButtonStyle("Next", 64, Icon::Next);
  shop->equipStyle = MakeButtonStyle("Equip", 192, 80, "EQUIP");
  shop->equipedStyle = MakeButtonStyle("Equipped", 192, 80, "EQUIPPED", ButtonTone::Secondary);
  shop->buyStyle1 = MakeButtonStyle("Buy", 192, 68, "BUY");
  shop->closestyle = MakeIconButtonStyle("Close", 120, Icon::Close, ButtonTone::Danger);
  shop->backbtn = MakeButtonStyle("Back", 200, 70, "BACK", ButtonTone::Secondary);
  // Escape or B: Back, or the cash box's Close while it is up (drawn after Back, so it goes first).
  shop->backbtn.backAction = shop->closestyle.backAction = true;
  ContentCache& content = ContentCache::Get();
  shop->buttonSound = content.GetAudioClip("ButtonClick");
  shop->weaponEquipSound = content.GetAudioClip("Equip");
  MakeMenuMusic();
}

}  // namespace

void RegisterGunSelectionScene() { RegisterScene("GunSelection", BuildGunSelection); }

}  // namespace game
