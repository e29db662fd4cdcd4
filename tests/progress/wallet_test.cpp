// The one wallet: sums that hold at the stored limits, purchases that never go
// below the price, and a mission's pay that never takes cash away.
#include "progress/wallet.h"

#include <gtest/gtest.h>

#include <limits>

#include "kit/test_game.h"

using namespace game;

TEST(Wallet, SumsHoldAtTheLimitsInsteadOfWrapping) {
  const int max = std::numeric_limits<int>::max();
  const int min = std::numeric_limits<int>::min();
  struct Case {
    int cash;
    long long delta;
    int expected;
  };
  for (const Case& c : {Case{100, 245, 345}, Case{max - 10, 345, max}, Case{max, 1, max}, Case{min + 5, -100, min},
                        Case{max, -10, max - 10}, Case{0, -static_cast<long long>(max) * 4, min}}) {
    SCOPED_TRACE(std::to_string(c.cash) + " + " + std::to_string(c.delta));
    EXPECT_EQ(wallet::Sum(c.cash, c.delta), c.expected);
  }
}

TEST(Wallet, SpendingSavesThePurchaseWithTheCashOrNothing) {
  struct Case {
    const char* name;
    int cash, price;
    bool bought;
    int cashAfter;
  };
  for (const Case& c : {Case{"more than enough", 500, 200, true, 300}, Case{"exactly enough", 200, 200, true, 0},
                        Case{"short by one", 199, 200, false, 199}, Case{"a negative price", 100, -50, false, 100}}) {
    SCOPED_TRACE(c.name);
    testkit::TestGame game;
    game.SetPref("Earnings", c.cash);
    const std::optional<int> left = wallet::Spend(c.price, {{"Gun4", 1}});
    EXPECT_EQ(left.has_value(), c.bought);
    EXPECT_EQ(game.Pref("Earnings"), c.cashAfter);
    EXPECT_EQ(game.Pref("Gun4"), c.bought ? 1 : 0);
    if (left) {
      EXPECT_EQ(*left, c.cashAfter);
    }
  }
}

TEST(Wallet, PayingAndRaisingOnlyEverAddToTheSavedCash) {
  testkit::TestGame game;
  game.SetPref("Earnings", std::numeric_limits<int>::max() - 5);
  EXPECT_EQ(wallet::Paying(30), std::make_pair(std::string("Earnings"), std::numeric_limits<int>::max()));
  game.SetPref("Earnings", 100);
  EXPECT_FALSE(wallet::RaiseTo(100));  // a result worth 0
  EXPECT_FALSE(wallet::RaiseTo(80));   // a result worth less than nothing
  EXPECT_EQ(game.Pref("Earnings"), 100);
  EXPECT_TRUE(wallet::RaiseTo(345));
  EXPECT_EQ(wallet::Cash(), 345);
}
