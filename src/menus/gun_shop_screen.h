#pragma once
// The gun shop: page through the seven rifles, read what each does, buy it with
// mission cash, and pick the one to hunt with. "Gun" holds the equipped rifle,
// "Gun2" ... "Gun7" which rifles are owned, "Earnings" the cash. A purchase
// writes the cash and the ownership key as one set, so a crash between the two
// can neither take the cash and give nothing nor give the rifle for free.
#include <array>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/gui/gui.h"

namespace game {

// One row of the shop's table, its texts exactly as shown.
struct ShopRifle {
  int no;
  const char* name;
  const char* zoom;
  const char* power;
  const char* capacity;
  const char* stability;
  int price;              // 0 for rifle 1, which is always owned
  const char* priceText;  // " $200" (with its leading space)
};

inline constexpr int kShopRifleCount = 7;
const std::array<ShopRifle, kShopRifleCount>& ShopRifles();

// Rifle 1 is always owned; rifle n >= 2 when its "Gun<n>" key is 1.
bool IsRifleOwned(int no);

class Gun_Select : public platform::Behaviour {
 public:
  float originalWidth = 1024, originalHeight = 768;
  platform::Vector3 scalegui{1, 1, 1};
  // Gun1 ... Gun8 (index 0 .. 7); the eighth is always hidden.
  std::array<platform::Ref<platform::GameObject>, 8> guns;
  int no = 1;
  int cash = 0;
  int money = 0;
  bool coinbox = false;

  platform::TexturePtr labelBG, DescriptionBG, inappbox;
  // Laid over the whole screen under the cash box, so the rifle and the
  // panels behind it do not show through it.
  platform::TexturePtr inappshade;
  platform::GUIStyle cashstyle, lblstyle, Descriptionstyle, DescriptionTextstyle, priceStyle;
  platform::GUIStyle previousbtn, nextbtn, equipStyle, equipedStyle, buyStyle1, closestyle, backbtn;
  platform::AudioClipPtr buttonSound, weaponEquipSound;

  // The wait between the back click and "Newmenu", and between the equip sound
  // and "LevelSelection" (long enough to hear it before the scene goes).
  static constexpr double kBackWait = 0.4;
  static constexpr double kEquipWait = 0.6;

  // Back sits in the bottom left corner, as wide as the other buttons are tall
  // (a 200 x 150 area would run off the bottom of the screen and stretch its picture).
  platform::Rect BackRect() const { return {10, originalHeight - 95, 200, 70}; }

  void Awake() override;
  void OnGUI() override;

  // A press on the buy button for rifle `no`: true when it was bought.
  bool Purchase();
  // A press on the equip button: "Gun" is written at once; the level screens follow.
  void Equip();

 private:
  void PlaySound(const platform::AudioClipPtr& clip);
  void ShowModel();
  platform::Routine waitforMenu();
  platform::Routine waitforLevels();
  bool leaving_ = false;
};

}  // namespace game
