// Every word a screen draws stays on what it is written on: each text's ink
// lies inside the smallest panel it is drawn over (the opaque part of a
// picture drawn before it, or its own button's picture), or on the screen
// when it is drawn over the world. Checked on every screen at 1024 x 768 and,
// for the main ones, on a wide screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "dino/dino_mission_controller.h"
#include "kit/test_game.h"
#include "menus/boot_screen.h"
#include "menus/campaign_map_screen.h"
#include "menus/campaign_levels.h"
#include "menus/gun_shop_screen.h"
#include "mission/mission_controller.h"
#include "platform/anim/anim.h"
#include "platform/core/game_object.h"
#include "platform/gui/font.h"
#include "platform/gui/gui.h"
#include "platform/physics/physics.h"
#include "platform/services/services.h"
#include "scenes/game_setup.h"

namespace {

using namespace platform;
using game::GUI_Controller;

// The part of a picture at least half opaque, as a rect of 0..1 of its size.
Rect OpaqueShare(const Texture& t) {
  static std::map<const Texture*, std::pair<std::uint64_t, Rect>> seen;
  auto [it, fresh] = seen.try_emplace(&t);
  if (!fresh && it->second.first == t.version()) return it->second.second;
  const int w = t.width(), h = t.height();
  int x0 = w, y0 = h, x1 = 0, y1 = 0;
  const auto& px = t.pixels();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      if (px[(static_cast<std::size_t>(y) * w + x) * 4 + 3] >= 128) {
        x0 = std::min(x0, x), y0 = std::min(y0, y);
        x1 = std::max(x1, x + 1), y1 = std::max(y1, y + 1);
      }
  Rect share = x0 < x1 ? Rect{float(x0) / w, float(y0) / h, float(x1 - x0) / w, float(y1 - y0) / h} : Rect{0, 0, 0, 0};
  it->second = {t.version(), share};
  return share;
}

Rect PanelOf(const DrawItem& item) {
  const Rect s = OpaqueShare(*item.texture);
  const Rect& r = item.rect;
  return {r.x + s.x * r.width, r.y + s.y * r.height, s.width * r.width, s.height * r.height};
}

bool Holds(const Rect& outer, const Rect& inner, float slack) {
  return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
         inner.x + inner.width <= outer.x + outer.width + slack &&
         inner.y + inner.height <= outer.y + outer.height + slack;
}

std::string Describe(const Rect& r) {
  return std::to_string(int(r.x)) + "," + std::to_string(int(r.y)) + " " + std::to_string(int(r.width)) + "x" +
         std::to_string(int(r.height));
}

// One line per text that leaves its panel, naming the text and the panel.
std::vector<std::string> TextsOffTheirPanels(const DrawRecord& record) {
  std::vector<std::string> faults;
  const Rect screen{0, 0, float(Screen::width), float(Screen::height)};
  for (std::size_t i = 0; i < record.items.size(); ++i) {
    const DrawItem& item = record.items[i];
    if (item.text.empty() || item.color.a <= 0.01f) continue;
    const TextLayout layout = LayoutText(item);
    if (layout.quads.empty()) continue;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const GlyphQuad& q : layout.quads)
      for (const Vector2& c : q.corners)
        x0 = std::min(x0, c.x), y0 = std::min(y0, c.y), x1 = std::max(x1, c.x), y1 = std::max(y1, c.y);
    const Rect ink{x0, y0, x1 - x0, y1 - y0};
    const Vector2 middle{x0 + ink.width / 2, y0 + ink.height / 2};
    // The smallest panel under the text's middle: its own picture, or one drawn before it.
    const DrawItem* under = nullptr;
    Rect panel = screen;
    for (std::size_t j = 0; j <= i; ++j) {
      const DrawItem& p = record.items[j];
      if (!p.texture || p.color.a <= 0.01f) continue;
      const Rect r = PanelOf(p);
      if (r.width <= 0 || !r.Contains(middle) || r.width * r.height > panel.width * panel.height) continue;
      under = &p;
      panel = r;
    }
    // A glyph's bitmap carries a pixel of blank edge each side.
    if (!Holds(panel, ink, 2) || !Holds(screen, ink, 0))
      faults.push_back("\"" + item.text + "\" (" + item.styleName + ") leaves " +
                       (under ? under->textureName : std::string("the screen")) + ": ink " + Describe(ink) +
                       ", panel " + Describe(panel));
  }
  return faults;
}

class LabelsInPanels : public ::testing::Test {
 protected:
  void SetUp() override {
    game::InstallGame();
    PhysicsModule::Install();
    AnimationModule::Install();
  }
  void TearDown() override { SetSize(1024, 768); }
  static void SetSize(int w, int h) {
    Screen::width = w;
    Screen::height = h;
  }
  // Some screens carry their words in their pictures only (`texts` false).
  void Check(const std::string& screen, bool texts = true) {
    game.Frames(2);
    SCOPED_TRACE(screen + " at " + std::to_string(Screen::width) + "x" + std::to_string(Screen::height));
    const DrawRecord& record = LastDrawRecord();
    if (texts) {
      ASSERT_FALSE(record.Texts().empty()) << "the screen drew no text";
    }
    for (const std::string& fault : TextsOffTheirPanels(record)) ADD_FAILURE() << fault;
  }
  template <class T>
  static T* Find(const char* object) {
    GameObject* go = GameObject::Find(object);
    return go ? go->GetComponent<T>() : nullptr;
  }
  void StartHunt(const char* animal, const char* level) {
    std::string scene, error;
    ASSERT_TRUE(game::StartMissionFromCommandLine(animal, level, scene, error)) << error;
    ASSERT_TRUE(game.Load(scene));
    game.Frames(3);
  }
  testkit::TestGame game;
};

TEST_F(LabelsInPanels, MenuScreens) {
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
    SetSize(w, h);
    ASSERT_TRUE(game.Load("Boot"));
    Check("the consent panel");
    Adverts::SetConsent(true);
    ASSERT_TRUE(game.Load("Boot"));
    Check("the loading panel");
    ASSERT_TRUE(game.Load("Newmenu"));
    game.Seconds(3);
    Check("the main menu", false);
    ASSERT_TRUE(game.Load("AnimalSelection"));
    Check("the animal showcase");
    for (int animal = 0; animal < 6; ++animal) {
      game.SetPref("SelectedAnimal", animal);
      ASSERT_TRUE(game.Load("LevelSelection"));
      Check("level screen " + std::to_string(animal));
    }
    ASSERT_TRUE(game.Load("GunSelection"));
    Check("the gun shop");
    auto* shop = Find<game::Gun_Select>("GunShop");
    for (int rifle = 1; shop && rifle <= 7; ++rifle) {
      shop->no = rifle;
      Check("the gun shop, rifle " + std::to_string(rifle));
    }
    if (shop) {
      shop->coinbox = true;
      Check("the gun shop's cash box");
    }
    ASSERT_TRUE(game.Load("Settings"));
    Check("settings");
    ASSERT_TRUE(game.Load("Statistics"));
    Check("statistics");
  }
}

TEST_F(LabelsInPanels, TheCampaignMapAndEveryBriefing) {
  ASSERT_TRUE(game.Load("CampaignMap"));
  Check("the campaign map");
  auto* map = Find<game::SelectLevelScript>("CampaignMap");
  ASSERT_NE(map, nullptr);
  for (int k = 1; k <= game::kCampaignLevelCount; ++k) {
    map->leveldes = true;
    map->levelchoose = k;
    Check("campaign briefing " + std::to_string(k));
  }
  map->leveldes = false;
  map->buypopup = true;
  Check("the unlock popup");
}

TEST_F(LabelsInPanels, MissionScreens) {
  for (auto [w, h] : {std::pair{1024, 768}, std::pair{2560, 1080}}) {
    SetSize(w, h);
    StartHunt("stag", "1");
    Check("the start panel");
    auto* mission = GUI_Controller::InScene();
    ASSERT_NE(mission, nullptr);
    mission->start = false;
    Check("the hunt's HUD");
    game.SetState("GUI_Controller.pause", "true");
    Check("the pause screen");
    game.SetState("GUI_Controller.pause", "false");
    game.SetState("GUI_Controller.missionfailed", "true");
    Check("the failure board");
    StartHunt("stag", "1");
    GUI_Controller::InScene()->start = false;
    game.SetState("GUI_Controller.missionsuccess", "true");
    Check("the success board");
  }
}

TEST_F(LabelsInPanels, DinosaurScreens) {
  std::string scene, error;
  ASSERT_TRUE(game::StartMissionFromCommandLine("dino", "1", scene, error)) << error;
  ASSERT_TRUE(game.Load(scene));
  game.Frames(3);
  Check("a dinosaur mission");
  auto* dino = game::GameplayController::Find();
  ASSERT_NE(dino, nullptr);
  dino->timeOverCheck();
  Check("the dinosaur failure panel");
}

}  // namespace
