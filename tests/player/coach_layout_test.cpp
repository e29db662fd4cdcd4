// Where the first hunt's tip cards go on screens of every shape, at every UI
// scale and for either hand: never over FIRE, ZOOM, the crosshair or Skip,
// always on the screen, each arrow leaving the card's edge toward what it names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "mission/mission_controller.h"
#include "platform/gui/gui.h"
#include "platform/gui/screen.h"
#include "player/coach_layout.h"
#include "player/coach_marks.h"
#include "player/control_layout.h"

using namespace game;
using platform::Rect;
using platform::Vector2;

namespace {

bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Within(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// FIRE and ZOOM as the touch controls lay them: grown by the UI scale from their bottom corner.
Rect InItsCorner(const Rect& r) {
  return platform::UiScaledRect(r, {r.x + r.width / 2 < 512 ? 0.0f : 1024.0f, 768.0f});
}

struct ScreenSetting {
  int width, height;
  float uiScale;
  bool leftHanded;
};

class CoachLayoutTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::Screen::width = 1024;
    platform::Screen::height = 768;
    platform::GUI::uiScale = 1;
  }
};

TEST_F(CoachLayoutTest, NoCardCoversTheControlsOrTheCrosshairOnAnyScreen) {
  const ScreenSetting settings[] = {
      {1024, 768, 1, false},     {1280, 720, 1, false},   {1280, 720, 1, true},
      {1024, 768, 1.5f, false},  {1280, 720, 1.5f, true}, {800, 600, 0.9f, false},
      {1280, 1024, 1.5f, false}, {2560, 1080, 1, false},  {1024, 768, 1.5f, true},
  };
  const CoachMark marks[] = {CoachMark::Look, CoachMark::Zoom, CoachMark::Fire, CoachMark::Lead, CoachMark::Health};
  CoachMarks::Host hunting;
  hunting.health = GUI_Controller::kHealthRow;
  CoachMarks::Host dino;
  dino.skip = {1024 / 2 - 125, 140, 250, 44};
  for (const ScreenSetting& at : settings) {
    platform::Screen::width = at.width;
    platform::Screen::height = at.height;
    platform::GUI::uiScale = at.uiScale;
    const rules::TouchLayout layout = rules::LayoutFor(at.leftHanded);
    for (const CoachMarks::Host* host : {&hunting, &dino}) {
      const rules::CoachScene scene =
          CoachMarks::SceneOnScreen(InItsCorner(layout.fire), InItsCorner(layout.zoom), {1024, 768}, *host);
      for (CoachMark mark : marks) {
        if (mark == CoachMark::Health && host->health.width <= 0) continue;
        SCOPED_TRACE(std::to_string(at.width) + "x" + std::to_string(at.height) + " at " + std::to_string(at.uiScale) +
                     (at.leftHanded ? " left-handed" : "") + (host == &dino ? " dinosaurs" : "") + ", mark " +
                     std::to_string(static_cast<int>(mark)));
        const rules::CoachCardPlace p = rules::PlaceCoachCard(mark, scene);
        EXPECT_FALSE(Overlap(p.card, scene.fire)) << "over FIRE";
        EXPECT_FALSE(Overlap(p.card, scene.zoom)) << "over ZOOM";
        EXPECT_FALSE(Overlap(p.card, scene.crosshair)) << "over the crosshair";
        EXPECT_FALSE(Overlap(p.card, scene.skip)) << "over Skip tips";
        EXPECT_TRUE(Within(p.card, scene.view)) << "off the screen at " << p.card.x << "," << p.card.y;
        // The arrow leaves the card's rim and points away from it, at its mark.
        const bool onRim =
            std::abs(p.from.x - p.card.x) < 0.01f || std::abs(p.from.x - (p.card.x + p.card.width)) < 0.01f ||
            std::abs(p.from.y - p.card.y) < 0.01f || std::abs(p.from.y - (p.card.y + p.card.height)) < 0.01f;
        EXPECT_TRUE(onRim) << "the arrow leaves from " << p.from.x << "," << p.from.y;
        EXPECT_FALSE(Within({p.to.x, p.to.y, 0, 0}, p.card)) << "the arrow points into its own card";
      }
    }
  }
}

TEST(CoachArrow, LeavesTheEdgeFacingItsTargetAwayFromTheCorners) {
  const Rect card{100, 100, 400, 80};
  struct Case {
    const char* name;
    Vector2 target, want;
  };
  const Case cases[] = {
      {"below, inside the card's span", {300, 220}, {300, 180}},
      {"above, past the left corner", {60, 40}, {120, 100}},
      {"left, level with the card", {60, 150}, {100, 150}},
      {"left, level with its top corner", {60, 101}, {100, 114}},
      {"right, a little low", {560, 200}, {500, 166}},
      {"below and far left: the bottom", {90, 400}, {120, 180}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector2 from = rules::CoachArrowStart(card, c.target);
    EXPECT_FLOAT_EQ(from.x, c.want.x);
    EXPECT_FLOAT_EQ(from.y, c.want.y);
  }
}

}  // namespace
