// The radar: blips where their objects are (forward is up), inside the square
// only, centred on their points; background always, blips only when shown;
// and the GUI left as it was found for whatever draws next.
#include "effects/radar_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "kit/test_game.h"
#include "platform/core/transform.h"
#include "platform/gui/gui.h"

namespace {

using namespace platform;
using game::Alignment;
using game::RadarSystem;

// Draws a label after the radar in the same pass, to see the state it inherits.
class After : public Behaviour {
 public:
  Matrix4x4 matrix{0.0f};
  Color color{0, 0, 0, 0};

 protected:
  void OnGUI() override {
    matrix = GUI::matrix;
    color = GUI::color;
    GUI::Label({0, 0, 10, 10}, "after");
  }
};

class RadarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    player = game.Create("Player");
    player->tag = "MainCamera";
    radar = game.CreateWith<RadarSystem>("Radar");
    blip = std::make_shared<Texture>("blip", 8, 6);
    radar->Navtexture = {blip};
    radar->EnemyTag = {"Animal"};
    radar->NavBG = std::make_shared<Texture>("bg", 4, 4);
    radar->NavCompass = std::make_shared<Texture>("compass", 20, 20);
  }
  GameObject* Animal(Vector3 p) {
    GameObject* go = game.Create("Deer");
    go->tag = "Animal";
    go->transform()->SetPosition(p);
    return go;
  }
  std::vector<DrawItem> Named(const char* name) {
    std::vector<DrawItem> out;
    for (const DrawItem& i : LastDrawRecord().items)
      if (i.textureName == name) out.push_back(i);
    return out;
  }

  testkit::TestGame game;
  GameObject* player = nullptr;
  RadarSystem* radar = nullptr;
  TexturePtr blip;
};

TEST_F(RadarTest, StartSizesTheSquareFromTheScreen) {
  game.Frames(2);  // a physics step places the square
  EXPECT_FLOAT_EQ(radar->Size, 1024 * 0.15f);
  EXPECT_EQ(radar->PositionOffset, Vector2(1024 * 0.01f, 768 * 0.27f));
  EXPECT_EQ(radar->inposition, radar->PositionOffset);
  EXPECT_EQ(radar->Player.get(), player);
}

TEST_F(RadarTest, AlignmentPlacesTheSquareAndAddsTheOffset) {
  struct Case {
    Alignment a;
    Vector2 at;  // before the offset, Size 100 on 1024 x 768
  };
  const Case cases[] = {{Alignment::LeftTop, {0, 0}},     {Alignment::RightTop, {924, 0}},
                        {Alignment::LeftBot, {0, 668}},   {Alignment::RightBot, {924, 668}},
                        {Alignment::MiddleTop, {462, 0}}, {Alignment::MiddleBot, {462, 668}}};
  game.Frames(1);
  for (const Case& c : cases) {
    radar->Size = 100;
    radar->PositionOffset = {5, 7};
    radar->PositionAlignment = c.a;
    game.Frames(2);  // at least one physics step
    EXPECT_EQ(radar->inposition, c.at + Vector2(5, 7)) << static_cast<int>(c.a);
  }
}

TEST_F(RadarTest, BlipsAreCentredOnTheirPointsAndStayInsideTheSquare) {
  game.Frames(1);
  radar->Size = 200;
  radar->PositionAlignment = Alignment::LeftTop;
  radar->PositionOffset = {0, 0};
  Animal({30, 0, 40});  // right of and ahead of the player: right and up on the radar
  Animal({0, 0, 97});   // within range but its blip would stick out of the square
  Animal({500, 0, 0});  // beyond range
  game.Frames(2);
  auto blips = Named("blip");
  ASSERT_EQ(blips.size(), 1u);
  const Rect& r = blips[0].rect;
  EXPECT_FLOAT_EQ(r.width, 16);
  EXPECT_FLOAT_EQ(r.height, 12);
  EXPECT_FLOAT_EQ(r.x + r.width / 2, 100 + 30);
  EXPECT_FLOAT_EQ(r.y + r.height / 2, 100 - 40);
}

TEST_F(RadarTest, ScaleZeroDrawsAsScaleOne) {
  game.Frames(1);
  radar->PositionAlignment = Alignment::LeftTop;
  radar->PositionOffset = {0, 0};
  radar->Size = 200;
  Animal({20, 0, 0});
  radar->Scale = 0;
  game.Frames(2);
  EXPECT_FLOAT_EQ(radar->Scale, 1);
  auto blips = Named("blip");
  ASSERT_EQ(blips.size(), 1u);
  EXPECT_FLOAT_EQ(blips[0].rect.x + 8, 120);
}

TEST_F(RadarTest, HiddenRadarStillDrawsItsBackground) {
  Animal({10, 0, 10});
  radar->Show = false;
  game.Frames(2);
  EXPECT_EQ(Named("bg").size(), 1u);
  EXPECT_TRUE(Named("blip").empty());
  EXPECT_TRUE(Named("compass").empty());
}

TEST_F(RadarTest, LeavesTheGuiMatrixAndColourAsItFoundThem) {
  auto* after = game.CreateWith<After>("After");
  Animal({10, 0, 10});
  player->transform()->SetRotation(Euler(0, 35, 0));
  for (bool rotate : {false, true}) {
    radar->MapRotation = rotate;
    game.Frames(2);
    EXPECT_EQ(after->matrix, Matrix4x4(1.0f)) << "map rotation " << rotate;
    EXPECT_EQ(after->color, Color::white());
    const DrawItem* label = LastDrawRecord().FindText("after");
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->rect.width, 10);
    // And the radar did tint and turn its own drawing.
    auto blips = Named("blip");
    ASSERT_EQ(blips.size(), 1u);
    EXPECT_FLOAT_EQ(blips[0].color.a, 0.5f);
  }
}

}  // namespace
