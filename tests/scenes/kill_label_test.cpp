// The label over a kill: with the colour aid its gold words stand in a dark
// edge (read by their outline, not their colour alone), without it they are
// plain, and the switch shows on a label already up.
#include <gtest/gtest.h>

#include "kit/test_game.h"
#include "platform/gui/text_3d.h"
#include "progress/game_settings.h"
#include "scenes/hunting_scene.h"

namespace {

using namespace game;

TEST(KillLabel, TheColourAidEdgesItsWordsAndTheSwitchShowsAtOnce) {
  testkit::TestGame game;
  platform::Text3D* text = nullptr;
  game.LoadBuilder("Labels", 1, [&](platform::Scene&) {
    platform::GameObject::Create("Main Camera")->tag = "MainCamera";
    platform::GameObject* label = Instantiate(MakeKillLabelPrefab(), {0, 2, 10}, platform::IdentityRotation());
    text = label->GetComponentInChildren<platform::Text3D>();
  });
  ASSERT_NE(text, nullptr);
  struct Case {
    const char* name;
    bool aid;
  };
  for (const Case& c : {Case{"aid on", true}, Case{"aid off", false}, Case{"on again", true}}) {
    SCOPED_TRACE(c.name);
    GameSettings s = settings::Read();
    s.colourAid = c.aid;
    settings::Write(s);
    game.Frames(1);
    if (c.aid) {
      EXPECT_GT(text->outline, 0.05f);
    } else {
      EXPECT_EQ(text->outline, 0.0f);
    }
  }
}

}  // namespace
