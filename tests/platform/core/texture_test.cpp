// Pictures whose pixels are made on first use: made once, exactly when first
// needed, and by the frame loop's spare time when nothing asks for them.
#include <gtest/gtest.h>

#include "platform/core/texture.h"

namespace {

using platform::Color;
using platform::Texture;

TEST(DeferredTexture, PaintsOnceWhenItsPixelsAreFirstNeeded) {
  int paints = 0;
  auto t = Texture::Deferred("late", 4, 2, [&](Texture& out) {
    ++paints;
    out.SetPixel(1, 1, Color(1, 0, 0, 1));  // painting may use the texture's own calls
  });
  EXPECT_EQ(t->width(), 4);  // the size is there before the pixels
  EXPECT_EQ(paints, 0);
  EXPECT_FALSE(t->painted());
  const std::uint64_t before = t->version();
  EXPECT_EQ(t->GetPixel(1, 1).r, 1.0f);
  EXPECT_EQ(paints, 1);
  EXPECT_GT(t->version(), before);  // an upload made before painting is redone
  EXPECT_EQ(t->pixels().size(), 4u * 2u * 4u);
  Texture copy(*t);
  EXPECT_EQ(copy.GetPixel(1, 1).r, 1.0f);
  EXPECT_EQ(paints, 1);
}

TEST(DeferredTexture, WaitingPicturesArePaintedOneAtATimeAndDroppedOnesSkipped) {
  while (Texture::PaintOneWaiting()) {
  }
  int paints = 0;
  auto a = Texture::Deferred("a", 2, 2, [&](Texture&) { ++paints; });
  auto gone = Texture::Deferred("gone", 2, 2, [&](Texture&) { ADD_FAILURE() << "a dropped picture was painted"; });
  auto b = Texture::Deferred("b", 2, 2, [&](Texture&) { ++paints; });
  gone.reset();
  (void)b->pixels();  // painted on use: not again later
  EXPECT_TRUE(Texture::PaintOneWaiting());
  EXPECT_EQ(paints, 2);
  EXPECT_TRUE(a->painted());
  EXPECT_FALSE(Texture::PaintOneWaiting());
  EXPECT_EQ(paints, 2);
}

TEST(DeferredTexture, PicturesDroppedBeforeTheyArePaintedLeaveNoEntryBehind) {
  // Without a renderer nothing paints the list down: a headless run makes a
  // mission's boards again for every mission and drops them unpainted.
  while (Texture::PaintOneWaiting()) {
  }
  int paints = 0;
  auto kept = Texture::Deferred("kept", 2, 2, [&](Texture&) { ++paints; });
  for (int mission = 0; mission < 5000; ++mission) {
    auto board = Texture::Deferred("board", 2, 2, [&](Texture&) { ADD_FAILURE() << "a dropped picture was painted"; });
    auto shown = Texture::Deferred("shown", 2, 2, [&](Texture&) {});
    (void)shown->pixels();  // painted on use, then dropped with its mission
  }
  EXPECT_LT(Texture::WaitingCount(), 100u) << "entries of pictures long gone are still listed";
  EXPECT_TRUE(Texture::PaintOneWaiting()) << "the picture still alive is still waiting";
  EXPECT_EQ(paints, 1);
  EXPECT_FALSE(Texture::PaintOneWaiting());
}

}  // namespace
