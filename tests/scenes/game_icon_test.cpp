// The game's icon at the sizes the desktop asks for: square, clear outside its
// rounded body, solid inside it.
#include <gtest/gtest.h>

#include "platform/app/game_app.h"
#include "content/ui/game_icon.h"

namespace {

TEST(GameIcon, EverySizeIsARoundedBodyOnAClearGround) {
  for (int size : platform::kIconSizes) {
    SCOPED_TRACE(size);
    const platform::TexturePtr icon = game::PaintGameIcon(size);
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(icon->width(), size);
    ASSERT_EQ(icon->height(), size);
    for (auto [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
      EXPECT_LT(icon->GetPixel(x, y).a, 0.05f) << "corner " << x << "," << y;
    for (auto [x, y] : {std::pair{size / 2, size / 4}, {size / 4, size * 3 / 4}, {size * 3 / 4, size * 7 / 8}})
      EXPECT_GT(icon->GetPixel(x, y).a, 0.95f) << "inside " << x << "," << y;
  }
}

}  // namespace
