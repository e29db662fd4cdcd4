// The first scene: consent once, then five seconds of loading panel, then the
// main menu; the privacy page is the one shipped with the game.
#include <filesystem>

#include "menu_fixture.h"
#include "platform/services/adverts.h"

namespace {

using menutest::MenuTest;

using BootTest = MenuTest;

TEST_F(BootTest, FirstStartWaitsOnConsentUntilAccepted) {
  Enter("Boot");
  // More than twice the five-second loading wait, so a timer started on entering the scene would
  // have left Boot by now.
  game.Seconds(12);
  EXPECT_EQ(Scene(), "Boot") << "no timer may run before the player answers";
  EXPECT_TRUE(Active("PolicyPanel"));
  EXPECT_FALSE(Active("LoadingPanel"));
  EXPECT_TRUE(testkit::TestGame::openedUrls.empty());

  ASSERT_TRUE(Press("Accept"));
  EXPECT_FALSE(Active("PolicyPanel"));
  EXPECT_TRUE(Active("LoadingPanel"));
  EXPECT_TRUE(platform::Adverts::HasConsentRecord());
  // 294 frames fall short of five seconds (300 frames); the 12 added below carry it past.
  game.Seconds(4.9);
  EXPECT_EQ(Scene(), "Boot");
  game.Seconds(0.2);
  EXPECT_EQ(Scene(), "Newmenu");
}

TEST_F(BootTest, LaterStartShowsLoadingPanelAndMovesOnAfterFiveSeconds) {
  // Stands in for an answer given in an earlier run, so it has to be recorded before the scene is
  // entered.
  platform::Adverts::SetConsent(true);
  Enter("Boot");
  EXPECT_FALSE(Active("PolicyPanel"));
  EXPECT_TRUE(Active("LoadingPanel"));
  EXPECT_FALSE(game::FindPressTarget("Accept").has_value());
  game.Seconds(4.9);
  EXPECT_EQ(Scene(), "Boot");
  game.Seconds(0.2);
  EXPECT_EQ(Scene(), "Newmenu");
}

TEST_F(BootTest, PrivacyPolicyOpensTheShippedPageAndStaysOnConsent) {
  Enter("Boot");
  ASSERT_TRUE(Press("Policy"));
  // Must stop the test on failure, because the next line indexes the first entry.
  ASSERT_EQ(testkit::TestGame::openedUrls.size(), 1u);
  const std::string url = testkit::TestGame::openedUrls[0];
  ASSERT_TRUE(url.starts_with("file://")) << url;
  EXPECT_TRUE(url.ends_with("/privacy.html")) << url;
  EXPECT_TRUE(std::filesystem::is_regular_file(url.substr(7))) << url;
  game.Seconds(6);
  EXPECT_EQ(Scene(), "Boot");
  EXPECT_TRUE(Active("PolicyPanel"));
}

}  // namespace
