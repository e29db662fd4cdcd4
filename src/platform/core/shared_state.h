#pragma once
// Names the game's class-level fields ("GUI_Controller.hint") so that scripts,
// dumps and tests can read and set them as text. Each game folder registers its
// own fields once at start-up.
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

class SharedState {
 public:
  using Value = std::variant<bool, int, float, double, std::string>;

  static void Register(std::string name, bool* field);
  static void Register(std::string name, int* field);
  static void Register(std::string name, float* field);
  static void Register(std::string name, double* field);
  static void Register(std::string name, std::string* field);
  // A field whose value is worked out (an object reference shown by name, say).
  static void RegisterReadOnly(std::string name, std::function<std::string()> read);
  // Class-level state that is not a named field (a list of live objects, a
  // reference): how to put it back. Once per name.
  static void RegisterReset(std::string name, std::function<void()> reset);

  // Every field back to the value it held when first registered, and every
  // reset action run: class-level state outlives scene loads and Engine::Reset
  // by design, so the test kit calls this between tests.
  static void ResetAll();

  static bool Has(std::string_view name);
  // The value as text: true/false, an integer, a decimal, or the text itself.
  static bool Get(std::string_view name, std::string& out);
  static bool GetValue(std::string_view name, Value& out);
  // Sets from text; false (with a reason) when the name is unknown or the text does not fit the type.
  static bool Set(std::string_view name, std::string_view text, std::string* error = nullptr);
  static bool SetValue(std::string_view name, const Value& value, std::string* error = nullptr);
  // Every registered name, sorted.
  static std::vector<std::string> Names();
  // The names reset actions were registered under ("ReplayDesk"), in order.
  static std::vector<std::string> ResetNames();
  // {"name": value, ...} with texts quoted and escaped.
  static std::string DumpJson();
};

// The default decimal form of a float as the game prints it: "100", "99.2", "0.5".
std::string FormatFloat(double value);
// Text quoted for JSON.
std::string JsonQuote(std::string_view text);

}  // namespace platform
