// The store's notice as the player meets it: over the main menu, in the game's
// look, gone for good once OK is pressed.
#include "scenes/store_notice_overlay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "kit/test_game.h"
#include "platform/gui/draw_record.h"
#include "platform/store/prefs.h"

namespace {

namespace fs = std::filesystem;
using platform::LastDrawRecord;

TEST(StoreNoticeOverlay, MainMenuShowsTheMovedFileOnceAndOkPutsItAway) {
  testkit::TestGame game;
  const fs::path dir = fs::temp_directory_path() / ("ridgeline-notice-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "progress.db") << "this is not a save";
  auto report = platform::Prefs::Open(dir);
  ASSERT_FALSE(report.movedAside.empty());

  ASSERT_TRUE(game.Load("Newmenu"));
  game.Frames(2);
  EXPECT_TRUE(LastDrawRecord().HasText(report.message));
  const auto* ok = LastDrawRecord().FindNamed("storenotice.ok");
  ASSERT_NE(ok, nullptr);

  // OK on the 1024 x 768 canvas at (764, 62, 124, 58).
  const platform::Vector2 at = testkit::TestGame::CanvasPoint({764, 62, 124, 58}, 1024, 768);
  game.Tap(at.x, at.y);
  game.Frames(2);
  EXPECT_FALSE(LastDrawRecord().HasText(report.message));
  EXPECT_EQ(platform::Prefs::Notice(), "");
  // Coming back to the menu finds nothing left to say.
  ASSERT_TRUE(game.Load("Newmenu"));
  game.Frames(2);
  EXPECT_EQ(LastDrawRecord().FindNamed("storenotice.ok"), nullptr);

  platform::Prefs::OpenInMemory();
  fs::remove_all(dir);
}

}  // namespace
