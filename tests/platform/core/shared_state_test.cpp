// Class-level fields named for scripts and dumps.
#include <gtest/gtest.h>

#include "platform/core/shared_state.h"

using namespace platform;

namespace {

// Static fields are registered under text names, then set, read, dumped and reset through
// SharedState. Registration hands over each field's address, so a Set by name and a direct
// assignment change the same variable. The fields keep their values from one test to the next, and
// each test therefore assigns what it relies on or goes through ResetAll.
struct Fields {
  static inline bool flag = false;
  static inline int count = 0;
  static inline float health = 100;
  static inline std::string hint;
};

class SharedStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SharedState::Register("Test.flag", &Fields::flag);
    SharedState::Register("Test.count", &Fields::count);
    SharedState::Register("Test.health", &Fields::health);
    SharedState::Register("Test.hint", &Fields::hint);
  }
};

TEST_F(SharedStateTest, SetsAndReadsEachTypeAsText) {
  struct Case {
    const char* name;
    const char* text;
    bool ok;
    const char* readBack;
  };
  // The rows run in order and build on each other: a refused text must leave the value of the row
  // before, so "2.5" for an int still reads back "23". A null readBack marks a name that was not
  // registered, for which Get fails too.
  const Case cases[] = {
      {"Test.flag", "true", true, "true"},
      {"Test.flag", "yes", false, "true"},
      {"Test.count", "23", true, "23"},
      {"Test.count", "2.5", false, "23"},
      {"Test.count", "-4", true, "-4"},
      {"Test.health", "99.2", true, "99.2"},
      {"Test.health", "100", true, "100"},
      {"Test.health", "abc", false, "100"},
      {"Test.hint", "Hunt Two Stag's", true, "Hunt Two Stag's"},
      {"Test.nothing", "1", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " = " + c.text);
    std::string error;
    EXPECT_EQ(SharedState::Set(c.name, c.text, &error), c.ok);
    if (!c.ok) {
      EXPECT_FALSE(error.empty());
    }
    std::string got;
    if (c.readBack) {
      ASSERT_TRUE(SharedState::Get(c.name, got));
      EXPECT_EQ(got, c.readBack);
    } else {
      EXPECT_FALSE(SharedState::Get(c.name, got));
    }
  }
}

TEST_F(SharedStateTest, DumpQuotesTexts) {
  Fields::hint = "say \"hi\"\n";
  std::string json = SharedState::DumpJson();
  // Looks for a single entry, leaving the order and the other fields of the dump open. The quotes
  // and the newline must come out as escapes.
  EXPECT_NE(json.find("\"Test.hint\": \"say \\\"hi\\\"\\n\""), std::string::npos) << json;
}

TEST(FormatFloatTest, DefaultDecimalForm) {
  // 99.2f widened to double is about 99.199997 and must still print as "99.2". 1234567 has seven
  // digits and must not turn into exponent form.
  const std::pair<double, const char*> cases[] = {{100.0, "100"},   {99.2f, "99.2"}, {0.5, "0.5"},
                                                  {-3.25, "-3.25"}, {0.0, "0"},      {1234567.0, "1234567"}};
  for (auto [v, text] : cases) EXPECT_EQ(FormatFloat(v), text);
}

}  // namespace

namespace {

struct Live {
  static inline int objects = 3;  // not a named field: reset by an action
};

TEST_F(SharedStateTest, ResetPutsFieldsBackToTheirFirstValuesAndRunsResetActions) {
  Fields::flag = true;
  Fields::count = 7;
  Fields::health = 3;
  Fields::hint = "stale";
  // Installing again (as every test does) must not make the stale value the one to return to.
  SharedState::Register("Test.count", &Fields::count);
  SharedState::RegisterReset("Test.objects", [] { Live::objects = 0; });
  SharedState::RegisterReset("Test.objects", [] { Live::objects = -1; });  // once per name
  SharedState::ResetAll();
  EXPECT_FALSE(Fields::flag);
  EXPECT_EQ(Fields::count, 0);
  EXPECT_EQ(Fields::health, 100);
  EXPECT_EQ(Fields::hint, "");
  // The first action registered under a name wins: a replacement would have left -1, and no action
  // at all 3.
  EXPECT_EQ(Live::objects, 0);
}

}  // namespace
