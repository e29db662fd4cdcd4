// The mission screens' art on its grid, checked on the pictures themselves at
// the rects the controller draws them into: the start panel leaves the ZOOM
// button in sight and Start's pill keeps right of it; the success board ends
// short of Home and the failure board short of Upgrade's pill.
#include <gtest/gtest.h>

#include <algorithm>

#include "kit/test_game.h"
#include "mission/mission_controller.h"
#include "platform/render/render.h"
#include "scenes/rigs/mission_rig.h"

namespace {

using namespace platform;
using game::GUI_Controller;

constexpr float W = 1024, H = 728;  // the mission screens' canvas

// The most opaque pixel of `texture`, drawn at `drawn` on the canvas, inside
// the canvas rect `area`.
float MostInk(const TexturePtr& texture, const Rect& drawn, const Rect& area) {
  float most = 0;
  const float sx = texture->width() / drawn.width, sy = texture->height() / drawn.height;
  for (float y = std::max(area.y, drawn.y); y < std::min(area.y + area.height, drawn.y + drawn.height); y += 2)
    for (float x = std::max(area.x, drawn.x); x < std::min(area.x + area.width, drawn.x + drawn.width); x += 2) {
      const int px = std::min(texture->width() - 1, static_cast<int>((x - drawn.x) * sx));
      const int py = std::min(texture->height() - 1, static_cast<int>((y - drawn.y) * sy));
      most = std::max(most, texture->GetPixel(px, py).a);
    }
  return most;
}

class MissionPanels : public ::testing::Test {
 protected:
  void SetUp() override { game::DressMissionController(*controller); }
  testkit::TestGame game;
  GUI_Controller* controller = game.CreateWith<GUI_Controller>("MissionController");
};

TEST_F(MissionPanels, TheStartPanelLeavesTheZoomButtonInSight) {
  // ZOOM: (30, 600, 120, 140) on the controls' 1024 x 768 canvas.
  const Rect zoom{30, 600 * H / 768, 120, 140 * H / 768};
  EXPECT_EQ(MostInk(controller->Startbg, {0, H / 2 - 275, 500, 550}, zoom), 0.0f);
  EXPECT_EQ(MostInk(controller->startstyle.normal.background, GUI_Controller::kStartButton, zoom), 0.0f);
  // Start lies below the card, clear of its edge: no part of the card reaches it.
  const Rect card{0, H / 2 - 275, 500, 550};
  EXPECT_LT(MostInk(controller->Startbg, card, GUI_Controller::kStartButton), 0.5f) << "the card ends above Start";
  // And the panel is there: its card holds the mission text.
  EXPECT_GT(MostInk(controller->Startbg, {0, H / 2 - 275, 500, 550}, {15, H / 2 - 120, 400, 80}), 0.9f);
}

TEST_F(MissionPanels, ResultBoardsEndShortOfTheButtonsBesideThem) {
  const Rect screen{0, 0, W, H};
  // The board is nearly opaque; the veil round it (and its soft shadow) is not.
  const float veil = 0.9f;
  const Rect home{W - 240, H - 250, 200, 64};
  EXPECT_LT(MostInk(controller->gameoverTexture, screen, home), veil) << "Home sits on the success board";
  const Rect upgrade{W / 2 + 190, H / 2 - 20, 300, 150};
  // Where Upgrade's pill shows, the failure board has ended.
  float pillLeft = upgrade.x + upgrade.width;
  for (float x = upgrade.x; x < upgrade.x + upgrade.width; x += 2)
    if (MostInk(controller->upgradebtn.normal.background, upgrade, {x, upgrade.y, 2, upgrade.height}) > 0.5f) {
      pillLeft = x;
      break;
    }
  ASSERT_LT(pillLeft, upgrade.x + upgrade.width) << "no pill drawn";
  EXPECT_LT(MostInk(controller->failedbackdrop, screen, {pillLeft, upgrade.y, upgrade.width, upgrade.height}), veil);
}

}  // namespace
