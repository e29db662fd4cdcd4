#include "menus/gun_shop_screen.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/services/services.h"
#include "platform/store/prefs.h"
#include "progress/progress_keys.h"
#include "progress/progress_rules.h"
#include "progress/wallet.h"

namespace game {

using platform::GUI;
using platform::Prefs;
using platform::Rect;

const std::array<ShopRifle, kShopRifleCount>& ShopRifles() {
  static const std::array<ShopRifle, kShopRifleCount> table = {{
      {1, "MG-28 - Thunder Action", "2 x", "75", "1 Bullet", "18 m", 0, ""},
      {2, "Dagunov 2020", "4 x", "80", "2 Bullet", "16 m", 200, " $200"},
      {3, "Megnum - Hunter's Pro", "6 x", "90", "3 Bullet", "27 m", 240, " $240"},
      {4, "Scaar 45 MODD", "6 x", "85", "4 Bullet", "28 m", 400, " $400"},
      {5, "Automatic SSG 08", "8 x", "98", "8 Bullet", "22 m", 800, " $800"},
      {6, "Destroyer - Hunter's Rifle", "10 x", "106", "6 Bullet", "38 m", 1200, " $1200"},
      {7, "ARR 25 - Eliminator", "12 x", "130", "10 Bullet", "55 m", 1500, " $1500"},
  }};
  return table;
}

bool IsRifleOwned(int no) { return no == 1 || (no >= 2 && no <= 7 && Prefs::GetInt(keys::GunOwnedKey(no)) == 1); }

void Gun_Select::Awake() {
  progress::DefaultGun();
  coinbox = false;
  no = 1;
}

void Gun_Select::PlaySound(const platform::AudioClipPtr& clip) {
  if (!clip) return;
  if (auto* source = GetComponent<platform::AudioSource>()) source->PlayOneShot(clip);
}

void Gun_Select::ShowModel() {
  for (int i = 0; i < 8; ++i)
    if (auto* model = guns[static_cast<std::size_t>(i)].get()) model->SetActive(i + 1 == no);
}

bool Gun_Select::Purchase() {
  PlaySound(buttonSound);
  const ShopRifle& rifle = ShopRifles()[static_cast<std::size_t>(no - 1)];
  if (cash < rifle.price) {
    coinbox = true;
    return false;
  }
  const std::optional<int> left = wallet::Spend(rifle.price, {{keys::GunOwnedKey(no), 1}});
  if (!left) {
    coinbox = true;
    return false;
  }
  money = cash = *left;
  return true;
}

void Gun_Select::Equip() {
  if (leaving_) return;
  leaving_ = true;
  Prefs::SetInt(keys::Gun, no);
  PlaySound(weaponEquipSound);
  StartCoroutine(waitforLevels());
}

void Gun_Select::OnGUI() {
  const float W = originalWidth, H = originalHeight;
  cash = wallet::Cash();
  scalegui = {platform::CanvasScale(W, H), platform::CanvasScale(W, H), 1};
  const platform::Matrix4x4 saved = GUI::matrix;
  GUI::matrix = platform::CanvasMatrix(W, H);

  {
    auto edge = platform::AtEdge({W - 140, 140, 158, 36}, W, H);
    GUI::Label({W - 140, 140, 158, 36}, std::to_string(cash), cashstyle);
  }
  GUI::DrawTexture({W / 2 - 250, H / 2 - 150, 500, 90}, labelBG);
  GUI::DrawTexture({W / 2 - 410, H / 2 - 30, 230, 200}, DescriptionBG);
  static const char* captions[] = {"Zoom : ", "Power : ", "Capacity : ", "Stability : "};
  for (int i = 0; i < 4; ++i) GUI::Label({W / 2 - 400, H / 2 - 20 + 40.0f * i, 110, 50}, captions[i], Descriptionstyle);

  if (!coinbox) {
    const Rect previous{25, H / 2, 53, 71}, next{W - 80, H / 2, 53, 71};
    if (auto edge = platform::AtEdge(previous, W, H); no != 1 && GUI::Button(previous, "", previousbtn)) {
      PlaySound(buttonSound);
      no -= 1;
    }
    if (auto edge = platform::AtEdge(next, W, H); no != 7 && GUI::Button(next, "", nextbtn)) {
      PlaySound(buttonSound);
      no += 1;
    }
    if (no >= 1 && no <= 7) {
      const ShopRifle& rifle = ShopRifles()[static_cast<std::size_t>(no - 1)];
      // Across the banner it is written on, so a long name fits on it.
      GUI::Label({W / 2 - 235, H / 2 - 150, 470, 90}, rifle.name, lblstyle);
      const char* values[] = {rifle.zoom, rifle.power, rifle.capacity, rifle.stability};
      for (int i = 0; i < 4; ++i)
        GUI::Label({W / 2 - 290, H / 2 - 20 + 40.0f * i, 100, 50}, values[i], DescriptionTextstyle);
      ShowModel();
      if (IsRifleOwned(no)) {
        const bool equipped = Prefs::GetInt(keys::Gun) == no;
        if (equipped) {
          if (GUI::Button({W / 2 - 100, H - 150, 192, 80}, "", equipedStyle) && !leaving_) {
            leaving_ = true;
            platform::SceneManager::LoadScene("LevelSelection");
          }
        } else if (GUI::Button({W / 2 - 100, H - 150, 192, 80}, "", equipStyle)) {
          Equip();
        }
      } else {
        GUI::Label({W / 2 - 100, H - 155, 192, 68}, rifle.priceText, priceStyle);
        const Rect buy{W - 280, H - 80, 192, 68};
        if (auto edge = platform::AtEdge(buy, W, H); GUI::Button(buy, "", buyStyle1)) Purchase();
      }
    }
    if (auto edge = platform::AtEdge(BackRect(), W, H); GUI::Button(BackRect(), "", backbtn) && !leaving_) {
      leaving_ = true;
      StartCoroutine(waitforMenu());
    }
  }
  if (coinbox) {
    if (inappshade) GUI::DrawTexture(platform::ScreenRectOnCanvas(GUI::matrix), inappshade);
    GUI::DrawTexture({W / 2 - 275, H / 2 - 162, 550, 324}, inappbox);
    if (GUI::Button({W / 2 - 57, H / 2 - 30, 120, 120}, "", closestyle)) {
      PlaySound(buttonSound);
      coinbox = false;
    }
  }
  GUI::matrix = saved;
}

platform::Routine Gun_Select::waitforMenu() {
  PlaySound(buttonSound);
  co_await platform::Wait(kBackWait);
  platform::SceneManager::LoadScene("Newmenu");
}

platform::Routine Gun_Select::waitforLevels() {
  co_await platform::Wait(kEquipWait);
  platform::SceneManager::LoadScene("LevelSelection");
}

}  // namespace game
