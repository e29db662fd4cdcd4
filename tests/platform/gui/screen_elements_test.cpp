// Screen pictures report the pointer to the behaviours on their object; screen
// texts and 3D texts are listed for drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gui/gui_fixture.h"

namespace {

using namespace platform;

// Writes down the pointer hooks it receives.
class PointerLog : public Behaviour {
 public:
  // Not owned, and each hook writes through it with no null check, so it has to be set before a
  // frame can deliver a pointer event.
  std::vector<std::string>* log = nullptr;
  std::string tag;
  void OnPointerEnter() override { log->push_back(tag + " enter"); }
  void OnPointerExit() override { log->push_back(tag + " exit"); }
  void OnPointerDown() override { log->push_back(tag + " down"); }
};

class ScreenElementsTest : public testkit::GuiFixture {
 protected:
  // The picture and its log sit on one object, which is how the hooks get from one to the other.
  // Every log made here writes into the fixture's one list under its own tag, so the list also
  // shows the order of events between pictures.
  ScreenPicture* Picture(const char* name, Rect rect) {
    GameObject* go = game.Create(name);
    auto* pic = go->AddComponent<ScreenPicture>(std::make_shared<Texture>(name, 4, 4), rect);
    auto* l = go->AddComponent<PointerLog>();
    l->log = &log;
    l->tag = name;
    return pic;
  }
  // Hands over the lines and leaves the list empty, so each check sees just what happened since
  // the previous call. A call whose result is dropped clears the list for the next part.
  std::vector<std::string> Take() { return std::exchange(log, {}); }
  std::vector<std::string> log;
};

TEST_F(ScreenElementsTest, PicturesTellTheirObjectWhenThePointerEntersLeavesAndPresses) {
  // Covers x 100 to 200 and y 100 to 150 from the top left: (150, 120) and (160, 125) are inside,
  // (300, 300) is outside.
  Picture("play", {100, 100, 100, 50});
  game.Frames(1);
  EXPECT_TRUE(Take().empty());

  input.PointerMove(150, 120);
  game.Frames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"play enter"});
  input.PointerMove(160, 125);
  game.Frames(1);
  EXPECT_TRUE(Take().empty()) << "moving about inside is no new enter";
  input.PointerDown(0, 160, 125);
  game.Frames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"play down"});
  input.PointerUp(0, 160, 125);
  input.PointerMove(300, 300);
  // Three frames outside still have to give a single exit.
  game.Frames(3);
  EXPECT_EQ(Take(), std::vector<std::string>{"play exit"});

  // A touch enters and presses at once, and leaves once it has lifted.
  input.TouchDown(5, 110, 110);
  game.Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"play enter", "play down"}));
  input.TouchUp(5, 110, 110);
  game.Frames(1);
  EXPECT_TRUE(Take().empty()) << "the touch is still listed as it ends";
  input.PointerMove(-50, -50);  // the mouse is away
  game.Frames(1);
  EXPECT_EQ(Take(), std::vector<std::string>{"play exit"});
}

TEST_F(ScreenElementsTest, TheTopPictureAloneGetsThePointerAndDisabledOnesNone) {
  // The two squares share x and y from 100 to 200, so a touch at (150, 150) lies in both. The
  // picture created later is the one that gets it.
  ScreenPicture* below = Picture("below", {0, 0, 200, 200});
  ScreenPicture* above = Picture("above", {100, 100, 200, 200});
  input.TouchDown(1, 150, 150);
  game.Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"above enter", "above down"}));
  input.TouchUp(1, 150, 150);
  // The touch ends in the first frame and the picture is left in the next; both must pass before
  // the log is cleared.
  game.Frames(2);
  Take();

  above->SetEnabled(false);
  input.TouchDown(2, 150, 150);
  game.Frames(1);
  EXPECT_EQ(Take(), (std::vector<std::string>{"below enter", "below down"}));
  input.TouchUp(2, 150, 150);
  game.Frames(2);
  Take();

  // The upper picture is still disabled, so with this object inactive nothing is left under the
  // touch.
  below->gameObject()->SetActive(false);
  input.TouchDown(3, 150, 150);
  game.Frames(2);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(record().items.size(), 0u) << "hidden pictures are not drawn";
}

TEST_F(ScreenElementsTest, HitTestTakesTouchPositionsWithTheOriginAtTheLowerLeft) {
  // The fire button at the lower right, placed on the 1024x768 canvas.
  ScreenPicture* fire = Picture("fire", {883, 597, 120, 140});
  fire->canvas = Vector2(1024, 768);
  // Twice the canvas on both axes, so the rect doubles: x 883 becomes 1766, y 597 becomes 1194,
  // and the size becomes 240 by 280. Half of that size gives the 120 and 140 added below.
  Screen::width = 2048;
  Screen::height = 1536;
  const Rect r = fire->GetScreenRect();
  EXPECT_FLOAT_EQ(r.x, 1766);
  EXPECT_FLOAT_EQ(r.y, 1194);
  // Centre of the button, as a touch reports it: y counted from the bottom.
  const Vector2 centre{1766 + 120, 1536 - (1194 + 140)};
  EXPECT_TRUE(fire->HitTest(centre));
  // The centre is at y 202 counted from the bottom. Passing 1334 instead means a point 202 below
  // the top edge, far above the button.
  EXPECT_FALSE(fire->HitTest(Vector2(1766 + 120, 1194 + 140))) << "a top-left point is somewhere else";

  // Events are fed from the top left, yet the touch read back is already flipped and goes into
  // HitTest as it is.
  input.TouchDown(1, 1766 + 120, 1194 + 140);
  game.Frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(fire->HitTest(Input::GetTouch(0).position));
  fire->SetEnabled(false);
  EXPECT_FALSE(fire->HitTest(Input::GetTouch(0).position));
}

TEST_F(ScreenElementsTest, ScreenTextIsRecordedAnd3DTextsAreListed) {
  auto* counter = game.Create("Counter")->AddComponent<ScreenText>();
  counter->pixelRect = {10, 10, 200, 40};
  counter->text = "Kills 0/2";
  counter->fontSize = 24;
  counter->color = {1, 1, 0, 1};
  auto* bonus = game.Create("Bonus")->AddComponent<Text3D>();
  bonus->text = "$30+";
  game.Frames(1);
  const DrawItem* item = record().FindText("Kills 0/2");
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->kind, DrawKind::ScreenText);
  // The text has no style of its own; the record carries the name of its object.
  EXPECT_EQ(item->styleName, "Counter");
  EXPECT_FLOAT_EQ(item->pixelFontSize, 24);
  EXPECT_EQ(item->textColor, Color(1, 1, 0, 1));

  ASSERT_EQ(Text3D::Active().size(), 1u);
  EXPECT_EQ(Text3D::Active()[0]->text, "$30+");
  // The list must be right at once, with no frame in between.
  bonus->gameObject()->SetActive(false);
  EXPECT_TRUE(Text3D::Active().empty());
  Destroy(counter->gameObject());
  game.Frames(2);
  EXPECT_FALSE(record().HasText("Kills 0/2"));
  EXPECT_TRUE(ScreenElement::All().empty());
}

}  // namespace
