// Which addresses the game may hand to the system browser.
#include <gtest/gtest.h>

#include "platform/services/url_policy.h"

using platform::IsOpenableUrl;

TEST(UrlPolicy, OnlyHttpsAndTheGamesOwnPagesWithoutTricks) {
  platform::AllowShippedPage("/opt/ridgeline/data/privacy.html");
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/privacy", true},
      {"file:///opt/ridgeline/data/privacy.html", true},
      // Any other file, or ours with more on the end, could be anything on the machine.
      {"file:///etc/passwd", false},
      {"file:///opt/ridgeline/data/privacy.html/../../../../etc/passwd", false},
      {"file:///opt/ridgeline/data/privacy.html?x=1", false},
      {"file://", false},
      {"http://example.org", false},
      {"javascript:alert(1)", false},
      {"-https://example.org", false},
      {"--help", false},
      {"https://example.org/\nrm -rf", false},
      {"https://exa\tmple.org", false},
      {"", false},
      {"https://", false},
  };
  for (auto [url, ok] : cases) {
    std::string why;
    EXPECT_EQ(IsOpenableUrl(url, &why), ok) << url;
    if (!ok) {
      EXPECT_FALSE(why.empty());
    }
  }
}
