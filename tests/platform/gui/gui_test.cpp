// The immediate-mode GUI: the design canvas mapped onto screens of any size,
// the press rule of buttons, the matrix and colour each pass starts from, and
// the draw record tests and scripts read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/gui/gui_fixture.h"

namespace {

using namespace platform;

// The name matters as well as the size: the draw record reports it as textureName, which is how
// tests tell pictures apart.
TexturePtr MakeTexture(const char* name, int w = 8, int h = 8) { return std::make_shared<Texture>(name, w, h); }

class GuiTest : public testkit::GuiFixture {};

// Compares in pixels with a small tolerance, since mapped rects are products of float scales.
void ExpectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.x, want.x, 1e-3);
  EXPECT_NEAR(got.y, want.y, 1e-3);
  EXPECT_NEAR(got.width, want.width, 1e-3);
  EXPECT_NEAR(got.height, want.height, 1e-3);
}

TEST_F(GuiTest, DesignCanvasMapsOntoTheScreenAtEverySize) {
  struct Case {
    int w, h;
    Rect want;  // the fire button's canvas rect (883, 597, 120, 140) on that screen
  };
  // The wanted rects are the canvas rect times the screen's scale. At 800x600 the scale is 800 /
  // 1024 = 0.78125, so x = 883 * 0.78125 = 689.84375 and the width is 120 * 0.78125 = 93.75.
  const Case cases[] = {
      {1024, 768, {883, 597, 120, 140}},
      {2048, 1536, {1766, 1194, 240, 280}},
      {800, 600, {689.84375f, 466.40625f, 93.75f, 109.375f}},
  };
  auto tex = MakeTexture("fire");
  GUIStyle style("zoom");
  style.fontSize = 20;
  int presses = 0;
  Probe([&] {
    Matrix4x4 saved = GUI::matrix;
    // The matrix is built inside the callback, so each pass uses the screen size of that moment
    // and the loop below can resize the screen between frames.
    GUI::matrix = CanvasMatrix(1024, 768);
    GUI::DrawTexture({1024 - 141, 768 - 171, 120, 140}, tex);
    if (GUI::Button({1024 - 141, 768 - 171, 120, 140}, "Z", style)) ++presses;
    GUI::matrix = saved;
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Screen::width = c.w;
    Screen::height = c.h;
    game.Frames(1);
    ASSERT_EQ(record().items.size(), 2u);
    ExpectRect(record().items[0].rect, c.want);
    ExpectRect(record().items[1].rect, c.want);
    // The font size stays in canvas units while pixelFontSize follows the screen: 20 becomes 40 at
    // a height of 1536 and 15.625 at 600.
    EXPECT_FLOAT_EQ(record().items[1].fontSize, 20);
    EXPECT_NEAR(record().items[1].pixelFontSize, 20.0f * c.h / 768, 1e-3);

    // A tap just outside the mapped rect misses; one at its centre presses.
    presses = 0;
    // Two pixels left of the edge, at mid height, so only the horizontal mapping decides the miss.
    // Down and up both arrive before a frame runs, so a tap shorter than a frame is covered too.
    input.TouchDown(1, c.want.x - 2, c.want.y + c.want.height / 2);
    input.TouchUp(1, c.want.x - 2, c.want.y + c.want.height / 2);
    game.Frames(2);
    EXPECT_EQ(presses, 0);
    input.TouchDown(2, c.want.x + c.want.width / 2, c.want.y + c.want.height / 2);
    input.TouchUp(2, c.want.x + c.want.width / 2, c.want.y + c.want.height / 2);
    game.Frames(2);
    EXPECT_EQ(presses, 1);
  }
}

// A gesture: where the pointer goes down, where it moves (one frame each), where it comes up.
struct Gesture {
  // Labels the trace, so a failure says which gesture broke.
  const char* what;
  Vector2 down;
  std::vector<Vector2> moves;
  Vector2 up;
  bool pressed;
};

TEST_F(GuiTest, AButtonIsPressedWhenReleasedInsideTheRectItWentDownIn) {
  // The button covers (100, 100) to (300, 200) on an identity matrix.
  const Vector2 in{150, 150}, in2{290, 190}, out{350, 150};
  // Leaving the rect while held cancels the press for good: "out and back in" ends inside and
  // still expects none. Starting outside never counts, wherever the release falls.
  const Gesture gestures[] = {
      {"down and up inside", in, {}, in, true},          {"moving about inside", in, {in2, in}, in2, true},
      {"down outside, up inside", out, {in}, in, false}, {"down inside, up outside", in, {}, out, false},
      {"out before the release", in, {out}, out, false}, {"out and back in", in, {out, in}, in, false},
  };
  long long pressFrame = -1;
  int presses = 0;
  Probe([&] {
    if (GUI::Button({100, 100, 200, 100}, "OK")) {
      ++presses;
      pressFrame = Time::frameCount;
    }
  });
  long long finger = 10;
  for (const Gesture& g : gestures) {
    SCOPED_TRACE(g.what);
    presses = 0;
    // A fresh id for each gesture keeps it from being taken for a continuation of the one before.
    ++finger;
    input.TouchDown(finger, g.down.x, g.down.y);
    game.Frames(1);
    for (Vector2 m : g.moves) {
      input.TouchMove(finger, m.x, m.y);
      game.Frames(1);
    }
    // Checked after the moves and before the release, so a button that fires on touch down fails
    // here.
    EXPECT_EQ(presses, 0) << "nothing before the release";
    input.TouchUp(finger, g.up.x, g.up.y);
    game.Frames(1);
    // Taken right after the frame that handled the release, to compare with the frame number
    // stored inside the draw callback. The two further frames would reveal a press reported late
    // or twice.
    const long long upFrame = Time::frameCount;
    game.Frames(2);
    EXPECT_EQ(presses, g.pressed ? 1 : 0);
    if (g.pressed) {
      EXPECT_EQ(pressFrame, upFrame) << "the press comes in the pass of the release";
    }
  }

  // The mouse presses through the same rule.
  presses = 0;
  input.PointerDown(0, 120, 120);
  game.Frames(1);
  input.PointerUp(0, 120, 120);
  game.Frames(1);
  EXPECT_EQ(presses, 1);

  // Only the first touch works the GUI: a second finger's tap is no press.
  presses = 0;
  // Finger 100 goes down away from the button and is never lifted, so it remains the first touch
  // while finger 101 taps inside the button.
  input.TouchDown(100, 500, 500);
  game.Frames(1);
  input.TouchDown(101, 150, 150);
  input.TouchUp(101, 150, 150);
  game.Frames(3);
  EXPECT_EQ(presses, 0);
}

TEST_F(GuiTest, OverlappingButtonsGiveThePressToTheOneOnTop) {
  int below = 0, above = 0;
  GUIStyle a("below"), b("above");
  // The lower button is drawn first and so asks about the press first, yet it must give way to the
  // one drawn later. The point (150, 150) lies in both rects.
  Probe([&] {
    if (GUI::Button({0, 0, 200, 200}, "", a)) ++below;
    if (GUI::Button({100, 100, 200, 200}, "", b)) ++above;
  });
  input.TouchDown(1, 150, 150);
  input.TouchUp(1, 150, 150);
  game.Frames(2);
  EXPECT_EQ(below, 0);
  EXPECT_EQ(above, 1);
  // The upper button starts at (100, 100), so (50, 50) belongs to the lower one alone, which shows
  // that it still works where it is not covered.
  input.TouchDown(2, 50, 50);
  input.TouchUp(2, 50, 50);
  game.Frames(2);
  EXPECT_EQ(below, 1);
}

TEST_F(GuiTest, ButtonStatesShowHoverAndTheHeldPress) {
  GUIStyle style("play");
  style.normal.background = MakeTexture("play.normal");
  style.hover.background = MakeTexture("play.hover");
  style.active.background = MakeTexture("play.active");
  style.normal.textColor = {1, 0, 0, 1};
  Probe([&] { GUI::Button({0, 0, 100, 100}, "", style); });
  // Reads the record of the latest pass. The at() call throws if nothing was drawn, so an empty
  // record fails the test instead of reading past the end.
  auto shown = [&] { return record().items.at(0).textureName; };
  game.Frames(1);
  EXPECT_EQ(shown(), "play.normal") << "no pointer yet";
  input.PointerMove(50, 50);
  game.Frames(1);
  EXPECT_EQ(shown(), "play.hover");
  input.PointerDown(0, 50, 50);
  // The second frame shows that the active look lasts while the button is held, not just on the
  // frame of the press.
  game.Frames(2);
  EXPECT_EQ(shown(), "play.active");
  EXPECT_EQ(record().items[0].state, ControlState::Active);
  // The button ends at x = 100, so 150 is outside with the mouse button still down: neither active
  // nor hover applies.
  input.PointerMove(150, 50);
  game.Frames(1);
  EXPECT_EQ(shown(), "play.normal") << "held outside";
  // A state without a picture borrows normal's picture and text colour.
  style.hover.background = nullptr;
  // The release comes first, outside the rect, and then the pointer returns. With nothing held any
  // more the button shows hover, not active. The callback holds the style by reference, so the
  // picture removed above is already gone in these passes.
  input.PointerUp(0, 150, 50);
  input.PointerMove(50, 50);
  game.Frames(3);
  EXPECT_EQ(record().items[0].state, ControlState::Hover);
  EXPECT_EQ(shown(), "play.normal");
  EXPECT_EQ(record().items[0].textColor, Color(1, 0, 0, 1));
}

TEST_F(GuiTest, EachPassStartsFromTheIdentityMatrixAndWhite) {
  // The first screen scales and puts the matrix back; the second draws after it.
  // The third scales and tints and forgets to put them back.
  Probe([] {
    Matrix4x4 saved = GUI::matrix;
    GUI::matrix = ScaleMatrix({2, 2, 1});
    GUI::Label({10, 10, 100, 20}, "scaled");
    GUI::matrix = saved;
  });
  Probe([] { GUI::Label({10, 10, 100, 20}, "after"); });
  Probe([] {
    GUI::Label({10, 10, 100, 20}, "third");
    GUI::matrix = ScaleMatrix({3, 3, 1});
    GUI::color = {1, 1, 1, 0.5f};
  });
  // The second frame is the one that matters: by then the third screen has left its scale and tint
  // behind, and a leak would shift "after" and fade the colours.
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame);
    game.Frames(1);
    ASSERT_EQ(record().items.size(), 3u);
    // Doubled by the matrix: (10, 10, 100, 20) becomes (20, 20, 200, 40).
    ExpectRect(record().FindText("scaled")->rect, {20, 20, 200, 40});
    ExpectRect(record().FindText("after")->rect, {10, 10, 100, 20});
    // The third screen draws its label before changing anything, so this shows the state it was
    // handed, not the state it leaves.
    ExpectRect(record().FindText("third")->rect, {10, 10, 100, 20});
    EXPECT_EQ(record().FindText("third")->color, Color::white());
  }
  EXPECT_EQ(GUI::matrix, Matrix4x4(1.0f)) << "nothing leaks out of the pass";
}

TEST_F(GuiTest, TheDrawRecordListsWhatWasDrawnInOrder) {
  auto bg = MakeTexture("background");
  GUIStyle title("title");
  title.fontSize = 30;
  title.bold = true;
  title.alignment = TextAnchor::MiddleCenter;
  title.normal.textColor = {1, 0.8f, 0.2f, 1};
  auto picture = MakeTexture("pad");
  auto* pad = game.Create("Pad")->AddComponent<ScreenPicture>(picture, Rect{5, 5, 50, 50});
  Probe([&] {
    GUI::matrix = CanvasMatrix(1024, 768);
    GUI::DrawTexture({0, 0, 1024, 768}, bg);
    GUI::color = {1, 1, 1, 0.5f};
    GUI::Label({312, 100, 400, 64}, "Hunt Two Stag's by sniper gun.", title);
    GUI::Button({40, 600, 120, 140}, "");
  });
  Screen::width = 2048;
  Screen::height = 1536;
  game.Frames(1);
  const auto& items = record().items;
  ASSERT_EQ(items.size(), 4u) << record().Describe();
  EXPECT_EQ(items[0].kind, DrawKind::Picture) << "screen pictures lie under the OnGUI screens";
  EXPECT_EQ(items[0].texture, pad->texture);
  EXPECT_EQ(items[1].kind, DrawKind::Texture);
  EXPECT_EQ(items[1].textureName, "background");
  ExpectRect(items[1].rect, {0, 0, 2048, 1536});

  const DrawItem* label = record().FindText("Hunt Two Stag's by sniper gun.");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label, &items[2]);
  EXPECT_EQ(label->kind, DrawKind::Label);
  EXPECT_EQ(label->styleName, "title");
  ExpectRect(label->rect, {624, 200, 800, 128});
  ExpectRect(label->canvasRect, {312, 100, 400, 64});
  // Too wide for its 400 at 30, the line is drawn a little smaller; on screen
  // at twice its canvas size.
  EXPECT_LT(label->fontSize, 30);
  EXPECT_GT(label->fontSize, 24);
  EXPECT_FLOAT_EQ(label->pixelFontSize, label->fontSize * 2);
  EXPECT_TRUE(label->bold);
  EXPECT_EQ(label->alignment, TextAnchor::MiddleCenter);
  EXPECT_EQ(label->textColor, Color(1, 0.8f, 0.2f, 1));
  EXPECT_EQ(label->color, Color(1, 1, 1, 0.5f));

  EXPECT_EQ(items[3].kind, DrawKind::Button);
  EXPECT_EQ(items[3].styleName, "button") << "the skin's style when none is named";
  EXPECT_EQ(record().Texts(), std::vector<std::string>{"Hunt Two Stag's by sniper gun."});
  EXPECT_FALSE(record().HasText("Hunt"));
  EXPECT_NE(record().Describe().find("style=title"), std::string::npos);
}

TEST_F(GuiTest, ABackdropsMarginsTakeTheColourOfThePictureShownNow) {
  // Two pictures, the second made exactly where the first was freed: the
  // margins must show the second's colour, not one remembered for the place.
  alignas(Texture) unsigned char place[sizeof(Texture)];
  TexturePtr picture;
  Probe([&] {
    GUI::matrix = CanvasMatrix(1024, 768);
    if (picture) DrawCanvasBackdrop(1024, 768, picture);
  });
  Screen::width = 1600;  // wider than the canvas: margins left and right
  Screen::height = 768;
  bool placeFree = true;
  for (const Color fill : {Color(1, 0, 0, 1), Color(0, 0, 1, 1)}) {
    SCOPED_TRACE(fill.r > 0 ? "red, first" : "blue, at the freed red's place");
    ASSERT_TRUE(placeFree) << "the draw record still holds the last picture";
    placeFree = false;
    picture = TexturePtr(new (place) Texture("backdrop", 8, 8), [&placeFree](Texture* t) {
      t->~Texture();
      placeFree = true;
    });
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) picture->SetPixel(x, y, fill);
    game.Frames(1);
    const DrawItem* margins = nullptr;
    for (const DrawItem& item : record().items)
      if (item.textureName == "gui.white") margins = &item;
    ASSERT_NE(margins, nullptr) << record().Describe();
    EXPECT_NEAR(margins->color.r, fill.r * 0.55f, 1e-3);
    EXPECT_NEAR(margins->color.b, fill.b * 0.55f, 1e-3);
    picture.reset();
    game.Frames(1);  // a frame without it: the record lets go of it too
  }
}

TEST_F(GuiTest, ScaleModesAndMissingTextures) {
  auto wide = MakeTexture("wide", 200, 100);
  std::vector<std::string> log;
  Debug::SetSink(
      [](std::string_view line, void* ctx) { static_cast<std::vector<std::string>*>(ctx)->emplace_back(line); }, &log);
  Probe([&] {
    GUI::DrawTexture({0, 0, 100, 100}, wide, ScaleMode::ScaleToFit);
    GUI::DrawTexture({0, 0, 100, 100}, wide, ScaleMode::ScaleAndCrop);
    GUI::DrawTexture({0, 0, 100, 100}, nullptr);
  });
  // Two frames, so that a message repeated on each pass would show up in the log count.
  game.Frames(2);
  // The sink writes into a local vector, so it is removed before any ASSERT can leave the
  // function.
  Debug::SetSink(nullptr, nullptr);
  ASSERT_EQ(record().items.size(), 2u) << "a missing texture is skipped";
  // To fit, the 200x100 picture is halved to 100x50, which leaves 50 rows free and centres it at y
  // = 25.
  ExpectRect(record().items[0].rect, {0, 25, 100, 50});
  ExpectRect(record().items[1].rect, {0, 0, 100, 100});
  // To fill the square, the picture keeps its full height and only 100 of its 200 columns show.
  // That is a uv width of 0.5, centred by starting at 0.25.
  ExpectRect(record().items[1].uv, {0.25f, 0, 0.5f, 1});
  ASSERT_EQ(log.size(), 1u) << "logged once, not every frame";
  EXPECT_NE(log[0].find("gui"), std::string::npos);
}

// Text is made to fit its rect: left alone when it fits, wrapped when the rect
// has room for lines, drawn smaller when it has not, never below half size.
TEST_F(GuiTest, TextIsFittedToItsRect) {
  if (!Fonts::Available()) GTEST_SKIP() << "no fonts";
  const std::string line = "Mission 1: the dinosaurs won this time";
  const float width = Fonts::Measure(line, 20, false).x, lineHeight = Fonts::LineHeight(20, false);
  struct Case {
    const char* what;
    Rect rect;
    bool wrapped;  // drawn on more lines
    float sizeAtMost, sizeAtLeast;
  } cases[] = {
      {"room to spare", {0, 0, width + 20, 30}, false, 20, 20},
      {"one line's height, too narrow", {0, 0, width * 0.8f, 30}, false, 20 * 0.8f, 20 * 0.7f},
      {"room for three lines", {0, 0, width * 0.6f, lineHeight * 3}, true, 20, 20},
      {"far too small", {0, 0, width * 0.2f, 24}, false, 10, 10},
  };
  GUIStyle style("fit");
  style.fontSize = 20;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game.Frames(1);  // a fresh pass
    auto* probe = Probe([&] { GUI::Label(c.rect, line, style); }, c.what);
    game.Frames(1);
    const DrawItem* item = record().FindText(line);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->wordWrap, c.wrapped);
    EXPECT_LE(item->fontSize, c.sizeAtMost + 1e-3f);
    EXPECT_GE(item->fontSize, c.sizeAtLeast - 1e-3f);
    const Vector2 need = c.wrapped ? Fonts::MeasureWrapped(line, item->fontSize, false, c.rect.width)
                                   : Fonts::Measure(line, item->fontSize, false);
    if (c.sizeAtLeast > 10) {
      EXPECT_LE(need.x, c.rect.width + 0.5f) << "the text fits across";
    }
    probe->gameObject()->SetActive(false);
  }
}

TEST_F(GuiTest, RotatedDrawingKeepsItsCornersAndHitArea) {
  int presses = 0;
  Probe([&] {
    GUIUtility::RotateAroundPivot(90, {100, 100});
    if (GUI::Button({100, 100, 50, 10}, "")) ++presses;  // now points down from the pivot
  });
  game.Frames(1);
  const DrawItem& b = record().items.at(0);
  // Corner 1 is the rect's right end on its first edge: (150, 100) lies 50 right of the pivot and
  // turns to 50 below it, (100, 150).
  EXPECT_NEAR(b.corners[1].x, 100, 1e-3);
  EXPECT_NEAR(b.corners[1].y, 150, 1e-3);
  // The recorded rect is the box around the turned corners. The 10 units of height now extend left
  // from the pivot, so x runs from 90 to 100 and y from 100 to 150.
  ExpectRect(b.rect, {90, 100, 10, 50});
  // This point is inside the turned button but outside the rect as written, which starts at x =
  // 100 and ends at y = 110. A hit test that ignored the matrix would miss it.
  input.TouchDown(1, 95, 140);
  input.TouchUp(1, 95, 140);
  game.Frames(2);
  EXPECT_EQ(presses, 1);
}

}  // namespace
