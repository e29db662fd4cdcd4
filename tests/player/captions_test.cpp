// Captions for the sounds that matter: which side a sound came from, shown
// only with the setting on, one line per sound however often it is said, at
// most a few at once, gone after their time, drawn under the style "caption".
#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/core/game_object.h"
#include "platform/gui/draw_record.h"
#include "player/captions.h"
#include "progress/game_settings.h"

using namespace game;
using platform::Vector3;

namespace {

TEST(CaptionSides, TheSideIsSeenFromTheView) {
  const Vector3 eye{10, 2, 10}, north{0, 0, 1};
  const struct {
    Vector3 from;
    const char* side;
  } cases[] = {{{10, 0, 40}, "ahead"}, {{10, 5, -20}, "behind"}, {{40, 0, 15}, "right"}, {{-20, 0, 5}, "left"}};
  for (const auto& c : cases) EXPECT_STREQ(Captions::SideOf(eye, north, c.from), c.side) << c.side;
  // Turned to face east (+X), what lay to the north is on the left.
  EXPECT_STREQ(Captions::SideOf(eye, {1, 0, 0}, {10, 0, 40}), "left");
}

TEST(Captions, ShownWithTheSettingOnceEachAndForAFewSeconds) {
  testkit::TestGame game;
  game.CreateWith<Captions>("Captions")->style.name = "anything";
  Captions::Say("Heartbeat");
  EXPECT_TRUE(Captions::shown.empty()) << "off by default";
  GameSettings s;
  s.captions = true;
  settings::Write(s);
  for (int i = 0; i < 3; ++i) Captions::Say("Heartbeat");
  Captions::Say("Wolf growls \u2014 left");
  game.Frames(1);
  ASSERT_EQ(Captions::shown.size(), 2u);
  const platform::DrawItem* line = platform::LastDrawRecord().FindText("Wolf growls \u2014 left");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->styleName, "caption");
  for (const char* more : {"Bear charges \u2014 behind", "Lion charges \u2014 right"}) Captions::Say(more);
  EXPECT_EQ(static_cast<int>(Captions::shown.size()), Captions::kMostShown);
  EXPECT_EQ(Captions::shown.front().text, "Wolf growls \u2014 left") << "the oldest went";
  game.Seconds(Captions::kShowSeconds + 0.1);
  EXPECT_TRUE(Captions::shown.empty());
  EXPECT_EQ(platform::LastDrawRecord().FindNamed("caption"), nullptr);
}

}  // namespace
